// The screen model against a real terminal emulator: the console's output side
// draws a terminal (SAIDA_TERMINAL) from operations decoded from the input;
// what it writes is fed to libvterm, and after every update each cell and the
// cursor must be the same on both. A cursor waiting to wrap (the model's
// column equal to the width) is the terminal's cursor on the last column with
// the next character going to the next row; a probe character, written to a
// copy of the terminal, tells which of the two states it is in.
//
// libvterm and the C library disagree about the width of some characters
// (both have tables of their own, of different Unicode versions). Characters
// they disagree on are never generated: each valid UTF-8 character in the
// input is first tried on a scratch terminal, after an 'a', and kept only when
// libvterm treats it as the model does: width 1 and 2 as such, width 0 joined
// to the 'a'; otherwise its bytes are turned into '?'.
//
// libvterm also keeps the cursor that waits to wrap after a wide character on
// the character's first column; on a screen of two columns that is column 1,
// where a carriage return does not cancel the wait (it leaves the cursor where
// it is), so the next character wraps once more than on any other terminal.
// Screens are therefore at least three columns wide.
//
// The same input also drives the two ways text goes into the model, against
// each other: with the screen's record kept (run by run, the way of a
// terminal) and without it (straight into the rows a word at a time, the way
// of a transcript). Both must leave the same rows, changed cells, cursor and
// scrolled rows, and take the same bytes at each step. And it drives a
// scripted run's screen kept as text against the same put into the rows.
//
// Input: byte 0 chooses the size (below 0x80: 80x25; else 1 to 30 rows from
// byte 1, 3 to 100 columns from byte 2) and bit 0 of byte 3 whether a row
// starts with "\r\n"; then operations, each an opcode byte and its arguments.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <unordered_map>

#include <vterm.h>

#include "console/escrita.h"
#include "console/largura.h"
#include "console/saida.h"
#include "console/tela.h"
#include "console/tela_diario.h"
#include "console/transcricao.h"
#include "fuzz/confere.h"
#include "tests/pty/utf8.h"

namespace {

// The model's cell at 0-based (linha, coluna).
Celula celula_em(int linha, int coluna) {
  Celula c;
  tela_celula(linha, coluna, &c);
  return c;
}

std::string escrito;  // everything written to the terminal in this run

// ---- bytes in, code points out

int decodifica_utf8(const unsigned char *p, int n, uint32_t *cp) {
  if (p[0] < 0x80) return *cp = p[0], 1;
  int m = p[0] >= 0xF0 ? 4 : p[0] >= 0xE0 ? 3 : 2;
  uint32_t v = p[0] & (0x3F >> (m - 1));
  for (int k = 1; k < m && k < n; k++) v = (v << 6) | (p[k] & 0x3F);
  *cp = v;
  return m <= n ? m : n;
}

// ---- which characters both sides treat alike

std::unordered_map<uint32_t, bool> concordam;
VTerm *rascunho;

bool concorda(uint32_t cp, int largura) {
  auto achado = concordam.find(cp);
  if (achado != concordam.end()) return achado->second;
  VTermScreen *tela = vterm_obtain_screen(rascunho);
  vterm_screen_reset(tela, 1);
  std::string s = "a";
  poe_utf8(&s, cp);
  vterm_input_write(rascunho, s.data(), s.size());
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(rascunho), &pos);
  VTermScreenCell c0, c1;
  vterm_screen_get_cell(tela, VTermPos{0, 0}, &c0);
  vterm_screen_get_cell(tela, VTermPos{0, 1}, &c1);
  bool sim;
  if (largura == 0)
    sim =
        pos.row == 0 && pos.col == 1 && c0.chars[0] == 'a' && c0.chars[1] == cp && c0.chars[2] == 0;
  else
    sim = pos.row == 0 && pos.col == 1 + largura && c1.chars[0] == cp && c1.chars[1] == 0 &&
          c1.width == largura;
  concordam[cp] = sim;
  return sim;
}

