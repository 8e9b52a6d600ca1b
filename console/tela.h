// Model of the 80x25 text screen: what each cell holds and where the cursor is.
// Pure: it touches no terminal. The console keeps it in step with what it writes,
// uses it for the bounds of cursor moves, for repainting after a resume and for
// the plain-text transcript when standard output is not a terminal.
#pragma once

enum { TELA_COLUNAS = 80, TELA_LINHAS = 25 };

// Called with a row (0-based) that is about to scroll off the top, or that is
// being dumped; `texto` holds the row's bytes with trailing blanks removed.
typedef void (*tela_linha_fn)(const char *texto, int tamanho);

// Blanks every cell and puts the cursor at the top left corner.
void tela_limpa();

// Moves the cursor to 1-based (coluna, linha). Returns 0 and leaves the cursor
// where it was when the position lies outside the screen, 1 otherwise.
int tela_move(int coluna, int linha);

// Puts one byte of UTF-8 text at the cursor. A lead byte (or ASCII) takes one
// cell; continuation bytes join the cell of the character they continue. A row
// filled to column 80 wraps only when the next character comes; below row 25 the
// screen scrolls, and the row leaving the top is handed to the scroll callback.
// '\n' moves to column 1 of the next row. Other control bytes are not expected.
void tela_poe(unsigned char byte);

// Sets the function that receives each row scrolled off the top (may be null).
void tela_ao_rolar(tela_linha_fn fn);

// Row `linha` (0-based) as bytes with trailing blanks removed; returns its length.
// `destino` must hold TELA_COLUNAS * 4 bytes.
int tela_texto_linha(int linha, char *destino);

// Bytes of the cell at 0-based (linha, coluna) into `destino` (4 bytes); returns
// their number, 0 for a blank cell.
int tela_celula(int linha, int coluna, char *destino);

// Number of rows from the top down to the last row holding a non-blank.
int tela_linhas_usadas();

// 1 when a character was put on the screen since the last clear.
int tela_escrita();

// Cursor: 0-based column (80 means "past the last column, wrap pending") and row.
int tela_coluna();
int tela_linha();
