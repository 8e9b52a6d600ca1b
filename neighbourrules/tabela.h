// The truth table of design B, drawn at screen positions.
#pragma once

#include "comum/leitura.h"

// The grid holds a table of up to GRADE_COLUNAS factors, one row per combination.
constexpr int GRADE_COLUNAS = 9, GRADE_LINHAS = 1 << GRADE_COLUNAS;

// Rows of combinations a page holds on a screen of `linhas` rows: rows 5 to
// linhas - 1 (20 on 25 rows, 19 on 24), the last row being the page's notice.
int linhas_por_pagina(int linhas);

// Fills rows 0 to l - 1, columns 0 to c - 1 of `tabela` (c <= GRADE_COLUNAS):
// column j is blocks of 2^(c-1-j) V then as many F.
void preenche_tabela(char tabela[GRADE_LINHAS][GRADE_COLUNAS]);

// Draws combinations primeira to primeira + quantas - 1 of `tabela` (c
// columns) on screen rows 5 on: the cell of factor j at column 2j + 2 and, with
// `leitura`, the sentence's value at column 2c + 3. Leaves the cursor after the
// last value drawn and `i` at the row after the last.
// desenha_por_celula: a cursor move and a character per cell, column by
// column, then the values; a move that falls outside the screen is ignored,
// and the values are left out when their column lies past the screen's last.
// desenha_combinacoes: the same screen where every row fits it, the rows
// written as one text from column 1 of row 5, line breaks between them, the
// blanks before and between their values written too; otherwise
// desenha_por_celula.
void desenha_por_celula(char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira, int quantas,
                        const Leitura *leitura);
void desenha_combinacoes(char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira, int quantas,
                         const Leitura *leitura);

// Called between two pages of a long table, once the page is drawn: shows it
// to the user (waits for a key). Returns 0 to stop the table there, 1 to go on
// to the next page, PAGINA_DE_NOVO when the screen changed size meanwhile: the
// page is then drawn again at the new size.
typedef int (*vira_pagina_fn)();
enum { PAGINA_DE_NOVO = 2 };

// Draws the table of fator_dist (c columns, l rows) on the cleared screen: the
// title at (1, 1), the factors in upper case on row 3 at columns 2, 4, 6, ...,
// the combinations from row 5 on under their letters. A table of more rows
// than a page of the screen holds (see linhas_por_pagina) is drawn in pages,
// each with "Pressione uma tecla para continuar" on the screen's last row and
// `vira_pagina` called after it, but the last. The screen's height is read
// for each page; after PAGINA_DE_NOVO the page is drawn again from its first
// combination, holding as many as fit then, and the pages that follow go on
// from the first combination not yet shown. More than GRADE_COLUNAS factors
// get a notice at (1, 5) instead of rows. Empties fator_dist at the end,
// however it ends. Returns 1, or 0 when `vira_pagina` stopped it.
// With `coluna_resultado` 1 (-r) and at most GRADE_COLUNAS factors, every page
// also shows `sentenca` on row 3 from column 2c + 3 and, on each combination's
// row in that column, the sentence's value, V or F; a sentence that does not
// read as a formula (see leitura_sentenca) gets "Sem resultado: valida pelas
// regras, mas nao forma uma expressao" there instead, and no values. The
// cursor is then left after the last value drawn.
// `coluna_resultado` is a set of TABELA_* bits: TABELA_RESULTADO (-r) the
// column above; TABELA_SUBFORMULAS (-s) the same sentence, a "^" on row 4
// under its main connective and, on each row, the value of every connective's
// subformula in that connective's column; TABELA_VEREDITO (-c) the verdict
// line (see linha_veredito) on the last page's last row, or the notice there
// when the sentence has no reading and no column shows it.
// On a screen narrower than the sentence's row, the sentence is cut at whole
// characters and ends in "..." in the last column (only cut when the row holds
// no character and the "..." both); the caret and the values stand only under
// the characters shown, so no row wraps onto the next.
int tabela_verdade(char *sentenca, int coluna_resultado, vira_pagina_fn vira_pagina);

// With `ligada` 1 (the default), a page whose title, factors, rows and last
// row all fit the screen goes out as one text (see desenha_combinacoes); 0
// writes each part at its place, for the test that holds both ways to the
// same screens.
void tabela_pagina_rapida(int ligada);

// The bits of tabela_verdade's `coluna_resultado`. TABELA_ESPERA_NO_FIM: the
// last page (or the notice for too many factors) is shown through
// `vira_pagina` too, and drawn again at the new size after PAGINA_DE_NOVO; 1
// from it ends the table.
enum {
  TABELA_RESULTADO = 1,
  TABELA_SUBFORMULAS = 2,
  TABELA_VEREDITO = 4,
  TABELA_ESPERA_NO_FIM = 8
};
