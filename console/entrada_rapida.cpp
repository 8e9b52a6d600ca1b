#include "console/entrada_rapida.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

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

#ifdef __SSE2__
// Copies p[0, k) to d[0, k), k >= 16, a NUL as DEL: 16 bytes a step, the last
// step ending at k (over bytes the one before may have put already).
void copia_blocos_como_lida(char *d, const unsigned char *p, int k) {
  const __m128i zero = _mm_setzero_si128(), del = _mm_set1_epi8(0x7f);
  for (int i = 0;; i += 16) {
    if (i > k - 16) i = k - 16;
    __m128i v = _mm_loadu_si128((const __m128i *)(p + i));
    v = _mm_or_si128(v, _mm_and_si128(_mm_cmpeq_epi8(v, zero), del));
    _mm_storeu_si128((__m128i *)(d + i), v);
    if (i == k - 16) return;
  }
}
#endif

}  // namespace

void copia_como_lida(char *d, const unsigned char *p, int k) {
  // A few bytes one by one; from 4 to 16 with no NUL (a word as most are) by
  // two moves; more, or with a NUL, 16 bytes a step where the machine has
  // SSE2, or else in one copy and one search for the NULs.
  if (k < 8) {
    if (k >= 4 && copia_pontas_sem_nul<uint32_t>(d, p, k)) return;
    for (int i = 0; i < k; i++) d[i] = p[i] == 0 ? '\x7f' : (char)p[i];
    return;
  }
  if (k <= 16 && copia_pontas_sem_nul<uint64_t>(d, p, k)) return;
#ifdef __SSE2__
  if (k >= 16) {
    copia_blocos_como_lida(d, p, k);
    return;
  }
#endif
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

}  // namespace

CortePalavra corta_palavra(const unsigned char *base, int tamanho, int de, int ate) {
  // 16 bytes are read at every i below `limite`; the bits of the bytes from
  // `ate` on are looked at, and a place found there counts as `ate`.
  const int limite = ate < tamanho - 15 ? ate : tamanho - 15;
  // The first byte that is not `espaco`: a '\n' before it ends a line of blanks.
  int i = de;
  unsigned espacos, linhas, nao;
  for (;; i += 16) {
    if (i >= limite) {
      if (i >= ate) return CortePalavra{ate, ate, ate};
      // Blanks up to here, none of them a '\n': the plain way goes on from here.
      return corta_palavra_simples(base, i, ate);
    }
    espacos = espacos_em(base + i, &linhas);
    nao = ~espacos & 0xffffu;
    if (linhas & ((nao & -nao) - 1)) {  // a '\n' before the first such byte, or with none
      int q = i + __builtin_ctz(linhas);
      if (q >= ate) return CortePalavra{ate, ate, ate};
      return CortePalavra{q, q, q};
    }
    if (nao) break;
  }
  int p = i + __builtin_ctz(nao);
  if (p >= ate) return CortePalavra{ate, ate, ate};
  // The first `espaco` byte after it (a '\n' is one), in these 16 bytes or further on.
  unsigned depois = espacos & (0xfffeu << (p - i));
  while (depois == 0) {
    i += 16;
    if (i >= limite) {
      if (i >= ate) return CortePalavra{p, ate, ate};
      depois = 1u << fim_da_palavra(base + i, ate - i);
      break;
    }
    depois = espacos_em(base + i, &linhas);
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
