// Short copies without a call: the few bytes of a piece of text, where a
// call to memcpy costs more than the copy.
#pragma once

#include <string.h>

// p[0, k) copied to d, `W` <= k <= 2 * `W` bytes, by two moves of `W` bytes
// that overlap in the middle (both read before either is written).
template <int W>
inline void copia_pontas(char *d, const char *p, int k) {
  char a[W], b[W];
  memcpy(a, p, W);
  memcpy(b, p + k - W, W);
  memcpy(d, a, W);
  memcpy(d + k - W, b, W);
}

// p[0, k) copied to d (apart); up to 128 bytes by moves of a fixed size, with
// no call: 16 bytes a move, the last one ending at k.
inline void copia_curta(char *d, const char *p, int k) {
  if (k > 128) {
    memcpy(d, p, k);
  } else if (k > 32) {
    for (int i = 0; i + 16 < k; i += 16) memcpy(d + i, p + i, 16);
    memcpy(d + k - 16, p + k - 16, 16);
  } else if (k >= 16) {
    copia_pontas<16>(d, p, k);
  } else if (k >= 8) {
    copia_pontas<8>(d, p, k);
  } else if (k >= 4) {
    copia_pontas<4>(d, p, k);
  } else {
    for (int i = 0; i < k; i++) d[i] = p[i];
  }
}
