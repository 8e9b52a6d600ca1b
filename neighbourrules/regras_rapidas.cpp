#include "neighbourrules/regras_rapidas.h"

#include "neighbourrules/blocos.h"

#ifdef __SSE2__

static_assert(EXAME_BLOCOS_MINIMO >= BLOCOS_MINIMO && EXAME_BLOCOS_MAXIMO <= BLOCOS_MAXIMO,
              "the scan by blocks takes what por_blocos takes");

namespace {

// Bit k of each mask: whether byte k of the sentence has that role.
struct Mascaras {
  uint64_t comeca;   // "(" and the letters: may begin a sentence, and follow "(&|>="
  uint64_t termina;  // ")", "!" and the letters: may end a sentence
  uint64_t segue;    // ")&|!>=": may follow a character that ends a term
  uint64_t liga;     // "(&|>=": must be followed by "(" or a letter
  uint64_t abre, fecha;
};

// The roles of the bytes of `v`, whose first is byte `desde` of the sentence,
// added to `m`. Put inline at each of por_blocos's calls, so that the masks
// stay in registers.
__attribute__((always_inline)) inline void junta_papeis(Mascaras *m, __m128i v, int desde) {
  auto e = [&](char ch) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(ch)); };
  __m128i letra = letras_de(v), abre = e('('), fecha = e(')'), nega = e('!');
  __m128i liga2 = _mm_or_si128(_mm_or_si128(e('&'), e('|')), _mm_or_si128(e('>'), e('=')));
  __m128i termo = _mm_or_si128(fecha, nega);
  m->comeca |= bits_de(_mm_or_si128(letra, abre), desde);
  m->termina |= bits_de(_mm_or_si128(letra, termo), desde);
  m->segue |= bits_de(_mm_or_si128(liga2, termo), desde);
  m->liga |= bits_de(_mm_or_si128(liga2, abre), desde);
  m->abre |= bits_de(abre, desde);
  m->fecha |= bits_de(fecha, desde);
}

// The number of bits set in `x`, by sums of ever wider fields.
int bits_em(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return (int)((x * 0x0101010101010101ull) >> 56);
}

}  // namespace

Exame examina_em_blocos(const char *sentenca, int n) {
  if (n < EXAME_BLOCOS_MINIMO) return examina_por_caracter(sentenca, n);
  Mascaras m = {};
  por_blocos(sentenca, n, [&m](__m128i v, int desde) { junta_papeis(&m, v, desde); });
  if ((m.comeca & 1) == 0) return {0, {PARADA_PRIMEIRO, 0}, 0};
  // The pairs k, k + 1 (k < n - 1) where a character that ends a term is
  // followed by one that may not follow it, or a link by one that may not
  // begin a term; every other character lets anything follow it. The scan
  // stops at the first such pair, on its right-hand character.
  uint64_t pares = ~0ull >> (64 - (n - 1));
  uint64_t falhas = ((m.termina & ~(m.segue >> 1)) | (m.liga & ~(m.comeca >> 1))) & pares;
  if (falhas != 0) {
    int k = __builtin_ctzll(falhas);
    return {0, {PARADA_VIZINHO, (int16_t)(k + 1)}, k};
  }
  if (((m.termina >> (n - 1)) & 1) == 0) return {0, {PARADA_ULTIMO, (int16_t)(n - 1)}, n - 1};
  int16_t valida = bits_em(m.abre) == bits_em(m.fecha) ? 1 : 0;
  return {valida, {PARADA_NENHUMA, -1}, n};
}

#else

Exame examina_em_blocos(const char *sentenca, int n) { return examina_por_caracter(sentenca, n); }

#endif
