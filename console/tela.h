// Model of the text screen: what each cell holds and where the cursor is.
// A row that holds only single-byte characters is kept as a run of bytes, one
// per cell, so that text goes in and out of it by copying runs.
// Pure: it touches no terminal. The console keeps it in step with what it
// writes and uses it for the bounds of cursor moves, for drawing the terminal
// from it (only what changed), for the plain-text transcript when standard
// output is not a terminal, and for drawing the screen again after a resize.
//
// The size is set at start and after every resize (80x25 when nothing else is
// known), up to TELA_MAX_LINHAS by TELA_MAX_COLUNAS. Rows scroll by index:
// scrolling never moves the cells of the other rows. The fast paths over rows
// of single bytes are in tela_rapida.h; a scripted run's screen is kept as the
// text put on it (tela_diario.h) until something reads or changes its rows.
#pragma once

#include <stdint.h>

enum {
  TELA_LINHAS = 25,  // the size the programs are made for, and the transcript's
  TELA_COLUNAS = 80,
  TELA_MAX_LINHAS = 256,
  TELA_MAX_COLUNAS = 512,
  CELULA_BYTES = 10,  // a character and the combining marks that fit with it
  TELA_LINHA_BYTES = TELA_MAX_COLUNAS * CELULA_BYTES,  // room for one row's text
};

enum { CELULA_SIMPLES = 0, CELULA_LARGA = 1, CELULA_METADE = 2 };

// One cell. A cell never written (or cleared) has no bytes; a blank written
// is the character ' ', which the terminal is sent too. A character two cells wide stands in a
// CELULA_LARGA cell followed by a CELULA_METADE cell that holds nothing.
struct Celula {
  char bytes[CELULA_BYTES];
  unsigned char tamanho;
  unsigned char tipo;
};

// Sets the size (clamped to 1..TELA_MAX_*) and blanks every cell.
void tela_dimensiona(int linhas, int colunas);
int tela_altura();
int tela_largura();

// Blanks every cell, puts the cursor at the top left corner, starts a new record.
void tela_limpa();

// While there is a transcript (transcricao.h): the rows from the top down to
// the last one that shows something go onto it, each as tela_texto_linha
// gives it and a line end, and the screen is cleared as tela_limpa clears it,
// in one pass. When the transcript is written out meanwhile, the rows already
// on it have left the screen as if scrolled off.
void tela_transcreve_e_limpa();

// Moves the cursor to 1-based (coluna, linha). Returns 0 and leaves the cursor
// where it was when the position lies outside the screen, 1 otherwise.
int tela_move(int coluna, int linha);

// Puts text at the cursor. A row filled to its last column wraps only when the
// next character comes; below the last row the screen scrolls, and the row
// leaving the top is handed to the scroll callback first.
void tela_texto_simples(const char *texto, int n);  // printable ASCII bytes only
// Printable ASCII and line ends from texto[0..n), up to the first other byte;
// returns how many bytes it took.
int tela_texto_ascii(const char *texto, int n);
// tela_texto_ascii, the letters U+00C0 to U+00FF (two bytes, one cell each,
// as tela_caracter puts them) taken too.
int tela_texto_letras(const char *texto, int n);
// One character of `n` bytes, `largura` cells wide: 1 or 2 (a wide character
// that does not fit the rest of the row goes to the next one), or 0 (a
// combining mark joins the cell before the cursor).
void tela_caracter(const char *bytes, int n, int largura);
void tela_nova_linha();  // column 1 of the next row
void tela_tabulacao();   // to the next tab stop (every 8 columns), never past the last column

// Puts the cursor at 0-based (linha, coluna) as the text put there left it;
// `coluna` may be tela_largura() (wrap pending) after text that filled the row.
void tela_poe_cursor(int linha, int coluna);

// Called with the model still intact just before the top row scrolls off.
// While there is a transcript (transcricao.h), that row then also goes there,
// as tela_texto_linha gives it and a line end.
typedef void (*tela_rolagem_fn)();
void tela_ao_rolar(tela_rolagem_fn fn);
long tela_roladas();  // rows scrolled off since start

// Reading back. Rows and columns here are 0-based.
void tela_celula(int linha, int coluna, Celula *destino);
// 1 when the cell at (linha, coluna) shows the same as `outra`.
int tela_celula_igual(int linha, int coluna, const Celula *outra);
// Row `linha` as bytes with trailing blanks removed; returns its length.
// `destino` must hold TELA_LINHA_BYTES bytes; those past the length returned
// may be overwritten.
int tela_texto_linha(int linha, char *destino);
// Rows *linha, *linha + 1, ... up to `ate` (exclusive), each as tela_texto_linha
// gives it and a line end, one after the other at `destino`, while `espaco`
// bytes leave room for one more (TELA_LINHA_BYTES + 1); *linha ends at the
// first row not put. Returns the bytes put.
int tela_texto_linhas(int *linha, int ate, char *destino, int espaco);
// Number of rows from the top down to the last row holding a non-blank.
int tela_linhas_usadas();
// 1 when a character was put on the screen since the last clear.
int tela_escrita();
// Cursor: column (tela_largura() means "past the last column, wrap pending") and row.
int tela_coluna();
int tela_linha();

// Whether changed cells are marked at all (only what is drawn from the model
// needs them; on by default).
void tela_marca_sujas(int marcar);

// Cells changed since the row was last marked clean: columns [*de, *ate).
// Returns 0 when none changed.
int tela_suja(int linha, int *de, int *ate);
void tela_marca_limpa(int linha);
void tela_marca_toda_suja();

// The record of the current screen (tela_registro.cpp): what was put on it
// since the last clear, so that it can be put again at another size. Kept only
// when tela_guarda_registro(1) asked for it (a terminal can be resized; a
// transcript cannot). Recording can be paused, for text that is being edited
// and is put once more, recorded, when it is final.
void tela_guarda_registro(int guardar);
void tela_pausa_registro(int pausado);

// Sets the size and puts the record of the current screen again at it. A move
// that falls outside the new size hides what follows it up to the next move.
// The scroll callback is not called meanwhile. When the record did not fit its
// storage, the cells that fit the new size are kept instead.
void tela_redimensiona(int linhas, int colunas);
