// What the fuzz targets assert: a check that fails says which one, then traps,
// so libFuzzer reports the input.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "comum/sentenca.h"

// Called, when set, after the failed check is named and before the trap: a
// target prints there what tells the failure apart.
inline void (*confere_relato)() = nullptr;

[[noreturn]] inline void confere_falhou(const char *arquivo, int linha, const char *condicao) {
  fprintf(stderr, "%s:%d: check failed: %s\n", arquivo, linha, condicao);
  if (confere_relato) confere_relato();
  __builtin_trap();
}

#define confere(condicao) ((condicao) ? (void)0 : confere_falhou(__FILE__, __LINE__, #condicao))

// A sentence buffer from the fuzz input, as the readers leave one: the bytes up
// to the first NUL (at most SENTENCA_MAXIMO) and a NUL; after it, what came
// after that NUL in the input, then letters, where no rule may look. Returns
// the sentence's length.
inline int sentenca_da_entrada(const uint8_t *dados, size_t tamanho, char *s) {
  int n = 0;
  while (n < (int)tamanho && n < SENTENCA_MAXIMO && dados[n] != 0) n++;
  memset(s, 'a', SENTENCA_BYTES);
  memcpy(s, dados, n);
  s[n] = 0;
  size_t resto = tamanho > (size_t)n + 1 ? tamanho - n - 1 : 0;
  if (resto > (size_t)(SENTENCA_BYTES - n - 1)) resto = SENTENCA_BYTES - n - 1;
  memcpy(s + n + 1, dados + n + 1, resto);
  return n;
}
