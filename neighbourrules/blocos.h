// A sentence's bytes as vectors of 16, for the scans that look at all of them
// at once where the machine has SSE2 (the rules', the factors').
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>
#include <stdint.h>

// The most bytes blocos_de takes, and the fewest.
constexpr int BLOCOS_MAXIMO = 64, BLOCOS_MINIMO = 8;

// The n bytes at `bytes` (BLOCOS_MINIMO <= n <= BLOCOS_MAXIMO) in `quantos`
// vectors, each with the place of its first byte: the whole blocks of 16 from
// the start and, where n is no multiple of 16, the 16 bytes that end at the
// last (below 16 bytes, the first 8 and the last 8, the vectors' upper halves
// 0). No byte outside the n is read; some are in two vectors, so that what is
// made of them must not mind being made twice (bits put together by "or").
struct Blocos {
  __m128i v[4];
  int desde[4];
  int quantos;
};

inline void blocos_de(const char *bytes, int n, Blocos *b) {
  if (n < 16) {
    b->v[0] = _mm_loadl_epi64((const __m128i *)bytes);
    b->v[1] = _mm_loadl_epi64((const __m128i *)(bytes + n - 8));
    b->desde[0] = 0;
    b->desde[1] = n - 8;
    b->quantos = 2;
    return;
  }
  int k = 0, q = 0;
  for (; k + 16 <= n; k += 16, q++) {
    b->v[q] = _mm_loadu_si128((const __m128i *)(bytes + k));
    b->desde[q] = k;
  }
  if (k < n) {
    b->v[q] = _mm_loadu_si128((const __m128i *)(bytes + n - 16));
    b->desde[q++] = n - 16;
  }
  b->quantos = q;
}

// Bit k of the result: whether byte k of the vector `x` of comparisons is set.
inline uint64_t bits_de(__m128i x, int desde) {
  return (uint64_t)(unsigned)_mm_movemask_epi8(x) << desde;
}

// 0xFF in each byte of `v` that is a lower-case letter a to z: one moved down by
// 'a' and by 128 lies below -128 + 26 as a signed byte.
inline __m128i letras_de(__m128i v) {
  return _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8((char)(0x80 - 'a'))),
                        _mm_set1_epi8((char)(-128 + 26)));
}

#endif
