// How the readers keep the bytes of piped input: byte by byte, as the plain
// way takes them, and a whole run at once, for a line whose line end is
// already in the queue; and how a word's line is cut, by the plain searches and
// sixteen bytes a step where the machine has SSE2. Each fast way gives what
// its plain way gives (entrada_rapida_test).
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

// Where the word reader cuts base[de, ate): q the first '\n' (ate when none),
// p the first byte of [de, q) that is not `espaco` (q when none), e the first
// `espaco` byte of [p, q) (q when none).
struct CortePalavra {
  int p, e, q;
};

// CortePalavra by a search for the '\n', then pula_espacos and fim_da_palavra.
inline CortePalavra corta_palavra_simples(const unsigned char *base, int de, int ate) {
  const void *f = memchr(base + de, '\n', ate - de);
  int q = f ? (int)((const unsigned char *)f - base) : ate;
  int p = de + pula_espacos(base + de, q - de);
  return CortePalavra{p, p + fim_da_palavra(base + p, q - p), q};
}

// The same as corta_palavra_simples, sixteen bytes a step where the machine has
// SSE2, reading no byte outside base[de, tamanho) (ate <= tamanho).
CortePalavra corta_palavra(const unsigned char *base, int tamanho, int de, int ate);
