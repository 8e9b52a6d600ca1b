#include "neighbourrules/fatores_rapidos.h"

#include <stdint.h>

#include "neighbourrules/blocos.h"

namespace {

// Each byte's bit among the 26 lower-case letters (bit 0 'a'), 0 for any other
// byte: a table made when the program is compiled.
struct BitsDasLetras {
  uint32_t de[256];
  constexpr BitsDasLetras() : de{} {
    for (int k = 0; k < 26; k++) de['a' + k] = 1u << k;
  }
};
constexpr BitsDasLetras bits_das_letras;

}  // namespace

int fatores_por_caracter(const char *sentenca, int n, char *lista) {
  // The bits of the letters not in the list yet.
  uint32_t faltam = (1u << 26) - 1;
  int quantos = 0;
  for (int k = 0; k < n; k++) {
    uint32_t bit = bits_das_letras.de[(unsigned char)sentenca[k]];
    if ((bit & faltam) == 0) continue;
    faltam &= ~bit;
    lista[quantos++] = sentenca[k];
  }
  return quantos;
}

#ifdef __SSE2__

static_assert(FATORES_BLOCOS_MINIMO >= BLOCOS_MINIMO && FATORES_BLOCOS_MAXIMO <= BLOCOS_MAXIMO,
              "the factors by blocks take what por_blocos takes");

int fatores_em_blocos(const char *sentenca, int n, char *lista) {
  if (n < FATORES_BLOCOS_MINIMO) return fatores_por_caracter(sentenca, n, lista);
  uint64_t letras = 0;  // the positions of the letters not in the list yet
  por_blocos(sentenca, n,
             [&letras](__m128i v, int desde) { letras |= bits_de(letras_de(v), desde); });
  // Each letter taken off at all its places at once costs a look at every
  // block: worth it for the first few. The letters left are then taken from
  // their places in order, each once, as a character at a time takes them.
  const int de_uma_vez = 4;
  int quantos = 0;
  for (; letras != 0 && quantos < de_uma_vez; quantos++) {
    char letra = sentenca[__builtin_ctzll(letras)];
    lista[quantos] = letra;
    const __m128i esta = _mm_set1_epi8(letra);
    uint64_t dela = 0;
    por_blocos(sentenca, n, [&dela, esta](__m128i v, int desde) {
      dela |= bits_de(_mm_cmpeq_epi8(v, esta), desde);
    });
    letras &= ~dela;
  }
  // The letters taken off have no place left: the bits of the others.
  uint32_t faltam = (1u << 26) - 1;
  for (; letras != 0; letras &= letras - 1) {
    char letra = sentenca[__builtin_ctzll(letras)];
    uint32_t bit = bits_das_letras.de[(unsigned char)letra];
    if ((bit & faltam) == 0) continue;
    faltam &= ~bit;
    lista[quantos++] = letra;
  }
  return quantos;
}

#else

int fatores_em_blocos(const char *sentenca, int n, char *lista) {
  return fatores_por_caracter(sentenca, n, lista);
}

#endif
