// A sentence's bytes as vectors of 16, for the scans that look at all of them
// at once where the machine has SSE2 (the rules', the factors').
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>
#include <stdint.h>

// The most bytes por_blocos takes, and the fewest.
constexpr int BLOCOS_MAXIMO = 64, BLOCOS_MINIMO = 8;

// Calls faz(v, desde) for each vector v of 16 bytes that, together, hold the
// n bytes at `bytes` (BLOCOS_MINIMO <= n <= BLOCOS_MAXIMO), `desde` the place
// of v's first byte: the whole blocks of 16 from the start and, where n is no
// multiple of 16, the 16 bytes that end at the last (below 16 bytes, the first
// 8 and the last 8, the vectors' upper halves 0). No byte outside the n is
// read; some are in two vectors, so that what is made of them must not mind
// being made twice (bits put together by "or").
template <typename F>
inline void por_blocos(const char *bytes, int n, F faz) {
  if (n < 16) {
    faz(_mm_loadl_epi64((const __m128i *)bytes), 0);
    faz(_mm_loadl_epi64((const __m128i *)(bytes + n - 8)), n - 8);
    return;
  }
  int k = 0;
  for (; k + 16 <= n; k += 16) faz(_mm_loadu_si128((const __m128i *)(bytes + k)), k);
  if (k < n) faz(_mm_loadu_si128((const __m128i *)(bytes + n - 16)), n - 16);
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