// The bytes with every character the two sides disagree on turned into '?'.
std::string filtra(const unsigned char *p, int n) {
  std::string s((const char *)p, n);
  for (int k = 0; k < n;) {
    if (p[k] < 0x80) {
      k++;
      continue;
    }
    uint32_t cp;
    int m = utf8_sequencia(p + k, n - k, &cp);
    if (m <= 0) {
      k++;
      continue;
    }
    int largura = largura_caracter(cp);
    if (largura >= 0 && !concorda(cp, largura))
      for (int j = 0; j < m; j++) s[k + j] = '?';
    k += m;
  }
  return s;
}

// ---- the terminal

VTerm *vt;
int linhas, colunas, com_cr;

// After a failed check: the size, what was written to the terminal, both
// cursors and both screens.
void relata() {
  fprintf(stderr, "size %dx%d, rows start with %s; written:\n", linhas, colunas,
          com_cr ? "CR LF" : "LF");
  size_t de = escrito.size() > 300 ? escrito.size() - 300 : 0;  // the end of it
  if (de > 0) fprintf(stderr, "(%zu bytes before) ", de);
  for (size_t k = de; k < escrito.size(); k++) {
    unsigned char b = (unsigned char)escrito[k];
    fprintf(stderr, b >= 0x20 && b < 0x7f ? "%c" : "\\x%02x", b);
  }
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &pos);
  fprintf(stderr, "\nmodel cursor row %d column %d; terminal row %d column %d\n", tela_linha(),
          tela_coluna(), pos.row, pos.col);
  // The first rows where the two differ.
  int mostradas = 0;
  for (int y = 0; y < linhas && mostradas < 3; y++) {
    bool difere = false;
    for (int x = 0; x < colunas; x++) {
      VTermScreenCell v;
      vterm_screen_get_cell(vterm_obtain_screen(vt), VTermPos{y, x}, &v);
      const Celula m_celula = celula_em(y, x);
      const Celula *m = &m_celula;
      uint32_t cp = 0;
      if (m->tamanho) decodifica_utf8((const unsigned char *)m->bytes, m->tamanho, &cp);
      if (!(cp == v.chars[0] || (cp == ' ' && v.chars[0] == 0) || (cp == 0 && v.chars[0] == ' ')) &&
          m->tipo != CELULA_METADE)
        difere = true;
    }
    if (!difere) continue;
    mostradas++;
    char texto[TELA_LINHA_BYTES];
    fprintf(stderr, "row %d, model: [%.*s]\n  terminal:", y, tela_texto_linha(y, texto), texto);
    for (int x = 0; x < colunas; x++) {
      VTermScreenCell v;
      vterm_screen_get_cell(vterm_obtain_screen(vt), VTermPos{y, x}, &v);
      fprintf(stderr, " %x/%d", v.chars[0], v.width);
    }
    fprintf(stderr, "\n");
  }
}

int escritor(int fd, const char *p, int n) {
  confere(fd == 1 && n > 0);
  vterm_input_write(vt, p, n);
  escrito.append(p, n);
  return n;
}

// The terminal as the program expects it: "\n" starts a row unless it writes
// "\r\n" itself.
VTerm *novo_terminal() {
  VTerm *t = vterm_new(linhas, colunas);
  vterm_set_utf8(t, 1);
  vterm_screen_reset(vterm_obtain_screen(t), 1);
  if (!com_cr) vterm_input_write(t, "\x1b[20h", 5);
  return t;
}

bool celula_branca(const VTermScreenCell &v) {
  return v.chars[0] == 0 || (v.chars[0] == ' ' && v.chars[1] == 0);
}

// 1 when, on a copy of the terminal, a probe character lands at the start of
// the next row (scrolling from the last): the cursor waits to wrap.
bool espera_quebra() {
  VTerm *copia = novo_terminal();
  vterm_input_write(copia, escrito.data(), escrito.size());
  VTermPos antes;
  vterm_state_get_cursorpos(vterm_obtain_state(copia), &antes);
  vterm_input_write(copia, "x", 1);
  VTermPos depois;
  vterm_state_get_cursorpos(vterm_obtain_state(copia), &depois);
  // Wrapped: the probe at the start of the next row (a row scrolled in when it
  // was the last), the cursor after it. Not wrapped: the probe on the last
  // column, the cursor still there, which on a screen of at least three
  // columns is never column 1.
  VTermScreenCell c0;
  int linha_seguinte = antes.row + 1 < linhas ? antes.row + 1 : linhas - 1;
  vterm_screen_get_cell(vterm_obtain_screen(copia), VTermPos{linha_seguinte, 0}, &c0);
  bool quebrou =
      depois.row == linha_seguinte && depois.col == 1 && c0.chars[0] == 'x' && c0.chars[1] == 0;
  vterm_free(copia);
  return quebrou;
}

