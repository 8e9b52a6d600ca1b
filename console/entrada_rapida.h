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

// Nonzero when one of the bytes of x is 0.
template <typename T>
inline T tem_nul(T x) {
  const T uns = (T)0x0101010101010101u, altos = (T)0x8080808080808080u;
  return (T)((x - uns) & ~x & altos);
}

// Copies p[0, k) to d[0, k), W <= k <= 2 * W for W the size of T, by the two
// moves of W bytes at either end (they overlap in the middle), when no byte is
// NUL; returns 0, having copied nothing, when one is.
template <typename T>
inline int copia_pontas_sem_nul(char *d, const unsigned char *p, int k) {
  T a, b;
  memcpy(&a, p, sizeof a);
  memcpy(&b, p + k - sizeof b, sizeof b);
  if (tem_nul(a) | tem_nul(b)) return 0;
  memcpy(d, &a, sizeof a);
  memcpy(d + k - sizeof b, &b, sizeof b);
  return 1;
}

// Copies p[0, k) to d[0, k), a NUL as DEL: by one copy and one search for the NULs.
void copia_longa_como_lida(char *d, const unsigned char *p, int k);

// The same: from 4 to 16 bytes with no NUL (a word as most are) by two moves, a
// few other bytes one by one, more by copia_longa_como_lida.
inline void copia_como_lida(char *d, const unsigned char *p, int k) {
  if (k >= 8 && k <= 16 && copia_pontas_sem_nul<uint64_t>(d, p, k)) return;
  if (k >= 4 && k < 8 && copia_pontas_sem_nul<uint32_t>(d, p, k)) return;
  if (k < 8) {
    for (int i = 0; i < k; i++) d[i] = p[i] == 0 ? '\x7f' : (char)p[i];
    return;
  }
  copia_longa_como_lida(d, p, k);
}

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
