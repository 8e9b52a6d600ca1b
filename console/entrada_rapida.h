// How the readers keep the bytes of piped input: byte by byte, as the plain
// way takes them, and a whole run at once, for a line whose line end is
// already in the queue. Both keep the same bytes (entrada_rapida_test).
#pragma once

#include <stdint.h>
#include <string.h>

// 1 for what ends a word: blank, tab, line feed, vertical tab, form feed, CR.
inline int espaco(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

// Keeps byte `b` at destino[*n] while *n < tamanho - 1 (a NUL as DEL); once
// one does not fit, sets *longa.
inline void guarda_byte(char *destino, int tamanho, int *n, int *longa, unsigned char b) {
  if (*n < tamanho - 1)
    destino[(*n)++] = b == 0 ? '\x7f' : (char)b;
  else
    *longa = 1;
}

// Copies p[0, k) to d[0, k), a NUL as DEL.
void copia_como_lida(char *d, const unsigned char *p, int k);

// Keeps p[0, k) as guarda_byte keeps each of its bytes in turn.
inline void guarda_corrida(char *destino, int tamanho, int *n, int *longa, const unsigned char *p,
                           int k) {
  int cabe = tamanho - 1 - *n;
  if (k > cabe) {
    *longa = 1;
    k = cabe > 0 ? cabe : 0;
  }
  copia_como_lida(destino + *n, p, k);
  *n += k;
}

// Where the first byte of p[0, k) that is not `espaco` stands; k when none.
inline int pula_espacos(const unsigned char *p, int k) {
  int i = 0;
  while (i < k && espaco(p[i])) i++;
  return i;
}

// Where the first `espaco` byte of p[0, k) stands; k when none. Eight bytes
// a step while none of them is below '!' (every `espaco` byte is).
inline int fim_da_palavra(const unsigned char *p, int k) {
  const uint64_t uns = 0x0101010101010101u, altos = 0x8080808080808080u;
  int i = 0;
  for (; i + 8 <= k; i += 8) {
    uint64_t x;
    memcpy(&x, p + i, 8);
    if ((x - uns * '!') & ~x & altos) break;  // some byte of the eight is below '!'
  }
  while (i < k && !espaco(p[i])) i++;
  return i;
}
