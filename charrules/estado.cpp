#include "charrules/estado.h"

int edicao;
int16_t paraberto;
int16_t parfechado;
int16_t sentencavalida;
char fatores[26];
char vetfatores[SENTENCA_BYTES];

void preenchefatores() {
  const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
  for (int j = 0; j < 26; j++) fatores[j] = letras[j];
}

int ehfator(char c) {
  for (int j = 0; j < 26; j++)
    if (fatores[j] == c) return 1;
  return 0;
}
