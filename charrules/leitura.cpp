/*
 * Cuts the sentence into symbols in one pass from left to right, each with its kind, factor index
 * and place, then hands them to le_formula for the result. A character that begins no symbol ends
 * the reading before that call.
 */
#include "charrules/leitura.h"

#include <string.h>

namespace {

// No reading: the character at `k` has no part in a formula.
int falha_em(Leitura *leitura, int k) {
  leitura->falha = (int16_t)k;
  return 0;
}

}  // namespace

int leituraexp(const char *sentenca, const char *lista, Leitura *leitura) {
  leitura->tamanho = 0;
  leitura->falha = -1;
  Simbolo simbolos[LEITURA_SIMBOLOS];
  int n = 0;
  int k = 0;
  // One slot stays free for the closing PECA_FIM.
  while (sentenca[k] != 0 && n < LEITURA_SIMBOLOS - 1) {
    char ch = sentenca[k];
    Simbolo &s = simbolos[n++];
    s.fator = 0;
    s.lugar = (int8_t)k;
    int passo = 1;
    if (ch >= 'A' && ch <= 'Z') {
      const char *onde = strchr(lista, ch);
      if (!onde) return falha_em(leitura, k);
      s.peca = PECA_FATOR;
      // With `lista` "BA", 'B' gives 0 and 'A' gives 1.
      s.fator = (int8_t)(onde - lista);
    } else if (ch == '\'') {
      s.peca = PECA_NEGA;
    } else if (ch == '&') {
      s.peca = PECA_E;
    } else if (ch == '|') {
      s.peca = PECA_OU;
    } else if (ch == '(') {
      s.peca = PECA_ABRE;
    } else if (ch == ')') {
      s.peca = PECA_FECHA;
    } else if (ch == '-' && sentenca[k + 1] == '>') {
      s.peca = PECA_IMPLICA;
      passo = 2;
    } else if (ch == '<' && sentenca[k + 1] == '-' && sentenca[k + 2] == '>') {
      // After a final "<" the test stops at the NUL, so nothing past it is read.
      s.peca = PECA_EQUIVALE;
      passo = 3;
    } else {
      return falha_em(leitura, k);
    }
    k += passo;
  }
  if (sentenca[k] != 0) return falha_em(leitura, k);  // longer than a sentence can be
  simbolos[n].peca = PECA_FIM;
  simbolos[n].fator = 0;
  // The end mark stands at the NUL: place 3 for "A&B".
  simbolos[n].lugar = (int8_t)k;
  return le_formula(simbolos, leitura);
}
