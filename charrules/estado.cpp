/*
 * Holds the variables the character rules share; until preenchefatores has run, ehfator answers 0
 * for every byte.
 */
#include "charrules/estado.h"

int programa_atual;
int16_t paraberto;
int16_t parfechado;
int16_t sentencavalida;
char fatores[26];
char vetfatores[SENTENCA_BYTES];

unsigned char eh_fator[256];

void preenchefatores() {
  const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
  for (int j = 0; j < 26; j++) fatores[j] = letras[j];
  for (int j = 0; j < 26; j++) eh_fator[(unsigned char)fatores[j]] = 1;
}
