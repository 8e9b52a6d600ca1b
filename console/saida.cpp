#include "console/saida.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "console/largura.h"
#include "console/numero.h"
#include "console/tela.h"
#include "console/terminal.h"
#include "console/transcricao.h"

namespace {

const char LIMPA_TERMINAL[] = "\x1b[H\x1b[2J";

int destino = SAIDA_MODELO;
void (*falhou)(int);
int quebrada;   // standard output refused a write: drop everything after it
int despejada;  // the transcript's last screen is in the buffer (or written)
int com_cr;     // a row starts with "\r\n" on this terminal

char buffer[1 << 16];
// Bytes gathered in `buffer`, kept where the transcript's rows count them too.
int &usado = transcricao.usado;

// ---- writing

saida_escritor_fn escritor = terminal_escreve_tudo;

__attribute__((noinline)) void grava(const char *p, int n) {
  if (n <= 0 || quebrada) return;
  int w = escritor(1, p, n);
  if (w < 0) {
    quebrada = 1;
    if (falhou) falhou(-w);
  }
}

// Writes what is gathered in `buffer` out.
void esvazia() {
  int k = usado;
  usado = 0;
  grava(buffer, k);
}

void junta(const char *p, int n) {
  if (destino == SAIDA_MODELO) return;
  while (n > 0) {
    if (usado == (int)sizeof buffer) esvazia();
    int livre = (int)sizeof buffer - usado;
    int k = n < livre ? n : livre;
    if (k < n) {
      // The buffer fills inside the text: it goes out where a character
      // starts, so that a terminal decoding each write on its own never sees
      // one cut in two (a character has at most three bytes after its first).
      int inicio = k;
      while (inicio > k - 3 && inicio > 0 && ((unsigned char)p[inicio] & 0xC0) == 0x80) inicio--;
      if (((unsigned char)p[inicio] & 0xC0) != 0x80) k = inicio;
      if (k == 0) {
        esvazia();
        continue;
      }
    }
    memcpy(buffer + usado, p, k);
    usado += k;
    p += k;
    n -= k;
  }
}

void junta_numero(int v) {
  char d[10];
  junta(d, digitos_decimais((unsigned)v, d));
}

// ---- the terminal, drawn from the model

// What the terminal shows, as far as this program knows: its cells (a ring of
// rows, like the model's) and its cursor.
Celula sombra[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
int sombra_primeira;
unsigned char sombra_usada[TELA_MAX_LINHAS];  // stored rows written since start
int cursor_linha, cursor_coluna;
int cursor_pendente;   // the last column was written: the terminal waits to wrap
int cursor_conhecido;  // 0 until the first clear, and after a resume
int limpar_antes;      // the next update starts by clearing the terminal
// Per screen row: 0, or 1 + the column from which the next update writes the
// row again (saida_reescreve_linha).
int reescrever[TELA_MAX_LINHAS];

int sombra_fisica(int linha) {
  int f = sombra_primeira + linha;
  return f >= tela_altura() ? f - tela_altura() : f;
}

Celula &sombra_em(int linha, int coluna) { return sombra[sombra_fisica(linha)][coluna]; }

void junta_celula(const Celula *c) {
  if (c->tipo == CELULA_METADE) return;
  if (c->tamanho == 0)
    junta(" ", 1);
  else
    junta(c->bytes, c->tamanho);
}

int tipo_da_celula(int linha, int coluna) {
  Celula c;
  tela_celula(linha, coluna, &c);
  return c.tipo;
}

int largura_celula(const Celula *c) {
  return c->tipo == CELULA_LARGA ? 2 : c->tipo == CELULA_METADE ? 0 : 1;
}

// Writes the model's cell at (linha, coluna) and records that the terminal
// shows it. Returns the columns to the next cell: 2 for a wide character.
int desenha_celula(int linha, int coluna) {
  Celula c;
  tela_celula(linha, coluna, &c);
  junta_celula(&c);
  sombra_em(linha, coluna) = c;
  sombra_usada[sombra_fisica(linha)] = 1;
  if (c.tipo == CELULA_LARGA && coluna + 1 < tela_largura())
    tela_celula(linha, coluna + 1, &sombra_em(linha, coluna + 1));
  cursor_coluna += largura_celula(&c);
  if (cursor_coluna >= tela_largura()) {
    cursor_coluna = tela_largura() - 1;
    cursor_pendente = 1;
  }
  return c.tipo == CELULA_LARGA ? 2 : 1;
}

// Cost of reaching column `x` of the cursor's row from column `de` by writing
// again the cells between, which the terminal already shows; -1 when that
// cannot be done (a cell between is part of a wide character).
int custo_reescrita(int linha, int de, int x) {
  int custo = 0;
  for (int k = de; k < x; k++) {
    const Celula &c = sombra_em(linha, k);
    if (c.tipo != CELULA_SIMPLES) return -1;
    custo += c.tamanho ? c.tamanho : 1;
  }
  return custo;
}

int digitos(int v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; }

// Moves the terminal's cursor to (linha, coluna), 0-based, with the fewest bytes.
void vai_para(int linha, int coluna) {
  if (cursor_conhecido && !cursor_pendente && linha == cursor_linha && coluna == cursor_coluna)
    return;

  enum { POR_CUP, POR_LINHA, POR_RETORNO, POR_FRENTE, POR_TRAS };
  int melhor = POR_CUP;
  int custo_melhor = (linha == 0 && coluna == 0) ? 3 : 4 + digitos(linha + 1) + digitos(coluna + 1);
  int reescrita_do_inicio = custo_reescrita(linha, 0, coluna);
  if (cursor_conhecido) {
    // Down by line feeds, to the row's start, then along it.
    if (linha > cursor_linha && reescrita_do_inicio >= 0) {
      int k = (linha - cursor_linha) * (com_cr ? 2 : 1) + reescrita_do_inicio;
      if (k < custo_melhor) melhor = POR_LINHA, custo_melhor = k;
    }
    if (linha == cursor_linha) {
      if (reescrita_do_inicio >= 0 && 1 + reescrita_do_inicio < custo_melhor)
        melhor = POR_RETORNO, custo_melhor = 1 + reescrita_do_inicio;
      if (!cursor_pendente && coluna > cursor_coluna) {
        int k = custo_reescrita(linha, cursor_coluna, coluna);
        if (k >= 0 && k < custo_melhor) melhor = POR_FRENTE, custo_melhor = k;
      }
      if (!cursor_pendente && coluna < cursor_coluna && cursor_coluna - coluna < custo_melhor)
        melhor = POR_TRAS, custo_melhor = cursor_coluna - coluna;
    }
  }

  switch (melhor) {
    case POR_CUP:
      if (linha == 0 && coluna == 0) {
        junta("\x1b[H", 3);
      } else {
        junta("\x1b[", 2);
        junta_numero(linha + 1);
        junta(";", 1);
        junta_numero(coluna + 1);
        junta("H", 1);
      }
      break;
    case POR_LINHA:
      for (int k = cursor_linha; k < linha; k++) junta(com_cr ? "\r\n" : "\n", com_cr ? 2 : 1);
      for (int k = 0; k < coluna; k++) junta_celula(&sombra_em(linha, k));
      break;
    case POR_RETORNO:
      junta("\r", 1);
      for (int k = 0; k < coluna; k++) junta_celula(&sombra_em(linha, k));
      break;
    case POR_FRENTE:
      for (int k = cursor_coluna; k < coluna; k++) junta_celula(&sombra_em(linha, k));
      break;
    case POR_TRAS:
      for (int k = coluna; k < cursor_coluna; k++) junta("\b", 1);
      break;
  }
  cursor_linha = linha;
  cursor_coluna = coluna;
  cursor_pendente = 0;
  cursor_conhecido = 1;
}

// Leaves the terminal's cursor where the model's is, wrap pending included.
void poe_cursor() {
  int linha = tela_linha(), coluna = tela_coluna();
  if (coluna < tela_largura()) {
    vai_para(linha, coluna);
    return;
  }
  if (cursor_conhecido && cursor_pendente && cursor_linha == linha) return;
  // Write the last cell (or the wide character ending there) again.
  int x = tela_largura() - 1;
  if (x > 0 && tipo_da_celula(linha, x) == CELULA_METADE) x--;
  vai_para(linha, x);
  desenha_celula(linha, x);
}

int branca(const Celula &c) {
  return c.tipo == CELULA_SIMPLES && (c.tamanho == 0 || (c.tamanho == 1 && c.bytes[0] == ' '));
}

// Writes row `linha` again from column `x` to its last cell that is not blank,
// reached by an absolute move, and clears the rest of it: the terminal may
// have drawn some of its characters at other widths than the model.
void reescreve(int linha, int x) {
  int largura = tela_largura();
  if (x >= largura) x = largura - 1;
  if (x > 0 && tipo_da_celula(linha, x) == CELULA_METADE) x--;
  int fim = largura;
  for (Celula c; fim > x; fim--) {
    tela_celula(linha, fim - 1, &c);
    if (!branca(c)) break;
  }
  cursor_conhecido = 0;
  vai_para(linha, x);
  while (x < fim) x += desenha_celula(linha, x);
  if (x >= largura) return;
  junta("\x1b[K", 3);
  for (; x < largura; x++) tela_celula(linha, x, &sombra_em(linha, x));
  sombra_usada[sombra_fisica(linha)] = 1;
}

// 1 when the terminal already shows the model's cell at (linha, coluna).
int igual(int linha, int coluna) {
  return tela_celula_igual(linha, coluna, &sombra_em(linha, coluna));
}

// Brings the terminal up to date with the model.
void desenha() {
  int altura = tela_altura(), largura = tela_largura();
  if (limpar_antes) {
    junta(LIMPA_TERMINAL, sizeof LIMPA_TERMINAL - 1);
    for (int y = 0; y < altura; y++) memset(sombra[y], 0, sizeof(Celula) * largura);
    sombra_primeira = 0;
    cursor_linha = cursor_coluna = cursor_pendente = 0;
    cursor_conhecido = 1;
    limpar_antes = 0;
    tela_marca_toda_suja();
  }
  for (int y = 0; y < altura; y++) {
    if (reescrever[y]) {
      reescreve(y, reescrever[y] - 1);
      reescrever[y] = 0;
      tela_marca_limpa(y);
      continue;
    }
    int de, ate;
    if (!tela_suja(y, &de, &ate)) continue;
    int x = de;
    // A wide character whose right half changed is written from its left half.
    if (x > 0 && tipo_da_celula(y, x) == CELULA_METADE) x--;
    while (x < ate) {
      if (igual(y, x)) {
        x++;
        continue;
      }
      vai_para(y, x);
      while (x < largura) {
        if (!igual(y, x)) {
          x += desenha_celula(y, x);
          continue;
        }
        // A few equal one-byte cells before the next change are cheaper to
        // write again than a cursor move.
        int k = x;
        while (k < ate && k - x < 4 && igual(y, k) && sombra_em(y, k).tipo == CELULA_SIMPLES &&
               sombra_em(y, k).tamanho <= 1)
          k++;
        if (!(k < ate && k - x < 4 && !igual(y, k))) break;
        while (x < k) desenha_celula(y, x++);
      }
    }
    tela_marca_limpa(y);
  }
  poe_cursor();
}

// The model is about to scroll its top row off: the terminal does the same.
void rola_terminal() {
  desenha();
  int ultima = tela_altura() - 1;
  if (cursor_linha != ultima) vai_para(ultima, 0);
  junta(com_cr ? "\r\n" : "\n", com_cr ? 2 : 1);
  cursor_coluna = 0;
  cursor_pendente = 0;
  // The terminal's top row is gone and a blank one came in at the bottom.
  memset(&sombra_em(0, 0), 0, sizeof(Celula) * tela_largura());
  sombra_primeira = sombra_primeira + 1 >= tela_altura() ? 0 : sombra_primeira + 1;
}

// ---- the transcript

// The transcript's rows go into the output buffer (transcricao.h), which is
// written out (esvazia) when it lacks room for one more row.

// The rows of the screen in use onto the transcript.
void despeja_tela() {
  int usadas = tela_linhas_usadas();
  for (int y = 0; y < usadas;) {
    char *p = transcricao_reserva(TELA_LINHA_BYTES + 1);
    transcricao_avanca(tela_texto_linhas(&y, usadas, p, transcricao.tamanho - usado));
  }
}

// The transcript's last screen, once: the way out may come after saida_final.
void despeja_ultima() {
  if (destino != SAIDA_TEXTO || despejada) return;
  despejada = 1;
  despeja_tela();
}

// ---- text into the model

// One unit of text (see largura.h) that is neither printable ASCII nor a line
// end: a character, a tab or a byte in notation. Returns its bytes (1 or more).
int mostra_unidade(const unsigned char *p, int n, int tab_salta) {
  Unidade u;
  unidade_em(p, n, tab_salta, &u);
  if (u.tabulacao)
    tela_tabulacao();
  else if (u.notacao)  // plain ASCII cells, each wrapping on its own
    tela_texto_simples(u.mostra, u.tamanho_mostra);
  else
    tela_caracter(u.mostra, u.tamanho_mostra, u.largura);
  return u.bytes;
}

// The text from its first byte that is not printable ASCII (or a line end, when
// `linha_quebra`): runs, line ends and characters one by one.
__attribute__((noinline)) void mostra_resto(const char *texto, int n, int tab_salta,
                                            int linha_quebra) {
  const unsigned char *p = (const unsigned char *)texto;
  while (n > 0) {
    // Runs of printable ASCII go in one call.
    int k = 0;
    while (k < n && p[k] >= 0x20 && p[k] < 0x7F) k++;
    if (k > 0) {
      tela_texto_simples((const char *)p, k);
      p += k;
      n -= k;
      continue;
    }
    if (*p == '\n' && linha_quebra) {
      tela_nova_linha();
      p++;
      n--;
      continue;
    }
    int b = mostra_unidade(p, n, tab_salta);
    p += b;
    n -= b;
  }
}

// saida_texto's text from its first byte that is neither printable ASCII, a
// line end nor an accented letter (letra_latina): each such character on its
// own (as mostra_resto shows it), each stretch of the others between them in
// one call.
__attribute__((noinline)) void mostra_texto_resto(const unsigned char *p, int n) {
  for (;;) {
    do {  // each unit takes at least one byte
      int b = mostra_unidade(p, n, 0);
      p += b;
      n -= b;
    } while (n > 0 && !saida_byte_sozinho(*p) && !letra_latina(p, n));
    if (n <= 0) return;
    int k = tela_texto_letras((const char *)p, n);
    p += k;
    n -= k;
    if (n <= 0) return;
  }
}

}  // namespace

// No transcript until saida_inicia chooses one.
Transcricao transcricao = {nullptr, (int)sizeof buffer, 0, esvazia};

void saida_terminal(int linhas, int colunas, int linha_com_cr) {
  com_cr = linha_com_cr;
  tela_dimensiona(linhas, colunas);
}

void saida_inicia(int d, void (*ao_falhar)(int)) {
  destino = d;
  falhou = ao_falhar;
  quebrada = 0;
  despejada = 0;
  com_cr = 0;
  tela_dimensiona(TELA_LINHAS, TELA_COLUNAS);
  tela_guarda_registro(d == SAIDA_TERMINAL);
  tela_marca_sujas(d == SAIDA_TERMINAL);
  tela_ao_rolar(d == SAIDA_TERMINAL ? rola_terminal : nullptr);
  transcricao = {d == SAIDA_TEXTO ? buffer : nullptr, (int)sizeof buffer, 0, esvazia};
  memset(reescrever, 0, sizeof reescrever);
  limpar_antes = 0;
  for (int y = 0; y < TELA_MAX_LINHAS; y++)
    if (sombra_usada[y])
      memset(sombra[y], 0, sizeof(Celula) * TELA_MAX_COLUNAS), sombra_usada[y] = 0;
  sombra_primeira = 0;
  cursor_conhecido = 0;
}

void saida_escritor(saida_escritor_fn fn) { escritor = fn ? fn : terminal_escreve_tudo; }

int saida_destino() { return destino; }

void saida_limpa() {
  if (destino == SAIDA_TERMINAL) limpar_antes = 1;
  if (destino == SAIDA_TEXTO && tela_escrita()) {
    tela_transcreve_e_limpa();
    char *p = transcricao_reserva(2);
    p[0] = '\f';
    p[1] = '\n';
    transcricao_avanca(2);
    return;
  }
  tela_limpa();
}

void saida_move(int coluna, int linha) { tela_move(coluna, linha); }

void saida_texto(const char *texto, int tamanho) {
  // Printable ASCII, line ends and accented letters, the bulk of every text,
  // in one call.
  int k = tela_texto_letras(texto, tamanho);
  if (k < tamanho) mostra_texto_resto((const unsigned char *)texto + k, tamanho - k);
}

void saida_texto_de_entrada(const char *texto, int tamanho) { mostra_resto(texto, tamanho, 0, 0); }

void saida_eco_linha(const char *texto, int tamanho) { mostra_resto(texto, tamanho, 1, 0); }

void saida_controle(const char *bytes, int n) {
  if (destino == SAIDA_TERMINAL) junta(bytes, n);
}

void saida_descarrega() {
  if (destino == SAIDA_TERMINAL) desenha();
  esvazia();
}

void saida_reescreve_linha(int linha, int coluna) {
  if (destino != SAIDA_TERMINAL || linha < 0 || linha >= tela_altura() || coluna < 0) return;
  int de = reescrever[linha] ? reescrever[linha] - 1 : coluna;
  reescrever[linha] = 1 + (coluna < de ? coluna : de);
}

void saida_repinta() {
  if (destino != SAIDA_TERMINAL) return;
  limpar_antes = 1;
}

void saida_redimensiona(int linhas, int colunas) {
  if (destino != SAIDA_TERMINAL) return;
  tela_redimensiona(linhas, colunas);
  limpar_antes = 1;
  memset(reescrever, 0, sizeof reescrever);
}

void saida_termina_linha() {
  if (destino == SAIDA_TERMINAL && tela_coluna() > 0) tela_nova_linha();
}

void saida_final() {
  despeja_ultima();
  saida_descarrega();
}

void saida_final_ao_morrer() {
  // After a write cut short, what follows would not follow what was written.
  if (quebrada || terminal_saida_cortada()) return;
  despeja_ultima();
  if (destino == SAIDA_TERMINAL) desenha();
  int n = usado;
  usado = 0;
  terminal_escreve_na_saida(1, buffer, n);
}

// ---- the line being edited on another terminal

namespace {

// Room for the drawing of a line of AVULSA_MAX_BYTES bytes: each shown in at
// most four, and the moves around them.
char avulsa[4 * AVULSA_MAX_BYTES + 64];
int avulsa_usado;

void avulsa_poe(const char *p, int n) {
  int livre = (int)sizeof avulsa - avulsa_usado;
  if (n > livre) n = livre;
  memcpy(avulsa + avulsa_usado, p, n);
  avulsa_usado += n;
}

// CSI `vezes` `letra`: a relative move of the cursor; nothing for 0.
void avulsa_move(int vezes, char letra) {
  if (vezes <= 0) return;
  char d[10];
  avulsa_poe("\x1b[", 2);
  avulsa_poe(d, digitos_decimais((unsigned)vezes, d));
  avulsa_poe(&letra, 1);
}

}  // namespace

void saida_linha_avulsa(const LinhaAvulsa *a) {
  avulsa_usado = 0;
  // Back to the line's start; the rest of the screen below it is ours to clear.
  avulsa_poe("\r", 1);
  avulsa_move(a->acima, 'A');
  avulsa_poe("\x1b[J", 3);
  const unsigned char *p = (const unsigned char *)a->texto;
  for (int k = 0; k < a->tamanho;) {
    Unidade u;
    unidade_em(p + k, a->tamanho - k, 1, &u);
    if (u.tabulacao)
      avulsa_poe("\t", 1);
    else
      avulsa_poe(u.mostra, u.tamanho_mostra);
    k += u.bytes;
  }
  if (a->final) {
    avulsa_poe(a->com_cr ? "\r\n" : "\n", a->com_cr ? 2 : 1);
  } else if (a->sobe >= 0) {
    avulsa_poe("\r", 1);
    avulsa_move(a->sobe, 'A');
    avulsa_move(a->coluna, 'C');
  }
  // As the screen's output: a terminal that does not read must not hold off signals.
  terminal_escreve(a->fd, avulsa, avulsa_usado);
}
