// What the fuzz targets assert: a check that fails says which one, then traps,
// so libFuzzer reports the input.
#pragma once

#include <stdio.h>

// Called, when set, after the failed check is named and before the trap: a
// target prints there what tells the failure apart.
inline void (*confere_relato)() = nullptr;

[[noreturn]] inline void confere_falhou(const char *arquivo, int linha, const char *condicao) {
  fprintf(stderr, "%s:%d: check failed: %s\n", arquivo, linha, condicao);
  if (confere_relato) confere_relato();
  __builtin_trap();
}

#define confere(condicao) ((condicao) ? (void)0 : confere_falhou(__FILE__, __LINE__, #condicao))
