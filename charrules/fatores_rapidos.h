// The distinct factors of a sentence in order of first appearance, two ways
// that give the same list: character by character, and (where the machine has
// SSE2) letter by letter, each factor found once with all its places at once.
#pragma once

#include <stdint.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "comum/sentenca.h"

namespace fatores_detalhe {

// Each byte's bit among the factors A to Z (the letters of `fatores`), 0 for
// every other byte.
struct BitsDosFatores {
  uint32_t bit[256];
};
constexpr BitsDosFatores faz_bits() {
  BitsDosFatores b{};
  for (int c = 'A'; c <= 'Z'; c++) b.bit[c] = 1u << (c - 'A');
  return b;
}
inline constexpr BitsDosFatores bits_dos_fatores = faz_bits();

}  // namespace fatores_detalhe

// Appends to `lista` (a sentence buffer holding `n` factors and room for the
// rest) each letter A to Z of `sentenca` up to its NUL not listed yet, once,
// in order of first appearance, and a NUL; returns the list's length. Looks
// at each character in turn; a list keeps room for its NUL.
inline int16_t lista_um_a_um(const char *sentenca, char *lista, int16_t n) {
  using fatores_detalhe::bits_dos_fatores;
  // The letters already in the list, one bit each, so that each character of
  // the sentence is looked at once.
  uint32_t listados = 0;
  for (int16_t k = 0; k < n; k++) listados |= bits_dos_fatores.bit[(unsigned char)lista[k]];
  // Each character up to the sentence's NUL, in order, without a branch on
  // what it is: it goes into the place after the list, which the list takes
  // only when it is a factor not listed yet; that place is NUL again at the end.
  for (const char *p = sentenca; *p != 0 && n < SENTENCA_BYTES - 1; p++) {
    uint32_t novo = bits_dos_fatores.bit[(unsigned char)*p] & ~listados;
    lista[n] = *p;
    n = (int16_t)(n + (novo != 0));
    listados |= novo;
  }
  lista[n] = 0;
  return n;
}

#ifdef __SSE2__
namespace fatores_detalhe {

// One bit for each of the sixteen bytes of `grupo` that is a letter A to Z.
inline unsigned letras(__m128i grupo) {
  __m128i deslocado = _mm_add_epi8(grupo, _mm_set1_epi8((char)(0x80 - 'A')));
  return (unsigned)_mm_movemask_epi8(_mm_cmpgt_epi8(_mm_set1_epi8((char)(-128 + 26)), deslocado));
}

// lista_um_a_um into an empty `lista` for the sentence in the first `GRUPOS`
// groups of `sentenca` (1: a NUL among the first sixteen bytes; 4: the
// buffer's groups at 0, 16, 32 and 44).
template <int GRUPOS>
inline int16_t lista_por_grupos(const char *sentenca, char *lista) {
  const int inicios[4] = {0, 16, 32, 44};
  __m128i grupo[GRUPOS];
  uint64_t nuls = 1ull << SENTENCA_BYTES, restam = 0;  // no NUL: the buffer's end
  for (int g = 0; g < GRUPOS; g++) {
    grupo[g] = _mm_loadu_si128((const __m128i *)(sentenca + inicios[g]));
    nuls |= (uint64_t)(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(grupo[g], _mm_setzero_si128()))
            << inicios[g];
    restam |= (uint64_t)letras(grupo[g]) << inicios[g];
  }
  // The places of letters before the NUL, the first of them a new factor;
  // then each place of that letter is taken off.
  restam &= (nuls & -nuls) - 1;
  int16_t n = 0;
  while (restam != 0) {
    char letra = sentenca[__builtin_ctzll(restam)];
    lista[n++] = letra;
    __m128i esta = _mm_set1_epi8(letra);
    for (int g = 0; g < GRUPOS; g++)
      restam &=
          ~((uint64_t)(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(grupo[g], esta)) << inicios[g]);
  }
  lista[n] = 0;
  return n;
}

}  // namespace fatores_detalhe
#endif

// lista_um_a_um for `sentenca` in a sentence buffer (SENTENCA_BYTES bytes,
// holding the sentence's NUL):
// where the machine has SSE2 and the list is empty, the places of its letters
// found sixteen bytes a step and each new factor's places taken off at once,
// so that the steps are as many as the factors.
inline int16_t lista_fatores(const char *sentenca, char *lista, int16_t n) {
#ifdef __SSE2__
  static_assert(SENTENCA_BYTES == 60, "four groups of sixteen bytes cover the buffer");
  if (n == 0) {
    __m128i primeiro = _mm_loadu_si128((const __m128i *)sentenca);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(primeiro, _mm_setzero_si128())) != 0)
      return fatores_detalhe::lista_por_grupos<1>(sentenca, lista);
    return fatores_detalhe::lista_por_grupos<4>(sentenca, lista);
  }
#endif
  return lista_um_a_um(sentenca, lista, n);
}
