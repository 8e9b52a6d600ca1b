// The V and F cells of a few grid columns for every value of as many bits, made
// at compile time, so that both designs fill a truth table's row several cells
// a store; and a row's cells as text with a blank before each.
#pragma once

#include <stdint.h>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Row v holds the cells of N columns for the bits of v: cell k is F when its
// bit is 1 and V when it is 0, its bit being bit k (ALTO_PRIMEIRO false) or
// bit N - 1 - k (ALTO_PRIMEIRO true, the most significant bit first).
template <int N, bool ALTO_PRIMEIRO>
struct CelulasVF {
  char celulas[1 << N][N];

  constexpr CelulasVF() : celulas{} {
    for (int v = 0; v < (1 << N); v++)
      for (int k = 0; k < N; k++)
        celulas[v][k] = (v >> (ALTO_PRIMEIRO ? N - 1 - k : k)) & 1 ? 'F' : 'V';
  }
};

// The four cells at `celulas` as text at `destino`, a blank before each (8
// bytes): the cells spread to every other byte of a word, blanks between.
inline void quatro_com_brancos(char *destino, const char *celulas) {
  uint32_t quatro;
  memcpy(&quatro, celulas, 4);
  uint64_t t = quatro;
  t = (t | (t << 16)) & 0x0000FFFF0000FFFFull;
  t = (t | (t << 8)) & 0x00FF00FF00FF00FFull;
  t = (t << 8) | 0x0020002000200020ull;
  memcpy(destino, &t, 8);
}

// The `n` cells at `celulas` (0 to 12) as text at `destino`, a blank before
// each (2n bytes): what destino[2k] = ' ', destino[2k + 1] = celulas[k] for
// every k gives, four cells a copy (the first four, the middle four and the
// last four, overlapping in cells they agree on).
inline void celulas_com_brancos_palavras(char *destino, const char *celulas, int n) {
  if (n < 4) {
    for (int k = 0; k < n; k++) {
      destino[2 * k] = ' ';
      destino[2 * k + 1] = celulas[k];
    }
    return;
  }
  quatro_com_brancos(destino, celulas);
  if (n > 8) quatro_com_brancos(destino + 8, celulas + 4);
  quatro_com_brancos(destino + 2 * n - 8, celulas + n - 4);
}

#ifdef __SSE2__
// celulas_com_brancos for 8 to 16 cells, eight a step: the first eight and
// the last eight, overlapping.
inline void oito_ou_mais_com_brancos(char *destino, const char *celulas, int n) {
  const __m128i brancos = _mm_set1_epi8(' ');
  __m128i primeiras = _mm_loadl_epi64((const __m128i *)celulas);
  __m128i ultimas = _mm_loadl_epi64((const __m128i *)(celulas + n - 8));
  _mm_storeu_si128((__m128i *)destino, _mm_unpacklo_epi8(brancos, primeiras));
  _mm_storeu_si128((__m128i *)(destino + 2 * n - 16), _mm_unpacklo_epi8(brancos, ultimas));
}

// celulas_com_brancos for 4 to 7 cells, four a step: the first four and the
// last four, overlapping.
inline void quatro_a_sete_com_brancos(char *destino, const char *celulas, int n) {
  const __m128i brancos = _mm_set1_epi8(' ');
  uint32_t primeiras, ultimas;
  memcpy(&primeiras, celulas, 4);
  memcpy(&ultimas, celulas + n - 4, 4);
  _mm_storel_epi64((__m128i *)destino,
                   _mm_unpacklo_epi8(brancos, _mm_cvtsi32_si128((int)primeiras)));
  _mm_storel_epi64((__m128i *)(destino + 2 * n - 8),
                   _mm_unpacklo_epi8(brancos, _mm_cvtsi32_si128((int)ultimas)));
}
#endif

// celulas_com_brancos_palavras, eight or four cells a step where the machine
// has SSE2 (from eight cells on, and from four).
inline void celulas_com_brancos(char *destino, const char *celulas, int n) {
#ifdef __SSE2__
  if (n >= 8) {
    oito_ou_mais_com_brancos(destino, celulas, n);
    return;
  }
  if (n >= 4) {
    quatro_a_sete_com_brancos(destino, celulas, n);
    return;
  }
#endif
  celulas_com_brancos_palavras(destino, celulas, n);
}

namespace celulas_detalhe {
// The rows of linhas_com_brancos, each put by `poe`.
template <typename F>
inline int linhas_por(F poe, char *destino, const char *celulas, int passo, int quantas, int n) {
  char *d = destino;
  for (int r = 0; r < quantas; r++, celulas += passo, d += 2 * n + 1) {
    poe(d, celulas, n);
    d[2 * n] = '\n';
  }
  return (int)(d - destino);
}
}  // namespace celulas_detalhe

// `quantas` rows of `n` cells (0 to 12), the first at `celulas` and each
// `passo` bytes after the one before, as text at `destino`: each row as
// celulas_com_brancos puts it, then a line break. Returns the bytes put,
// quantas * (2n + 1). The way for n is chosen once for all the rows.
inline int linhas_com_brancos(char *destino, const char *celulas, int passo, int quantas, int n) {
  using celulas_detalhe::linhas_por;
#ifdef __SSE2__
  if (n >= 8) return linhas_por(oito_ou_mais_com_brancos, destino, celulas, passo, quantas, n);
  if (n >= 4) return linhas_por(quatro_a_sete_com_brancos, destino, celulas, passo, quantas, n);
#endif
  return linhas_por(celulas_com_brancos_palavras, destino, celulas, passo, quantas, n);
}