void compara() {
  VTermScreen *tela = vterm_obtain_screen(vt);
  for (int y = 0; y < linhas; y++) {
    for (int x = 0; x < colunas; x++) {
      const Celula m_celula = celula_em(y, x);
      const Celula *m = &m_celula;
      VTermScreenCell v;
      vterm_screen_get_cell(tela, VTermPos{y, x}, &v);
      if (m->tipo == CELULA_METADE) {
        // The right half of a wide character.
        confere(x > 0 && celula_em(y, x - 1).tipo == CELULA_LARGA);
        confere(v.chars[0] == (uint32_t)-1 || v.chars[0] == 0);
        continue;
      }
      if (m->tamanho == 0 || (m->tamanho == 1 && m->bytes[0] == ' ')) {
        confere(m->tipo == CELULA_SIMPLES && celula_branca(v));
        continue;
      }
      int k = 0, p = 0;
      while (p < m->tamanho) {
        uint32_t cp;
        p += decodifica_utf8((const unsigned char *)m->bytes + p, m->tamanho - p, &cp);
        confere(k < VTERM_MAX_CHARS_PER_CELL && v.chars[k] == cp);
        k++;
      }
      confere(k == VTERM_MAX_CHARS_PER_CELL || v.chars[k] == 0);
      confere(v.width == (m->tipo == CELULA_LARGA ? 2 : 1));
    }
  }
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt), &pos);
  int coluna = tela_coluna(), linha = tela_linha();
  confere(coluna >= 0 && coluna <= colunas && linha >= 0 && linha < linhas);
  confere(pos.row == linha);
  if (coluna == colunas) {
    // libvterm keeps a cursor that waits to wrap after a wide character on the
    // wide character's first column, where other terminals keep it on the last.
    int ultima = celula_em(linha, colunas - 1).tipo == CELULA_METADE ? colunas - 2 : colunas - 1;
    confere(pos.col == ultima && espera_quebra());
  } else {
    confere(pos.col == coluna);
    if (coluna == colunas - 1) confere(!espera_quebra());
  }
}

void descarrega() {
  saida_descarrega();
  compara();
}

// ---- the operations

struct Leitor {
  const uint8_t *p;
  size_t n;
  int byte() {
    if (n == 0) return 0;
    n--;
    return *p++;
  }
  std::string texto() {
    int m = byte() % 24;
    if ((size_t)m > n) m = (int)n;
    std::string s = filtra(p, m);
    p += m, n -= m;
    return s;
  }
};

// ---- the two ways text goes into the model

// Any bytes, up to 39: a text takes them up to its first byte that is
// neither printable ASCII nor a line end.
std::string bytes_de(Leitor &e) {
  int m = e.byte() % 40;
  if ((size_t)m > e.n) m = (int)e.n;
  std::string t((const char *)e.p, m);
  e.p += m, e.n -= m;
  return t;
}

// Printable runs and line ends (and blanks, `com_brancos`), put together up
// to `vezes` times: long enough to fill rows and scroll.
std::string corridas_de(Leitor &e, int com_brancos, int vezes) {
  std::string t;
  int n = e.byte() % 64;
  for (int k = 0; k < n; k++) {
    int b = e.byte();
    t += b % 7 == 0 ? '\n' : com_brancos && b % 5 == 0 ? ' ' : (char)(0x20 + b % 0x5F);
  }
  int repete = 1 + e.byte() % vezes;
  std::string corrida;
  for (int k = 0; k < repete; k++) corrida += t;
  return corrida;
}

std::string roladas;  // rows handed over as they scroll off, each with a line end

void guarda_rolada() {
  char texto[TELA_LINHA_BYTES];
  roladas.append(texto, tela_texto_linha(0, texto));
  roladas += '\n';
}

