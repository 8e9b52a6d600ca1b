// The case fold both designs apply to a sentence, with no locale and no console.
#pragma once

#include <stdint.h>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "comum/medida.h"
#include "comum/sentenca.h"

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
inline char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// maiuscula applied to each of the eight bytes of `w`.
inline uint64_t maiusculas_da_palavra(uint64_t w) {
  const uint64_t um = 0x0101010101010101ull, altos = 0x8080808080808080ull;
  // Over the low seven bits of each byte (no carry reaches the next byte):
  // the high bit set from 'a' on, and from past 'z' on; bytes from 0x80 on
  // are none of them.
  uint64_t b = w & ~altos;
  uint64_t desde_a = b + (0x80 - 'a') * um, depois_z = b + (0x80 - 'z' - 1) * um;
  uint64_t minusculas = desde_a & ~depois_z & ~w & altos;
  return w ^ (minusculas >> 2);  // 0x80 >> 2 is the bit that lower case sets
}

// maiuscula applied to the `largura` bytes (8 or 4) at `p`, in place.
inline void maiusculas_em(char *p, int largura) {
  uint64_t w = 0;  // the bytes past a 4-byte group are NULs, which the fold leaves
  memcpy(&w, p, largura);
  w = maiusculas_da_palavra(w);
  memcpy(p, &w, largura);
}

// maiuscula applied to each byte of texto[0..n) in place, eight bytes a step.
// The fold leaves a folded byte as it is, so the last group may overlap the one
// before it: a text of 4 bytes or more takes no step of one byte.
inline void maiusculas(char *texto, int n) {
  if (n >= 8) {
    int k = 0;
    for (; k + 8 <= n; k += 8) maiusculas_em(texto + k, 8);
    if (k < n) maiusculas_em(texto + n - 8, 8);
  } else if (n >= 4) {
    maiusculas_em(texto, 4);
    maiusculas_em(texto + n - 4, 4);
  } else {
    for (int k = 0; k < n; k++) texto[k] = maiuscula(texto[k]);
  }
}

// maiusculas over the bytes of a sentence buffer (SENTENCA_BYTES bytes) before
// its first NUL, in place; returns that NUL's index (SENTENCA_BYTES when the
// buffer holds none). Nothing from the NUL on is changed.
inline int dobra_sentenca_simples(char *buffer) {
  int n = medida_simples(buffer);
  maiusculas(buffer, n);
  return n;
}

#ifdef __SSE2__
namespace maiuscula_detalhe {
// The sixteen bytes `grupo`, read at `p`, put back there with each lower-case
// letter among those before place `tamanho` (the group's first byte at place
// `inicio`) folded.
inline void dobra_grupo(char *p, __m128i grupo, int inicio, int tamanho) {
  // 'a' to 'z' moved to the lowest 26 signed values, every other byte above
  // them; and the places before the NUL.
  __m128i deslocado = _mm_add_epi8(grupo, _mm_set1_epi8((char)(0x80 - 'a')));
  __m128i minuscula = _mm_cmpgt_epi8(_mm_set1_epi8((char)(-128 + 26)), deslocado);
  __m128i lugares = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  __m128i antes = _mm_cmpgt_epi8(_mm_set1_epi8((char)(tamanho - inicio)), lugares);
  __m128i bit = _mm_and_si128(_mm_and_si128(minuscula, antes), _mm_set1_epi8(0x20));
  _mm_storeu_si128((__m128i *)p, _mm_xor_si128(grupo, bit));
}
}  // namespace maiuscula_detalhe

// dobra_sentenca_simples sixteen bytes a step: a sentence shorter than
// sixteen bytes in its first group alone; a longer one in the buffer's four
// groups (at 0, 16, 32 and 44, the last two overlapping), read once, the NUL
// found among them and every group put back (the bytes from the NUL on as
// they were).
inline int dobra_sentenca_sse2(char *buffer) {
  using maiuscula_detalhe::dobra_grupo;
  static_assert(SENTENCA_BYTES == 60, "four groups of sixteen bytes cover the buffer");
  const __m128i zero = _mm_setzero_si128();
  __m128i g0 = _mm_loadu_si128((const __m128i *)buffer);
  unsigned nuls0 = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(g0, zero));
  if (nuls0 != 0) {
    int n = __builtin_ctz(nuls0);
    dobra_grupo(buffer, g0, 0, n);
    return n;
  }
  __m128i g1 = _mm_loadu_si128((const __m128i *)(buffer + 16));
  __m128i g2 = _mm_loadu_si128((const __m128i *)(buffer + 32));
  __m128i g3 = _mm_loadu_si128((const __m128i *)(buffer + 44));
  uint64_t nuls = (uint64_t)(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(g1, zero)) << 16 |
                  (uint64_t)(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(g2, zero)) << 32 |
                  (uint64_t)(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(g3, zero)) << 44 |
                  1ull << SENTENCA_BYTES;  // no NUL: the buffer's length
  int n = __builtin_ctzll(nuls);
  dobra_grupo(buffer, g0, 0, n);
  dobra_grupo(buffer + 16, g1, 16, n);
  dobra_grupo(buffer + 32, g2, 32, n);
  dobra_grupo(buffer + 44, g3, 44, n);
  return n;
}
#endif

// dobra_sentenca_simples, sixteen bytes a step where the machine has SSE2.
inline int dobra_sentenca(char *buffer) {
#ifdef __SSE2__
  return dobra_sentenca_sse2(buffer);
#else
  return dobra_sentenca_simples(buffer);
#endif
}
