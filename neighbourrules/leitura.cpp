#include "neighbourrules/leitura.h"

#include <string.h>

int leitura_sentenca(const char *sentenca, const char *lista, Leitura *leitura) {
  leitura->tamanho = 0;
  Simbolo simbolos[LEITURA_SIMBOLOS];
  int n = 0;
  for (; sentenca[n] != 0; n++) {
    if (n == LEITURA_SIMBOLOS - 1) return 0;  // longer than a sentence can be
    char ch = sentenca[n];
    Simbolo &s = simbolos[n];
    s.fator = 0;
    if (ch >= 'a' && ch <= 'z') {
      const char *onde = strchr(lista, ch);
      if (!onde) return 0;
      s.peca = PECA_FATOR;
      s.fator = (int8_t)(onde - lista);
    } else {
      const char *pecas = "!&|>=()";
      const char *onde = strchr(pecas, ch);
      if (!onde) return 0;
      const int8_t tipos[] = {PECA_NEGA,     PECA_E,    PECA_OU,   PECA_IMPLICA,
                              PECA_EQUIVALE, PECA_ABRE, PECA_FECHA};
      s.peca = tipos[onde - pecas];
    }
  }
  simbolos[n].peca = PECA_FIM;
  return le_formula(simbolos, leitura);
}
