/*
 * Out-of-line parts of the row fast paths: counting a printable prefix, clearing rows with more
 * than 32 bytes used, and, with SSE2, taking lines of 32 to 63 bytes whose first 32 the inline
 * caller already found printable.
 */
#include "console/tela_rapida.h"

#include <stdint.h>
#include <string.h>

int ascii_imprimivel(const unsigned char *p, int n) {
  // The word loop stops before the first word holding a byte that is not printable; the byte loop
  // then finds that byte or finishes a tail under 8.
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

#ifdef __SSE2__
const unsigned char mascaras_sse2[64] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

__attribute__((noinline)) int linha_media_longa(const unsigned char *p, const unsigned char *fim,
                                                char *d) {
  if (fim - p < 65) return -1;
  // Bit k stands for p[32 + k]: a '\n' at p[40] gives k = 8 and returns 40.
  unsigned outros = nao_imprimiveis_16(p + 32) | nao_imprimiveis_16(p + 48) << 16;
  if (!outros) return -1;
  int k = __builtin_ctz(outros);
  if (p[32 + k] != '\n') return -1;
  poe_32(d, p, 32);
  poe_32(d + 32, p + 32, k);
  return 32 + k;
}
#endif
