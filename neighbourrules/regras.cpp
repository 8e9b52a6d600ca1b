#include "neighbourrules/regras.h"

#include <string.h>

#include "neighbourrules/estado.h"
#include "neighbourrules/regras_rapidas.h"

namespace {

// What each byte may do in a sentence, in a table made when the program is
// compiled: the roles it has (a bit each; every byte, NUL too, has QUALQUER),
// in `exige` the roles the byte after it must have one of, and in `saldo` what
// it adds to the count of "(" less ")". NUL and every byte no rule names have
// no other role, and anything may follow them.
enum : unsigned char {
  COMECA = 1,       // may begin a sentence, and follow "(&|>=": "(" and the letters
  TERMINA = 2,      // may end a sentence: ")", "!" and the letters
  SEGUE_TERMO = 4,  // may follow a TERMINA: ")&|!>="
  QUALQUER = 8,     // any byte
};

struct Papeis {
  unsigned char de[256], exige[256];
  signed char saldo[256];
  constexpr Papeis() : de{}, exige{}, saldo{} {
    for (int b = 0; b < 256; b++) de[b] = QUALQUER;
    for (char ch = 'a'; ch <= 'z'; ch++) de[(unsigned char)ch] |= COMECA | TERMINA;
    marca(de, "(", COMECA);
    marca(de, ")!", TERMINA);
    marca(de, ")&|!>=", SEGUE_TERMO);
    // A character that ends a term is checked as one, even where it also links.
    for (int b = 0; b < 256; b++) exige[b] = de[b] & TERMINA ? SEGUE_TERMO : QUALQUER;
    for (const char *p = "(&|>="; *p != 0; p++)
      if (exige[(unsigned char)*p] == QUALQUER) exige[(unsigned char)*p] = COMECA;
    saldo[(unsigned char)'('] = 1;
    saldo[(unsigned char)')'] = -1;
  }
  static constexpr void marca(unsigned char *tabela, const char *lista, unsigned char papel) {
    for (; *lista != 0; lista++) tabela[(unsigned char)*lista] |= papel;
  }
};
constexpr Papeis papeis;

// 1 when `ch` has one of the roles of `papel`.
inline int tem(char ch, unsigned char papel) { return (papeis.de[(unsigned char)ch] & papel) != 0; }

}  // namespace

int16_t valida_sentenca(const char *sentenca) {
  Parada parada;
  return examina_sentenca(sentenca, &parada);
}

int16_t examina_sentenca(const char *sentenca, Parada *parada) {
  tam_sentenca = (int16_t)strlen(sentenca);
  int n = tam_sentenca;
  Exame exame = n >= EXAME_BLOCOS_MINIMO && n <= EXAME_BLOCOS_MAXIMO
                    ? examina_em_blocos(sentenca, n)
                    : examina_por_caracter(sentenca, n);
  *parada = exame.parada;
  i = (int16_t)exame.indice;
  return exame.valida;
}

Exame examina_por_caracter(const char *sentenca, int n) {
  Exame exame = {0, {PARADA_NENHUMA, -1}, 0};
  // The rules in the order of the scan: the first character, then each
  // character and the one after it, then the last. The index is left where
  // the scan stopped, or at n. The totals of "(" and ")" are equal when their
  // difference is 0.
  int16_t continua = 0;
  int k = 0, parenteses = 0;
  if (n > 0 && !tem(sentenca[0], COMECA)) {
    exame.parada = {PARADA_PRIMEIRO, 0};
  } else if (n > 0) {
    continua = 1;
    for (; k < n - 1; k++) {
      auto ch = (unsigned char)sentenca[k];
      parenteses += papeis.saldo[ch];
      if (!tem(sentenca[k + 1], papeis.exige[ch])) {
        continua = 0;
        exame.parada = {PARADA_VIZINHO, (int16_t)(k + 1)};
        break;
      }
    }
    if (continua) {
      parenteses += papeis.saldo[(unsigned char)sentenca[k]];
      if (n > 1 && !tem(sentenca[k], TERMINA)) {
        continua = 0;
        exame.parada = {PARADA_ULTIMO, (int16_t)k};
      } else {
        k = n;
      }
    }
  }
  exame.indice = k;
  exame.valida = continua != 0 && parenteses == 0 ? 1 : 0;
  return exame;
}