// Everything the model shows and tells after the operations of `e`, put with
// the record kept or not.
std::string quadro(Leitor e, int com_registro) {
  tela_dimensiona(linhas, colunas);
  tela_guarda_registro(com_registro);
  tela_marca_sujas(1);
  transcricao.buffer = nullptr;
  tela_ao_rolar(guarda_rolada);
  tela_limpa();
  for (int y = 0; y < linhas; y++) tela_marca_limpa(y);
  roladas.clear();
  std::string q;
  auto poe_texto = [&q](const std::string &t) {
    int tomados = tela_texto_ascii(t.data(), (int)t.size());
    q += std::to_string(tomados) + " " + std::to_string(tela_linha()) + "," +
         std::to_string(tela_coluna()) + ";";
  };
  while (e.n > 0) {
    switch (e.byte() % 6) {
      case 0: {
        int coluna = e.byte() % (colunas + 3) - 1, linha = e.byte() % (linhas + 3) - 1;
        tela_move(coluna, linha);
        break;
      }
      case 1:
      case 2: poe_texto(bytes_de(e)); break;
      case 3: poe_texto(corridas_de(e, 0, 8)); break;
      case 4: tela_caracter("\xc3\xa9", 2, 1); break;  // a cell no longer of single bytes
      case 5: tela_nova_linha(); break;
    }
  }
  for (int y = 0; y < linhas; y++) {
    char texto[TELA_LINHA_BYTES];
    q += std::string(texto, tela_texto_linha(y, texto));
    int de = 0, ate = 0;
    if (tela_suja(y, &de, &ate)) q += " [" + std::to_string(de) + "-" + std::to_string(ate) + "]";
    q += "\n";
  }
  q += "cursor " + std::to_string(tela_linha()) + "," + std::to_string(tela_coluna()) + "\n";
  tela_ao_rolar(nullptr);
  return q + roladas;
}

void dois_caminhos(const Leitor &e) {
  std::string corridas = quadro(e, 1), palavras = quadro(e, 0);
  if (corridas == palavras) return;
  fprintf(stderr, "size %dx%d; with the record:\n%s\nword by word:\n%s\n", linhas, colunas,
          corridas.c_str(), palavras.c_str());
  confere_relato = nullptr;  // no terminal to tell of
  confere(corridas == palavras);
}

// ---- a scripted run's screen kept as text, or put into the rows

// With a transcript and nothing drawn or recorded, text on a cleared screen is
// kept as text (tela_diario.h) until something else reads or changes the
// rows. The same operations with it and without it must take the same bytes
// with the cursor in the same place, scroll as often, and leave the same
// transcript (with a buffer that fills on the way) and, read at the end, the
// same rows.
std::string transcrito;
char buffer_pequeno[TELA_LINHA_BYTES + 64];

void esvazia_pequeno() {
  transcrito.append(buffer_pequeno, transcricao.usado);
  transcricao.usado = 0;
}

std::string transcricao_de(Leitor e, int diario, int le_linhas) {
  tela_dimensiona(linhas, colunas);
  tela_guarda_registro(0);
  tela_marca_sujas(0);
  tela_ao_rolar(nullptr);
  tela_diario(diario);
  transcrito.clear();
  transcricao = {buffer_pequeno, (int)sizeof buffer_pequeno, 0, esvazia_pequeno};
  tela_limpa();
  const long antes = tela_roladas();
  std::string q;
  auto passo = [&q](int tomados) {
    q += std::to_string(tomados) + " " + std::to_string(tela_linha()) + "," +
         std::to_string(tela_coluna()) + " " + std::to_string(tela_escrita()) + ";";
  };
  while (e.n > 0) {
    const int op = e.byte() % 9;
    switch (op) {
      case 0: {
        // Moves to the start of a row most often: those go on as line ends.
        int b = e.byte();
        int coluna = b & 1 ? 1 : e.byte() % (colunas + 3) - 1, linha = e.byte() % (linhas + 3) - 1;
        passo(tela_move(coluna, linha));
        break;
      }
      case 1:
      case 2: {
        // The second way takes an accented letter too.
        const std::string t = bytes_de(e);
        passo(op == 1 ? tela_texto_ascii(t.data(), (int)t.size())
                      : tela_texto_letras(t.data(), (int)t.size()));
        break;
      }
      case 3: {
        // With blanks at the ends of lines, long enough to wrap and scroll.
        const std::string t = corridas_de(e, 1, 24);
        passo(tela_texto_ascii(t.data(), (int)t.size()));
        break;
      }
      case 4: {
        // Printable runs, as the echo puts them.
        std::string t;
        int vezes = e.byte() % 90;
        for (int k = 0; k < vezes; k++) t += (char)(0x20 + e.byte() % 0x5F);
        if (!t.empty()) tela_texto_simples(t.data(), (int)t.size());
        passo(-1);
        break;
      }
      case 5: {
        static const char *const caracteres[] = {"\xc3\xa9", "\xc2\xa0", "\xe4\xb8\x80",
                                                 "\xcc\x81"};
        static const int larguras[] = {1, 1, 2, 0};
        int k = e.byte() % 4;
        tela_caracter(caracteres[k], (int)strlen(caracteres[k]), larguras[k]);
        passo(-1);
        break;
      }
      case 6: tela_nova_linha(), passo(-1); break;
      case 7: tela_transcreve_e_limpa(), passo(-1); break;
      case 8: tela_tabulacao(), passo(-1); break;
    }
  }
  if (le_linhas)
    for (int y = 0; y < linhas; y++) {
      char texto[TELA_LINHA_BYTES];
      q += std::string(texto, tela_texto_linha(y, texto)) + "\n";
    }
  tela_transcreve_e_limpa();
  esvazia_pequeno();
  q += "scrolled " + std::to_string(tela_roladas() - antes) + "\n" + transcrito;
  transcricao = {nullptr, 0, 0, nullptr};
  tela_diario(1);
  return q;
}

