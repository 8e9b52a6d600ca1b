// The character rules' judgement of one character, two ways that give the
// same codes: by a lookup and a branch where the entry asks for more (the way
// for sentences whose characters need no look past the next one), and by one
// lookup with no branch on the characters (for those with a "-" or "<", where
// what stands two or three places on decides). Both count the parentheses.
#pragma once

#include <stdint.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "charrules/estado.h"

namespace julgamento {

// The kinds of byte the rules tell apart. The letters of `fatores`, A to Z, are
// factors in either case, so a neighbour is classed without folding it. FIM is
// the sentence's NUL (the character judged is then the last); FORA stands for
// the place after a character judged at the NUL itself, where nothing stands.
enum Classe : unsigned char {
  FIM,
  FATOR,
  APOSTROFO,
  E,
  OU,
  MENOS,
  MENOR,
  MAIOR,
  OUTRO,
  ABRE,
  FECHA,
  FORA,
  CLASSES
};

constexpr unsigned char classe_do_byte(int b) {
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return FATOR;
  switch (b) {
    case 0: return FIM;
    case '(': return ABRE;
    case ')': return FECHA;
    case '\'': return APOSTROFO;
    case '&': return E;
    case '|': return OU;
    case '-': return MENOS;
    case '<': return MENOR;
    case '>': return MAIOR;
  }
  return OUTRO;
}

constexpr unsigned so(unsigned c) { return 1u << c; }
constexpr unsigned NAO_COMECA = so(FECHA) | so(OU) | so(MENOR) | so(MENOS) | so(MAIOR) | so(E),
                   NAO_TERMINA = so(ABRE) | so(OU) | so(MENOS) | so(MAIOR) | so(E),
                   APOS_FECHA = so(APOSTROFO) | so(E) | so(OU) | so(MENOS) | so(MENOR) | so(FECHA),
                   APOS_APOSTROFO =
                       so(APOSTROFO) | so(FECHA) | so(E) | so(OU) | so(MENOS) | so(MENOR),
                   APOS_FATOR = so(FECHA) | so(E) | so(OU) | so(APOSTROFO) | so(MENOS) | so(MENOR) |
                                so(MAIOR),
                   FATOR_OU_ABRE = so(FATOR) | so(ABRE);

// What a table entry asks besides a code: the totals of the parentheses
// (then 1, or 11 for a "<" that is last), or the class two or three places on.
enum { TOTAIS = 12, TOTAIS_OU_11, DOIS_ADIANTE, TRES_ADIANTE };

// The first rule that a character of class `c` breaks, first in the sentence
// or not, when `prox` is the class of the next one; or what is left to look
// at (TOTAIS to TRES_ADIANTE); or 1. The NUL judged as a character is an
// other character.
constexpr signed char regra(bool primeiro, unsigned c, unsigned prox) {
  if (primeiro && (so(c) & NAO_COMECA)) return 0;
  if (prox == FIM) {
    if (so(c) & NAO_TERMINA) return 2;
    return c == MENOR ? TOTAIS_OU_11 : TOTAIS;
  }
  unsigned p = so(prox);  // no list holds FIM or FORA
  switch (c) {
    case ABRE: return p & so(FATOR) ? 1 : 4;
    case FECHA: return p & APOS_FECHA ? 1 : 5;
    case FATOR: return p & APOS_FATOR ? 1 : 6;
    case APOSTROFO: return p & APOS_APOSTROFO ? 1 : 7;
    case E: return p & FATOR_OU_ABRE ? 1 : 8;
    case OU: return p & FATOR_OU_ABRE ? 1 : 9;
    case MENOS: return prox == FORA ? 10 : DOIS_ADIANTE;
    case MENOR: return prox == FORA ? 11 : TRES_ADIANTE;
  }
  return 1;
}

// The code of the entry of regra for `primeiro`, `c` and `prox`, once the
// totals of the parentheses are known to differ (`desigual`) or not, and
// whether a factor or "(" stands two places on (`dois`) and three places on
// with no NUL before it (`tres`).
constexpr int codigo(bool primeiro, unsigned c, unsigned prox, bool desigual, bool dois,
                     bool tres) {
  int r = regra(primeiro, c, prox);
  if (r == TOTAIS) return desigual ? 3 : 1;
  if (r == TOTAIS_OU_11) return desigual ? 3 : 11;
  if (r == DOIS_ADIANTE) return dois ? 1 : 10;
  if (r == TRES_ADIANTE) return tres ? 1 : 11;
  return r;
}

// The class of each byte value; whether it is a factor or "(" (a letter of
// either case), a "(", a ")"; the entries of regra for a character that is not
// the first and for the first (the next one's class the last index, its room
// rounded up to 16), and the same by the next one's byte; and the codes of
// those entries, by the same classes, by
// what stands after the next one (bit 0: dois, bit 1: tres) and by whether the
// totals differ. One object, so that one base reaches them all.
struct Tabelas {
  unsigned char classe[256];
  unsigned char fator_ou_abre[256];
  unsigned char abre[256], fecha[256];
  signed char regra[2][CLASSES][16];
  signed char regra_do_byte[2][CLASSES][256];
  signed char codigos[2][CLASSES][16][4][2];
};
constexpr Tabelas faz_tabelas() {
  Tabelas t{};
  for (int b = 0; b < 256; b++) {
    t.classe[b] = classe_do_byte(b);
    t.fator_ou_abre[b] = (so(t.classe[b]) & FATOR_OU_ABRE) != 0;
    t.abre[b] = t.classe[b] == ABRE;
    t.fecha[b] = t.classe[b] == FECHA;
  }
  for (int primeiro = 0; primeiro < 2; primeiro++)
    for (unsigned c = 0; c < CLASSES; c++)
      for (unsigned p = 0; p < CLASSES; p++) {
        t.regra[primeiro][c][p] = regra(primeiro, c, p);
        for (int b = 0; b < 256; b++)
          if (t.classe[b] == p) t.regra_do_byte[primeiro][c][b] = regra(primeiro, c, p);
        for (int adiante = 0; adiante < 4; adiante++) {
          bool dois = adiante & 1, tres = adiante & 2;
          for (int desigual = 0; desigual < 2; desigual++)
            t.codigos[primeiro][c][p][adiante][desigual] =
                (signed char)codigo(primeiro, c, p, desigual, dois, tres);
        }
      }
  return t;
}
inline constexpr Tabelas tabelas = faz_tabelas();

inline unsigned classe(char c) { return tabelas.classe[(unsigned char)c]; }

// A "(" or ")" counted in paraberto or parfechado, without a branch (which
// character comes next is anyone's guess) and without waiting for its class.
inline void conta(char tx_expressao) {
  paraberto = (int16_t)(paraberto + tabelas.abre[(unsigned char)tx_expressao]);
  parfechado = (int16_t)(parfechado + tabelas.fecha[(unsigned char)tx_expressao]);
}

// The counts, then the rules, for the character `tx_expressao` at index `i`
// of `sentenca` (see validaexp): one lookup by the class of the character and
// the next one's byte, and a second look only where the entry asks for it.
inline int8_t julga_com_saltos(char tx_expressao, int16_t i, const char *sentenca) {
  unsigned c = classe(tx_expressao);
  conta(tx_expressao);
  // The next character is read only when this place holds one, and the ones
  // after it only while none before them is the NUL.
  int8_t r = sentenca[i] != 0 ? tabelas.regra_do_byte[i == 0][c][(unsigned char)sentenca[i + 1]]
                              : tabelas.regra[i == 0][c][FORA];
  if (r < TOTAIS) return r;
  // The totals first: the last character of every sentence comes here.
  if (r == TOTAIS) return paraberto != parfechado ? 3 : 1;
  if (r == TOTAIS_OU_11) return paraberto != parfechado ? 3 : 11;
  if (r == DOIS_ADIANTE) return so(classe(sentenca[i + 2])) & FATOR_OU_ABRE ? 1 : 10;
  if (classe(sentenca[i + 2]) == FIM) return 11;  // TRES_ADIANTE
  return so(classe(sentenca[i + 3])) & FATOR_OU_ABRE ? 1 : 11;
}

// julga_com_saltos without a branch on the characters: one lookup by the
// classes of the character and of the next one and by what stands two and
// three places on, and the code for the totals as they are.
inline int8_t julga_sem_saltos(char tx_expressao, int16_t i, const char *sentenca) {
  unsigned c = classe(tx_expressao);
  conta(tx_expressao);
  // The next character is read only when this place holds one, and each one
  // after it only when none before it is the NUL: past the NUL the NUL is
  // read again.
  const unsigned char *s = (const unsigned char *)sentenca + i;
  unsigned prox = FORA, adiante = 0;
  if (s[0] != 0) {
    unsigned b1 = s[1];
    const unsigned char *q = s + 1 + (b1 != 0);
    unsigned b2 = q[0], b3 = q[b2 != 0];
    prox = tabelas.classe[b1];
    adiante = tabelas.fator_ou_abre[b2] | tabelas.fator_ou_abre[b3] << 1;
  }
  return tabelas.codigos[i == 0][c][prox][adiante][paraberto != parfechado];
}

// 1 when a "-" or "<" stands among the first `n` bytes of `sentenca`, byte by byte.
inline bool tem_adiante_simples(const char *sentenca, int n) {
  for (int k = 0; k < n; k++)
    if (sentenca[k] == '-' || sentenca[k] == '<') return true;
  return false;
}

// tem_adiante_simples for a sentence buffer (SENTENCA_BYTES bytes, 0 <= n <=
// SENTENCA_BYTES), sixteen bytes a step where the machine has SSE2: the first
// group alone up to sixteen bytes, the four groups (at 0, 16, 32 and 44)
// otherwise.
inline bool tem_adiante(const char *sentenca, int n) {
#ifdef __SSE2__
  static_assert(SENTENCA_BYTES == 60, "four groups of sixteen bytes cover the buffer");
  const int inicios[4] = {0, 16, 32, 44};
  const int grupos = n <= 16 ? 1 : 4;
  uint64_t achados = 0;
  for (int g = 0; g < grupos; g++) {
    __m128i grupo = _mm_loadu_si128((const __m128i *)(sentenca + inicios[g]));
    __m128i sinal = _mm_or_si128(_mm_cmpeq_epi8(grupo, _mm_set1_epi8('-')),
                                 _mm_cmpeq_epi8(grupo, _mm_set1_epi8('<')));
    achados |= (uint64_t)(unsigned)_mm_movemask_epi8(sinal) << inicios[g];
  }
  return (achados & ((1ull << n) - 1)) != 0;
#else
  return tem_adiante_simples(sentenca, n);
#endif
}

}  // namespace julgamento
