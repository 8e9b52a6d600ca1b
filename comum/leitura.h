// The reading of a sentence as a formula of propositional logic, shared by both
// designs: each design turns its sentence into symbols (its own tokenizer, beside
// its rules); this parses the symbols once into a postfix program and evaluates
// that program for one combination of the factors at a time.
//
// Precedence, tightest first: negation (written after what it negates: a
// factor, a parenthesised part or another negation), and, or, implies,
// equivalent. Implies groups to the right (a>b>c is a>(b>c)); and, or and
// equivalent group to the left.
//
// No memory is allocated: everything fits arrays sized by the sentence buffer.
#pragma once

#include <stdint.h>

#include "comum/sentenca.h"

// Kinds of symbol.
enum {
  PECA_FIM = 0,   // end of the sentence
  PECA_FATOR,     // a factor; `fator` tells which
  PECA_NEGA,      // negation, after what it negates
  PECA_E,         // and
  PECA_OU,        // or
  PECA_IMPLICA,   // implies
  PECA_EQUIVALE,  // equivalent
  PECA_ABRE,      // "("
  PECA_FECHA,     // ")"
};

struct Simbolo {
  int8_t peca;   // PECA_*
  int8_t fator;  // PECA_FATOR: the factor's index in the sentence's factor list
  int8_t lugar;  // the symbol's first byte in the sentence; PECA_FIM: the sentence's length
};

// A sentence of at most SENTENCA_MAXIMO characters gives at most that many
// symbols, and the end.
enum { LEITURA_SIMBOLOS = SENTENCA_BYTES };

// The postfix program of a sentence: a factor pushes its value; PECA_NEGA
// replaces the value on top; the four connectives replace the two values on
// top by one. Parentheses leave no instruction.
// Each instruction keeps the `lugar` of the symbol it stands for.
struct Leitura {
  int16_t tamanho;  // instructions in use; 0 when the sentence has no reading
  int16_t falha;    // no reading: the byte of the sentence where it fails; -1 when it reads
  Simbolo instrucoes[LEITURA_SIMBOLOS];
};

// Parses `simbolos`, which ends with PECA_FIM within LEITURA_SIMBOLOS entries
// (the entry at LEITURA_SIMBOLOS - 1 is taken as the end whatever it holds).
// Returns 1 and fills `leitura` when the symbols form exactly one formula;
// otherwise returns 0 and leaves `leitura` with tamanho 0 (no factor at all,
// a connective without an operand, parentheses that do not match, symbols left
// after the formula) and `falha` the `lugar` of the first symbol that cannot
// stand where it is (the end's when the sentence ends too early).
int le_formula(const Simbolo *simbolos, Leitura *leitura);

// The value of a reading filled by le_formula for one combination: `valores[k]`
// is 'V' or 'F', the letter of factor k; it must hold an entry for every factor
// index the reading uses. Returns 'V' or 'F'. A reading of tamanho 0 gives 'F'.
char avalia_formula(const Leitura *leitura, const char *valores);
