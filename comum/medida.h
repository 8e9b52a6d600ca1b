// The length of a text held in a sentence buffer (SENTENCA_BYTES bytes): a
// sentence, or a list of its factors, measured again and again without a call.
#pragma once

#include <stdint.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "comum/sentenca.h"

// The index of the first NUL of `buffer` (SENTENCA_BYTES bytes), byte by byte;
// SENTENCA_BYTES when it holds none.
inline int16_t medida_simples(const char *buffer) {
  int16_t n = 0;
  while (n < SENTENCA_BYTES && buffer[n] != 0) n++;
  return n;
}

// medida_simples sixteen bytes a step where the machine has SSE2 (the
// buffer's groups at 0, 16, 32 and 44, the last two overlapping).
inline int16_t medida(const char *buffer) {
#ifdef __SSE2__
  static_assert(SENTENCA_BYTES == 60, "four groups of sixteen bytes cover the buffer");
  const __m128i zero = _mm_setzero_si128();
  const int inicios[4] = {0, 16, 32, 44};
  for (int inicio : inicios) {
    __m128i grupo = _mm_loadu_si128((const __m128i *)(buffer + inicio));
    unsigned nuls = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(grupo, zero));
    if (nuls != 0) return (int16_t)(inicio + __builtin_ctz(nuls));
  }
  return SENTENCA_BYTES;
#else
  return medida_simples(buffer);
#endif
}
