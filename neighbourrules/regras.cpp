#include "neighbourrules/regras.h"

#include <string.h>

#include "neighbourrules/estado.h"

namespace {

int letra(char ch) { return ch >= 'a' && ch <= 'z'; }
int umde(char ch, const char *lista) { return ch != 0 && strchr(lista, ch) != nullptr; }

// Stops the scan: the rule and the character it rejected.
void para(Parada *parada, int regra, int16_t lugar) {
  parada->regra = regra;
  parada->lugar = lugar;
}

}  // namespace

int16_t valida_sentenca(const char *sentenca) {
  Parada parada;
  return examina_sentenca(sentenca, &parada);
}

int16_t examina_sentenca(const char *sentenca, Parada *parada) {
  int16_t continua = 0, parinicial = 0, parfinal = 0;
  para(parada, PARADA_NENHUMA, -1);
  tam_sentenca = (int16_t)strlen(sentenca);
  int16_t n = tam_sentenca;
  for (i = 0; i < n; i++) {
    char ch = sentenca[i];
    if (ch == '(') parinicial++;
    if (ch == ')') parfinal++;

    if (i == 0) {
      if (!(ch == '(' || letra(ch))) {
        continua = 0;
        para(parada, PARADA_PRIMEIRO, i);
        break;
      }
      continua = 1;
    } else if (i == n - 1) {
      if (!(ch == ')' || ch == '!' || letra(ch))) {
        continua = 0;
        para(parada, PARADA_ULTIMO, i);
        break;
      }
    }

    if (i != n - 1) {
      char pos = sentenca[i + 1];
      if (ch == ')' || ch == '!' || letra(ch)) {
        if (!umde(pos, ")&|!>=")) {
          continua = 0;
          para(parada, PARADA_VIZINHO, (int16_t)(i + 1));
          break;
        }
      } else if (umde(ch, "(&|>=")) {
        if (!(pos == '(' || letra(pos))) {
          continua = 0;
          para(parada, PARADA_VIZINHO, (int16_t)(i + 1));
          break;
        }
      }
    }
  }
  if (parinicial != parfinal) continua = 0;
  return continua != 0 ? 1 : 0;
}
