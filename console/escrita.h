// The output operations of the text console: clear, move, formatted output at
// the cursor, upper-casing. They work on the screen model and, when standard
// output is written, on it too (see saida.h); they never read the keyboard, so
// code that only prints links them without any terminal input code.
//
// The screen is 80 columns by 25 rows, addressed 1-based, column first.
#pragma once

// Whole screen blank; cursor at (1, 1).
void limpa_tela();

// Moves the cursor; a column outside 1..80 or a row outside 1..25 is ignored.
void move_cursor(int coluna, int linha);

// printf-style output at the cursor. Conversions: %c, %i and %d, %s, %lf (and
// %f) with the usual flags, width and precision, and %%. The text has no length
// limit. '\n' goes to column 1 of the next row; text wraps past the last column
// and scrolls below the last row. Output is gathered and reaches standard
// output at the latest before the next input wait.
void escreve(const char *formato, ...) __attribute__((format(printf, 1, 2)));

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
char maiuscula(char c);
