// The truth table of the factors in `vetfatores`, printed as lines of text.
#pragma once

#include <stdint.h>

#include "comum/opcoes.h"
#include "comum/sentenca.h"

// The grid holds a table of up to TABELA_FATORES factors: one row per
// combination, one column per factor (more columns than a sentence has letters).
enum {
  TABELA_FATORES = 10,
  TABELA_LINHAS = 1 << TABELA_FATORES,
  TABELA_COLUNAS = SENTENCA_BYTES,
};

// Fills rows 0 to 2^itens - 1 and columns 0 to itens - 1 of `vetpossib`
// (0 <= itens <= TABELA_FATORES): cell [r][x] is 'V' when r / 2^x is even and 'F'
// when it is odd. Returns the number of rows, 2^itens.
int16_t montatabela(char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int16_t itens);

// Prints the title of the running program, the header of factor letters and one
// line per combination, first-listed factor changing slowest. With more than
// TABELA_FATORES factors the rows do not fit the grid: a notice stands in their
// place. Returns 1.
int8_t exibetabela();

// exibetabela with the sentence's own column. `sentenca` is the accepted
// sentence as the rules left it (upper case). When it reads as a formula
// (see leituraexp), the header is the factor letters, a blank and the sentence,
// and each row the combination, a blank and the sentence's value, V or F. When
// it does not, header and rows are those of exibetabela, followed by a line
// break and "Sem resultado: valida pelas regras, mas nao forma uma expressao".
// With more than TABELA_FATORES factors it prints exactly what exibetabela
// prints. Returns 1.
int8_t exibetabela_resultado(const char *sentenca);

// exibetabela with what `opcoes` asks for, for the accepted `sentenca`:
// - resultado (-r): the column of exibetabela_resultado;
// - subformulas (-s, with resultado): right under the header a row holding a
//   "^" under the main connective (under the factor when the sentence is one
//   factor), and in each row, under the sentence, the value of each
//   connective's subformula at that connective's place, blanks elsewhere;
// - classifica (-c): after the last row, the verdict line (see linha_veredito);
// - without a reading, the notice after the rows instead, and with posicao
//   (-p) the sentence again with a caret where its reading fails.
// With more than TABELA_FATORES factors it prints what exibetabela prints. Returns 1.
int8_t exibetabela_opcoes(const char *sentenca, const Opcoes *opcoes);
