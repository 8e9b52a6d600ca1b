// The output operations of the text console: clear, move, formatted output at
// the cursor, upper-casing. They work on the screen model and, when standard
// output is written, on it too (see saida.h); they never read the keyboard, so
// code that only prints links them without any terminal input code.
//
// The screen is 80 columns by 25 rows, or the terminal's real size, addressed
// 1-based, column first.
#pragma once

#include "comum/maiuscula.h"  // upper-casing: maiuscula

// Whole screen blank; cursor at (1, 1).
void limpa_tela();

// Moves the cursor; a column outside 1..80 or a row outside 1..25 (or the
// terminal's real size, see below) is ignored.
void move_cursor(int coluna, int linha);

// The screen's size: the terminal's own (80x25 when the output is no terminal).
int linhas_da_tela();
int colunas_da_tela();

// printf-style output at the cursor. Conversions: %c, %i and %d, %s, %lf (and
// %f) with the usual flags, width ('*' too) and precision, and %%. The text
// has no length limit. Every byte is shown in its safe form (see largura.h):
// program texts are printable UTF-8 and '\n'. '\n' goes to column 1 of the next row; text wraps
// past the last column and scrolls below the last row. Output is gathered and reaches standard
// output at the latest before the next input wait.
void escreve(const char *formato, ...) __attribute__((format(printf, 1, 2)));

// The text that escreve(formato, ...) prints, put at `destino` (`tamanho`
// bytes, at least 1) and a NUL, cut to tamanho - 1 bytes when longer; for a
// text printed many times, made once. Returns the whole text's length.
int formata_texto(char *destino, int tamanho, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));

// The `n` bytes of `texto`, a program text with nothing to format, printed as
// escreve("%s", texto) prints them.
void escreve_pronto(const char *texto, int n);

// escreve_pronto of a string literal: every byte of the array but its NUL.
template <int N>
inline void escreve_literal(const char (&texto)[N]) {
  escreve_pronto(texto, N - 1);
}

// Gathering: from escreve_junta on, the texts of escreve, escreve_pronto and
// escreve_eco go to the screen together, as one text where they can (the
// same cells as one by one), when escreve_solta ends the gathering or another
// operation of this file (clear, move, escreve_texto) comes first; a wait for
// a key or for input and the line editor end it too. Meanwhile nothing else
// may put anything on the screen or read it.
void escreve_junta();
void escreve_solta();

// Bytes of input from a file or pipe shown where and as a terminal's echo
// would show them (saida_texto), in order with the program's texts.
void escreve_eco(const char *bytes, int n);

// Bytes that came from the input, shown in their safe form (see largura.h):
// printable UTF-8 as it is, control bytes in caret notation (tabs and line
// ends included: ^I, ^J), other bytes in `cat -v` notation.
void escreve_texto(const char *texto, int n);

// Columns that the first `n` bytes of `texto` take when escreve_texto shows
// them from the start of a row wide enough; for a mark under one of them.
int colunas_do_texto(const char *texto, int n);

// Bytes of the whole character at the start of texto[0..n) (n >= 1) as
// escreve_texto shows it: a letter with its accents, an emoji sequence, a
// flag, or one byte shown in notation.
int caracter_do_texto(const char *texto, int n);
