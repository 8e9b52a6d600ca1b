#include "console/tela_rapida.h"

#include <stdint.h>
#include <string.h>

int ascii_imprimivel(const unsigned char *p, int n) {
  int k = 0;
  while (k + 8 <= n && !nao_imprimiveis(palavra(p + k))) k += 8;
  while (k < n && p[k] >= 0x20 && p[k] < 0x7F) k++;
  return k;
}

__attribute__((noinline)) void apaga_longa(char *simples, int usado) {
  if (usado <= 64) {
    for (int k = 0; k < 64; k += 16) {
      poe_palavra(simples + k, 0);
      poe_palavra(simples + k + 8, 0);
    }
  } else {
    memset(simples, 0, usado);
  }
}
