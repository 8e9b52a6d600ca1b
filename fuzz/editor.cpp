// The line editor over arbitrary key streams: the input is decoded into keys
// as the console decodes typed bytes, and each key is applied as the console's
// editing loop applies it (Enter hands the line over to the history, the
// literal-next key puts the next key in as it is), with the usual editing
// characters of a terminal.
//
// What must hold after every key:
// - the length stays within EDITOR_BYTES; a key's text goes in at the cursor
//   whole, or not at all and the line is marked as having overflowed;
// - the cursor stays within the line, at the start of a shown unit, and the
//   unit steps (linha_unidade_antes/depois) agree with the units as shown;
// - a history walk shows each kept line as it was handed over, or as it was
//   left when edited earlier in the walk, and coming back down gives the line
//   being typed back as it was when the walk began (checked up to the first
//   reverse search of the line, which moves the walk elsewhere);
// - an undo gives back a text the line shown has had;
// - the search row's label fits its room.
// The history is followed by a model of its own: lines handed over, most
// recent last, no empty line, no line equal to the one before, the oldest
// dropped past HISTORICO_ENTRADAS entries or HISTORICO_BYTES bytes.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "console/editor.h"
#include "console/largura.h"
#include "console/teclas.h"
#include "fuzz/confere.h"

namespace {

const Controles kControles = {
    0x7f,  // apaga (Backspace)
    0x15,  // mata (Ctrl-U)
    0x17,  // apaga_palavra (Ctrl-W)
    0x04,  // fim (Ctrl-D)
    0x16,  // literal (Ctrl-V)
    0x03,  // interrompe (Ctrl-C)
    0x1c,  // sai (Ctrl-\)
    0x1a,  // suspende (Ctrl-Z)
};

// ---- the history as the editor must keep it

std::deque<std::string> guardadas;
size_t bytes_guardados;

void guarda(const std::string &s) {
  if (s.empty() || (!guardadas.empty() && guardadas.back() == s)) return;
  while (!guardadas.empty() &&
         (guardadas.size() == HISTORICO_ENTRADAS || bytes_guardados + s.size() > HISTORICO_BYTES)) {
    bytes_guardados -= guardadas.front().size();
    guardadas.pop_front();
  }
  guardadas.push_back(s);
  bytes_guardados += s.size();
}

std::string texto(const Linha &l) { return std::string(l.texto, l.tamanho); }

bool mesma_linha(const Linha &a, const Linha &b) {
  return a.tamanho == b.tamanho && a.cursor == b.cursor && a.transbordou == b.transbordou &&
         memcmp(a.texto, b.texto, a.tamanho) == 0;
}

// ---- the units of a line

// Starts of the user-perceived characters of the line, in order, and its
// length at the end.
int unidades(const Linha &l, int *inicios) {
  int n = 0, p = 0;
  while (p < l.tamanho) {
    inicios[n++] = p;
    int bytes = grafema_em((const unsigned char *)l.texto + p, l.tamanho - p);
    confere(bytes >= 1 && bytes <= l.tamanho - p);
    p += bytes;
  }
  inicios[n] = l.tamanho;
  return n;
}

// The unit steps from the cursor (or, with `todas`, from every unit) agree
// with the characters as shown. Every unit costs a walk from the start of the line,
// so they are all checked only for the line the input ends with.
void confere_linha(const Linha &l, bool todas) {
  confere(l.tamanho >= 0 && l.tamanho <= EDITOR_BYTES);
  confere(l.cursor >= 0 && l.cursor <= l.tamanho);
  static int inicios[EDITOR_BYTES + 1];
  int n = unidades(l, inicios);
  bool cursor_no_inicio = false;
  for (int k = 0; k <= n; k++) {
    bool no_cursor = inicios[k] == l.cursor;
    if (no_cursor) cursor_no_inicio = true;
    if (!todas && !no_cursor) continue;
    if (k < n) confere(linha_unidade_depois(&l, inicios[k]) == inicios[k + 1]);
    if (k > 0) confere(linha_unidade_antes(&l, inicios[k]) == inicios[k - 1]);
  }
  confere(linha_unidade_depois(&l, l.tamanho) == l.tamanho);
  confere(linha_unidade_antes(&l, 0) == 0);
  confere(cursor_no_inicio);
}

// The keys whose text goes into the line (outside a search): characters and
// single bytes other than the control characters; a tab goes in.
bool entra(const Tecla &t, const unsigned char *b, int n) {
  if (t.tipo != TECLA_TEXTO || t.alt) return false;
  return n > 1 || (b[0] >= 0x20 && b[0] != 0x7f) || b[0] == '\t';
}

bool byte_simples(const Tecla &t, const unsigned char *b, int n, unsigned char c) {
  return t.tipo == TECLA_TEXTO && !t.alt && n == 1 && b[0] == c;
}

// Up and Down, and Ctrl-P and Ctrl-N (Ctrl with an arrow is the arrow).
bool cima(const Tecla &t, const unsigned char *b, int n) {
  return (t.tipo == TECLA_CIMA && !t.alt) || byte_simples(t, b, n, 0x10);
}
bool baixo(const Tecla &t, const unsigned char *b, int n) {
  return (t.tipo == TECLA_BAIXO && !t.alt) || byte_simples(t, b, n, 0x0e);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  // Each input starts from the same history, whatever the inputs before it
  // left: HISTORICO_ENTRADAS lines of its own push every older one out.
  for (int e = 0; e < HISTORICO_ENTRADAS; e++) {
    char enchimento[8];
    int m = snprintf(enchimento, sizeof enchimento, "#%03d", e);
    historico_guarda(enchimento, m);
    guarda(std::string(enchimento, m));
  }
  static Linha l;
  linha_limpa(&l);
  historico_recomeca();
  int passeio = 0;  // 0: the line being typed; k: the k-th most recent line kept
  static Linha rascunho;
  std::map<int, std::string> editadas;  // by walk position, as left
  std::set<std::string> vistos;         // texts of the line shown, for undo
  vistos.insert(texto(l));
  int literal = 0, buscou = 0;
  char rotulo[EDITOR_ROTULO_BYTES];

  int k = 0, n = (int)tamanho;
  while (k < n) {
    Tecla t = {-1, -1, -1};
    int r = decodifica_tecla(dados + k, n - k, 1, &t);
    confere(r >= 1 && r <= n - k);
    const unsigned char *b = dados + k;
    k += r;

    Linha antes = l;
    int buscando = editor_rotulo(rotulo) > 0;
    int de_texto = literal || (entra(t, b, r) && !buscando);
    if (literal) {
      editor_insere(&l, (const char *)b, r);
      literal = 0;
    } else {
      int efeito = editor_tecla(&l, &t, (const char *)b, r, &kControles);
      switch (efeito) {
        case EFEITO_ENTER:
          historico_guarda(l.texto, l.tamanho);
          guarda(texto(l));
          [[fallthrough]];
        case EFEITO_FIM:
          confere(efeito == EFEITO_ENTER || l.tamanho == 0);
          linha_limpa(&l);
          historico_recomeca();
          passeio = 0;
          editadas.clear();
          vistos.clear();
          buscou = 0;
          de_texto = 0;
          break;
        case EFEITO_LITERAL: literal = 1; break;
      }
      int m = editor_rotulo(rotulo);
      confere(m >= 0 && m <= EDITOR_ROTULO_BYTES);
      if (buscando || m > 0) buscou = 1;
      if (!buscou && efeito == EFEITO_SEGUE) {
        int anda = cima(t, b, r) && passeio < (int)guardadas.size() ? 1
                   : baixo(t, b, r) && passeio > 0                  ? -1
                                                                    : 0;
        if (anda != 0) {
          if (passeio == 0) {
            rascunho = antes;
          } else if (texto(antes) != guardadas[guardadas.size() - passeio]) {
            editadas[passeio] = texto(antes);
          } else {
            editadas.erase(passeio);
          }
          passeio += anda;
          if (passeio == 0) {
            confere(mesma_linha(l, rascunho));
          } else {
            auto e = editadas.find(passeio);
            const std::string &esperado =
                e != editadas.end() ? e->second : guardadas[guardadas.size() - passeio];
            confere(texto(l) == esperado && l.cursor == l.tamanho);
          }
          vistos.clear();
        } else if (cima(t, b, r) || baixo(t, b, r)) {
          confere(mesma_linha(l, antes));  // nothing further to walk to
        }
        if (byte_simples(t, b, r, 0x1f)) confere(vistos.count(texto(l)) == 1);
      }
    }
    vistos.insert(texto(l));
    if (!de_texto) {
      confere_linha(l, false);
      continue;
    }

    // Text goes in whole at the cursor, or not at all; the cursor goes after
    // it (after the character it makes with the bytes that follow it, if any).
    if (antes.tamanho + r <= EDITOR_BYTES) {
      int depois = 0;
      while (depois < antes.cursor + r) depois = linha_unidade_depois(&l, depois);
      confere(l.tamanho == antes.tamanho + r && l.cursor == depois);
      confere(memcmp(l.texto, antes.texto, antes.cursor) == 0);
      confere(memcmp(l.texto + antes.cursor, b, r) == 0);
      confere(memcmp(l.texto + antes.cursor + r, antes.texto + antes.cursor,
                     antes.tamanho - antes.cursor) == 0);
    } else {
      confere(l.tamanho == antes.tamanho && l.cursor == antes.cursor && l.transbordou);
      confere(memcmp(l.texto, antes.texto, l.tamanho) == 0);
    }
    confere_linha(l, false);
  }
  confere_linha(l, true);
  return 0;
}
