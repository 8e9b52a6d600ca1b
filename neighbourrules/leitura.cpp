/*
 * Turns each character into a symbol with its kind, factor index and place, closes the row with an
 * end symbol and hands it to le_formula, whose result is returned unchanged.
 */
#include "neighbourrules/leitura.h"

#include <string.h>

namespace {

// No reading: the character at `n` has no part in a formula.
int falha_em(Leitura *leitura, int n) {
  leitura->falha = (int16_t)n;
  return 0;
}

}  // namespace

int leitura_sentenca(const char *sentenca, const char *lista, Leitura *leitura) {
  leitura->tamanho = 0;
  leitura->falha = -1;
  Simbolo simbolos[LEITURA_SIMBOLOS];
  int n = 0;
  for (; sentenca[n] != 0; n++) {
    // The last slot is kept for PECA_FIM, so a sentence may have at most LEITURA_SIMBOLOS - 1
    // characters.
    if (n == LEITURA_SIMBOLOS - 1) return falha_em(leitura, n);  // longer than a sentence can be
    char ch = sentenca[n];
    Simbolo &s = simbolos[n];
    s.fator = 0;
    s.lugar = (int8_t)n;
    if (ch >= 'a' && ch <= 'z') {
      const char *onde = strchr(lista, ch);
      if (!onde) return falha_em(leitura, n);
      s.peca = PECA_FATOR;
      s.fator = (int8_t)(onde - lista);
    } else {
      const char *pecas = "!&|>=()";
      const char *onde = strchr(pecas, ch);
      if (!onde) return falha_em(leitura, n);
      // Same order as `pecas`: ">" is at index 3 there, so it takes PECA_IMPLICA.
      const int8_t tipos[] = {PECA_NEGA,     PECA_E,    PECA_OU,   PECA_IMPLICA,
                              PECA_EQUIVALE, PECA_ABRE, PECA_FECHA};
      s.peca = tipos[onde - pecas];
    }
  }
  simbolos[n].peca = PECA_FIM;
  simbolos[n].fator = 0;
  simbolos[n].lugar = (int8_t)n;
  return le_formula(simbolos, leitura);
}
