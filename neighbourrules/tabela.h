// The truth table of design B, drawn at screen positions.
#pragma once

constexpr int GRADE_LINHAS = 512, GRADE_COLUNAS = 9, LINHAS_POR_PAGINA = 20;

// Fills rows 0 to l - 1, columns 0 to c - 1 of `tabela` (c <= 9): column j is
// blocks of 2^(c-1-j) V then as many F.
void preenche_tabela(char tabela[GRADE_LINHAS][GRADE_COLUNAS]);

// Draws the table of fator_dist (c columns, l rows) on the cleared screen: the
// title at (1, 1), the factors in upper case on row 3 at columns 2, 4, 6, ...,
// the combinations from row 5 on under their letters. A table of more than 20
// rows is shown in pages of 20, each after a key; more than 9 factors get a
// notice at (1, 5) instead of rows. Empties fator_dist at the end.
void tabela_verdade(char *sentenca);
