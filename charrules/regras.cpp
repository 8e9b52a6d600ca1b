#include "charrules/regras.h"

#include "charrules/estado.h"
#include "comum/maiuscula.h"

namespace {

const char *const mensagens[12] = {
    "Invalida, erro: %i-sentenca comencando com )|<& ",
    nullptr,
    "Invalida, erro: %i-ultimo caracter (|->& ",
    "Invalida, erro: %i-total de ( diferente de ) ",
    "Invalida, erro: %i-caracter depois de ( nao é fator",
    "Invalida, erro: %i-caracter depois de ) nao é '&|->fator<)",
    "Invalida, erro: %i-caracter depois de fator nao é )&|'<->",
    "Invalida, erro: %i-caracter depois de ' nao é ')&|-><->",
    "Invalida, erro: %i-caracter depois & nao é fator ou (",
    "Invalida, erro: %i-caracter depois | nao é fator ou (",
    "Invalida, erro: %i-caracter depois -> nao é fator ou (",
    "Invalida, erro: %i-caracter depois <-> nao é fator ou (",
};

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

// The class of each byte value, and the entries of regra for a character that
// is not the first and for the first; one object, so that one base reaches both.
struct Tabelas {
  unsigned char classe[256];
  signed char regra[2][CLASSES][CLASSES];
};
constexpr Tabelas faz_tabelas() {
  Tabelas t{};
  for (int b = 0; b < 256; b++) t.classe[b] = classe_do_byte(b);
  for (int primeiro = 0; primeiro < 2; primeiro++)
    for (unsigned c = 0; c < CLASSES; c++)
      for (unsigned p = 0; p < CLASSES; p++) t.regra[primeiro][c][p] = regra(primeiro, c, p);
  return t;
}
constexpr Tabelas tabelas = faz_tabelas();

inline unsigned classe(char c) { return tabelas.classe[(unsigned char)c]; }

// The counts, then the rules, for the character `tx_expressao` at index `i`
// of `sentenca` (see validaexp): one lookup by the classes of the character
// and of the next one, and a second look only where the entry asks for it.
inline int8_t julga(char tx_expressao, int16_t i, const char *sentenca) {
  unsigned c = classe(tx_expressao);
  // Counted without a branch: which class comes next is anyone's guess.
  paraberto = (int16_t)(paraberto + (c == ABRE));
  parfechado = (int16_t)(parfechado + (c == FECHA));
  // The next character is read only when this place holds one, and the ones
  // after it only while none before them is the NUL.
  unsigned prox = sentenca[i] != 0 ? classe(sentenca[i + 1]) : (unsigned)FORA;
  int8_t r = tabelas.regra[i == 0][c][prox];
  if (r < TOTAIS) return r;
  // The totals first: the last character of every sentence comes here.
  if (r == TOTAIS) return paraberto != parfechado ? 3 : 1;
  if (r == TOTAIS_OU_11) return paraberto != parfechado ? 3 : 11;
  if (r == DOIS_ADIANTE) return so(classe(sentenca[i + 2])) & FATOR_OU_ABRE ? 1 : 10;
  if (classe(sentenca[i + 2]) == FIM) return 11;  // TRES_ADIANTE
  return so(classe(sentenca[i + 3])) & FATOR_OU_ABRE ? 1 : 11;
}

// The whole sentence to upper case in place, then julga: once per sentence,
// out of the way of the path every other character takes, which calls nothing.
__attribute__((noinline)) int8_t dobra_e_julga(char tx_expressao, int16_t i, char *sentenca) {
  dobra_sentenca(sentenca);
  return julga(tx_expressao, i, sentenca);
}

}  // namespace

const char *mensagemerro(int codigo) {
  return codigo >= 0 && codigo < 12 ? mensagens[codigo] : nullptr;
}

int8_t validaexp(char tx_expressao, int16_t i, char *sentenca) {
  // The whole buffer is folded once per sentence: on its first character, or
  // when the buffer is not the one folded last. julga classes a letter alike
  // in either case, so the verdict never rests on that.
  static const char *dobrada = nullptr;
  if (i == 0 || sentenca != dobrada) {
    dobrada = sentenca;
    return dobra_e_julga(tx_expressao, i, sentenca);
  }
  return julga(tx_expressao, i, sentenca);
}

int16_t lugarerro(int codigo, int16_t i, int16_t tamanho) {
  int adiante;
  if (codigo == 0 || codigo == 2)
    adiante = 0;
  else if (codigo >= 4 && codigo <= 9)
    adiante = 1;
  else if (codigo == 10)
    adiante = 2;
  else if (codigo == 11)
    adiante = 3;
  else
    return -1;
  int lugar = i + adiante;
  return (int16_t)(lugar > tamanho ? tamanho : lugar);
}
