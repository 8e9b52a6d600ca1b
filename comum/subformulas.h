// The subformulas of a sentence's reading: what each connective builds, where
// it stands in the sentence, and its value for one combination of the factors.
#pragma once

#include <stdint.h>

#include "comum/leitura.h"

// The subformulas of a reading, in the order the reading builds them: one per
// connective occurrence, negations included; a reading that is one factor has
// one, that factor. The last is always the whole sentence. Per instruction of
// the reading: its operands and its text in the sentence.
struct Subformulas {
  int16_t quantas;                     // subformulas (columns)
  int8_t instrucao[LEITURA_SIMBOLOS];  // the instruction that builds subformula c
  int8_t esquerda[LEITURA_SIMBOLOS];   // per instruction: its (first) operand, -1 for a factor
  int8_t direita[LEITURA_SIMBOLOS];    // per instruction: its second operand, -1 if none
  int8_t inicio[LEITURA_SIMBOLOS];     // per instruction: its text is the bytes inicio to
  int8_t fim[LEITURA_SIMBOLOS];        // fim - 1, with every pair of parentheses around just it
};

// Fills `s` from `leitura` (tamanho > 0), the reading of `sentenca`.
void monta_subformulas(const Leitura *leitura, const char *sentenca, Subformulas *s);

// The place in the sentence of the main connective (the `lugar` of the last
// instruction), or of the factor when the whole sentence is one factor.
int lugar_principal(const Leitura *leitura);

// The value of each subformula for one combination: `valores[k]` is 'V' or 'F',
// the letter of factor k; `saida[c]` gets the value of subformula c, 'V' or 'F'.
void avalia_subformulas(const Leitura *leitura, const Subformulas *s, const char *valores,
                        char *saida);

// The row under the sentence for one combination: at the place of each
// subformula's connective (its factor for a lone factor) its value, blanks
// elsewhere, no trailing blank, and a NUL; `linha` holds SENTENCA_BYTES bytes.
// Returns its length.
int linha_subformulas(const Leitura *leitura, const Subformulas *s, const char *valores,
                      char *linha);
