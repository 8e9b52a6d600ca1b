// The verdict of a valid sentence and its two counts, as the dialog shows them
// under the sentence: one text, made without going through the formatter.
#pragma once

#include <stdint.h>
#include <string.h>

// The verdict and the counts as a format: a count of factors, then of possibilities.
#define FORMATO_CONTAGENS                                                             \
  "Sentenca Valida  \n\nA Quantidade de fatores distintos é: %2.0lf\n\nO numero de " \
  "possibilidades é %2.0lf"

// Room for the text of texto_das_contagens, its NUL included.
constexpr int CONTAGENS_BYTES = 128;

// The most a count may be for texto_das_contagens: more than any sentence gives (2^26).
constexpr double CONTAGEM_MAXIMA = 999999999;

// "%2.0lf" of `v`, a whole number from 0 to CONTAGEM_MAXIMA: its digits,
// right-aligned in two columns. Returns the bytes put (2 to 9).
inline int poe_contagem(char *destino, double v) {
  char digitos[10];
  int n = 0;
  auto u = (uint32_t)v;
  do digitos[n++] = (char)('0' + u % 10);
  while ((u /= 10) > 0);
  int k = 0;
  if (n < 2) destino[k++] = ' ';
  while (n > 0) destino[k++] = digitos[--n];
  return k;
}

// At `destino` (CONTAGENS_BYTES), NUL-terminated, the text that FORMATO_CONTAGENS
// gives with `fatores` and `possibilidades`, when both are whole numbers from
// 0 to CONTAGEM_MAXIMA; returns 1 then, 0 otherwise (nothing put).
inline int texto_das_contagens(char *destino, double fatores, double possibilidades) {
  auto conta = [](double v) { return v >= 0 && v <= CONTAGEM_MAXIMA && v == (double)(int64_t)v; };
  if (!conta(fatores) || !conta(possibilidades)) return 0;
  static const char antes[] = "Sentenca Valida  \n\nA Quantidade de fatores distintos é: ";
  static const char entre[] = "\n\nO numero de possibilidades é ";
  int n = (int)sizeof antes - 1;
  memcpy(destino, antes, n);
  n += poe_contagem(destino + n, fatores);
  memcpy(destino + n, entre, sizeof entre - 1);
  n += (int)sizeof entre - 1;
  n += poe_contagem(destino + n, possibilidades);
  destino[n] = 0;
  return 1;
}
