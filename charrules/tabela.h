// The truth table of the factors in `vetfatores`, printed as lines of text.
#pragma once

#include <stdint.h>

enum { TABELA_LINHAS = 1024, TABELA_COLUNAS = 60, TABELA_FATORES = 10 };

// Fills rows 0 to 2^n - 1 and columns 0 to n - 1 of `vetpossib` (n <= 10):
// cell [r][x] is 'V' when r / 2^x is even and 'F' when it is odd.
void montatabela(char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int16_t itens);

// Prints the title of the running program, the header of factor letters and one
// line per combination, first-listed factor changing slowest. With more than 10
// factors the rows do not fit the grid: a notice stands in their place.
// Returns 1.
int8_t exibetabela();