void com_e_sem_diario(const Leitor &e) {
  for (int le : {0, 1}) {
    std::string sem = transcricao_de(e, 0, le), com = transcricao_de(e, 1, le);
    if (sem == com) continue;
    fprintf(stderr, "size %dx%d; into the rows:\n%s\nkept as text:\n%s\n", linhas, colunas,
            sem.c_str(), com.c_str());
    confere_relato = nullptr;
    confere(sem == com);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  confere_relato = relata;
  rascunho = vterm_new(1, 10);
  vterm_set_utf8(rascunho, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho < 4) return 0;
  linhas = TELA_LINHAS, colunas = TELA_COLUNAS;
  if (dados[0] >= 0x80) {
    linhas = 1 + dados[1] % 30;
    colunas = 3 + dados[2] % 98;
  }
  com_cr = dados[3] & 1;
  Leitor e = {dados + 4, tamanho - 4};
  dois_caminhos(e);
  com_e_sem_diario(e);

  vt = novo_terminal();
  escrito.clear();
  saida_inicia(SAIDA_TERMINAL, nullptr);
  saida_terminal(linhas, colunas, com_cr);
  saida_escritor(escritor);

  while (e.n > 0) {
    switch (e.byte() % 11) {
      case 0: limpa_tela(); break;
      case 1: {
        int coluna = e.byte() % (colunas + 3) - 1, linha = e.byte() % (linhas + 3) - 1;
        move_cursor(coluna, linha);
        break;
      }
      case 2: {
        std::string s = e.texto();
        s = s.substr(0, strlen(s.c_str()));
        escreve("%s", s.c_str());
        break;
      }
      case 3: {
        std::string s = e.texto();
        escreve_texto(s.data(), (int)s.size());
        break;
      }
      case 4: {
        std::string s = e.texto();
        saida_texto(s.data(), (int)s.size());
        break;
      }
      case 5: {
        int largura = e.byte() % 90;
        escreve("%*d", largura, e.byte() - 128);
        break;
      }
      case 6: {
        // A run of one character: rows filled, wrapped and scrolled.
        std::string s = e.texto();
        int vezes = e.byte();
        std::string corrida;
        for (int k = 0; k < vezes; k++) corrida += s;
        // Filtered again: the end of one copy and the start of the next may
        // make a character.
        corrida = filtra((const unsigned char *)corrida.data(), (int)corrida.size());
        escreve_texto(corrida.data(), (int)corrida.size());
        break;
      }
      case 7: escreve("\n"); break;
      case 8: saida_repinta(); break;
      case 9:
      case 10: descarrega(); break;
    }
  }
  descarrega();
  saida_escritor(nullptr);
  vterm_free(vt);
  vt = nullptr;
  return 0;
}
