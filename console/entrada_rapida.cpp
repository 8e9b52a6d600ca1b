#include "console/entrada_rapida.h"

void guarda_corrida(char *destino, int tamanho, int *n, int *longa, const unsigned char *p, int k) {
  int cabe = tamanho - 1 - *n;
  if (k > cabe) {
    *longa = 1;
    k = cabe > 0 ? cabe : 0;
  }
  char *d = destino + *n;
  *n += k;
  // A few bytes one by one; more, in one copy and one scan for the NULs.
  if (k < 8) {
    for (int i = 0; i < k; i++) d[i] = p[i] == 0 ? '\x7f' : (char)p[i];
    return;
  }
  memcpy(d, p, k);
  for (char *z = d, *ate = d + k; (z = (char *)memchr(z, 0, ate - z)) != nullptr; z++) *z = '\x7f';
}
