#include "console/entrada_rapida.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

void copia_longa_como_lida(char *d, const unsigned char *p, int k) {
  memcpy(d, p, k);
  for (char *z = d, *ate = d + k; (z = (char *)memchr(z, 0, ate - z)) != nullptr; z++) *z = '\x7f';
}

#ifdef __SSE2__

namespace {

// Bit k set when byte k of the 16 at `p` is `espaco`; in *linhas, when it is '\n'.
inline unsigned espacos_em(const unsigned char *p, unsigned *linhas) {
  __m128i v = _mm_loadu_si128((const __m128i *)p);
  // '\t' to '\r' are the bytes whose distance above '\t', taken unsigned, is at most 4.
  __m128i acima = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
  __m128i controle = _mm_cmpeq_epi8(_mm_min_epu8(acima, _mm_set1_epi8(4)), acima);
  __m128i branco = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
  *linhas = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
  return (unsigned)_mm_movemask_epi8(_mm_or_si128(controle, branco));
}

// The bits of the 16 bytes at i that stand for bytes before `ate`.
inline unsigned antes_de(int i, int ate) { return ate - i < 16 ? (1u << (ate - i)) - 1 : 0xffffu; }

}  // namespace

CortePalavra corta_palavra(const unsigned char *base, int tamanho, int de, int ate) {
  // The first byte that is not `espaco`: a '\n' before it ends a line of blanks.
  int i = de;
  unsigned espacos, linhas, nao;
  for (;; i += 16) {
    if (i >= ate) return CortePalavra{ate, ate, ate};
    // Blanks up to here, none of them a '\n': the plain way goes on from here.
    if (i + 16 > tamanho) return corta_palavra_simples(base, i, ate);
    unsigned m = antes_de(i, ate);
    espacos = espacos_em(base + i, &linhas) & m;
    linhas &= m;
    nao = ~espacos & m;
    if (linhas & ((nao & -nao) - 1)) {  // a '\n' before the first such byte, or with none
      int q = i + __builtin_ctz(linhas);
      return CortePalavra{q, q, q};
    }
    if (nao) break;
  }
  int p = i + __builtin_ctz(nao);
  // The first `espaco` byte after it (a '\n' is one), in these 16 bytes or further on.
  unsigned depois = espacos & (0xfffeu << (p - i));
  while (depois == 0) {
    i += 16;
    if (i >= ate) return CortePalavra{p, ate, ate};
    if (i + 16 > tamanho) {
      depois = 1u << fim_da_palavra(base + i, ate - i);
      break;
    }
    depois = espacos_em(base + i, &linhas) & antes_de(i, ate);
  }
  int e = i + __builtin_ctz(depois);
  if (e >= ate) return CortePalavra{p, ate, ate};
  if (base[e] == '\n') return CortePalavra{p, e, e};
  const void *f = memchr(base + e + 1, '\n', ate - e - 1);
  return CortePalavra{p, e, f ? (int)((const unsigned char *)f - base) : ate};
}

#else

CortePalavra corta_palavra(const unsigned char *base, int tamanho, int de, int ate) {
  (void)tamanho;
  return corta_palavra_simples(base, de, ate);
}

#endif
