#include "charrules/regras.h"

#include <string.h>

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

// The symbols the rules name, one bit each; a list of them is the mask of its
// bits, made when the program is compiled.
constexpr char simbolos[] = "()'&|-<>";

constexpr unsigned bit(char c) {
  for (unsigned k = 0; simbolos[k] != 0; k++)
    if (simbolos[k] == c) return 1u << k;
  return 0;
}

constexpr unsigned mascara(const char *lista) {
  unsigned m = 0;
  for (; *lista != 0; lista++) m |= bit(*lista);
  return m;
}

constexpr unsigned NAO_COMECA = mascara(")|<->&"), NAO_TERMINA = mascara("(|->&"),
                   APOS_FECHA = mascara("'&|-<)"), APOS_APOSTROFO = mascara("')&|-<"),
                   APOS_FATOR = mascara(")&|'-<>");

// The bit of each byte value that is a symbol, 0 for every other byte (NUL
// included): looked up instead of compared symbol by symbol.
struct BitsDosSimbolos {
  unsigned char de[256];
};
constexpr BitsDosSimbolos faz_bits() {
  BitsDosSimbolos b{};
  for (int c = 1; c < 256; c++) b.de[c] = (unsigned char)bit((char)c);
  return b;
}
constexpr BitsDosSimbolos bits_dos_simbolos = faz_bits();

// 1 when `c` is one of the symbols of `lista` (a mask); NUL is none of them.
inline int umde(char c, unsigned lista) {
  return (bits_dos_simbolos.de[(unsigned char)c] & lista) != 0;
}

// The counts, then the rules, for the character `tx_expressao` at index `i`
// of `sentenca` (see validaexp).
inline int8_t julga(char tx_expressao, int16_t i, const char *sentenca) {
  char c = maiuscula(tx_expressao);

  // The characters after it, read up to the sentence's NUL and never past it:
  // a position at or past the end holds no character, and 0 matches no rule's
  // list. The next one is read for every character (it is the NUL when this
  // one is the last); the two after it only by the rules that look there.
  auto adiante = [&](int k) {
    for (int j = 0; j < k; j++)
      if (sentenca[i + j] == 0) return (char)0;
    return maiuscula(sentenca[i + k]);
  };
  int existe = sentenca[i] != 0;
  char proximo = existe ? maiuscula(sentenca[i + 1]) : 0;

  if (c == '(') paraberto++;
  if (c == ')') parfechado++;

  if (i == 0 && umde(c, NAO_COMECA)) return 0;
  int16_t primultimo = existe && proximo == 0;
  if (primultimo) {
    if (umde(c, NAO_TERMINA)) return 2;
    if (paraberto != parfechado) return 3;
  }

  int16_t ehfatorprox = ehfator(proximo);
  int16_t validado;
  switch (c) {
    case '(':
      if (!ehfatorprox) return 4;
      break;
    case ')':
      validado = primultimo || umde(proximo, APOS_FECHA);
      if (!validado) return 5;
      break;
    case '\'':
      validado = primultimo || umde(proximo, APOS_APOSTROFO);
      if (!validado) return 7;
      break;
    case '&':
      if (!ehfatorprox && proximo != '(') return 8;
      break;
    case '|':
      if (!ehfatorprox && proximo != '(') return 9;
      break;
    case '-': {
      char dois = adiante(2);
      if (!ehfator(dois) && dois != '(') return 10;
      break;
    }
    case '<': {
      char tres = adiante(3);
      if (!ehfator(tres) && tres != '(') return 11;
      break;
    }
    default:
      if (ehfator(c)) {
        validado = primultimo || umde(proximo, APOS_FATOR);
        if (!validado) return 6;
      }
      break;
  }
  return 1;
}

// The whole sentence to upper case in place, then julga: once per sentence,
// out of the way of the path every other character takes, which calls nothing.
__attribute__((noinline)) int8_t dobra_e_julga(char tx_expressao, int16_t i, char *sentenca) {
  maiusculas(sentenca, (int)strlen(sentenca));
  return julga(tx_expressao, i, sentenca);
}

}  // namespace

const char *mensagemerro(int codigo) {
  return codigo >= 0 && codigo < 12 ? mensagens[codigo] : nullptr;
}

int8_t validaexp(char tx_expressao, int16_t i, char *sentenca) {
  // The whole buffer is folded once per sentence: on its first character, or
  // when the buffer is not the one folded last. The characters julga reads
  // are folded as they are read, so the verdict never rests on that.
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
