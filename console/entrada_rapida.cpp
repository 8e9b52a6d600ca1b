#include "console/entrada_rapida.h"

void copia_como_lida(char *d, const unsigned char *p, int k) {
  // A few bytes one by one; more, in one copy and one scan for the NULs.
  if (k < 8) {
    for (int i = 0; i < k; i++) d[i] = p[i] == 0 ? '\x7f' : (char)p[i];
    return;
  }
  memcpy(d, p, k);
  for (char *z = d, *ate = d + k; (z = (char *)memchr(z, 0, ate - z)) != nullptr; z++) *z = '\x7f';
}
