// The text console that both checkers use: an 80x25 screen, addressed 1-based,
// column first, and the keyboard.
//
// Standard input and output may each be a terminal or not; the console adapts:
// - keyboard on a terminal: reads use the terminal's canonical mode (echo and
//   line editing); the key wait switches canonical mode and echo off for one key;
// - input from a file or pipe: each line read is shown at the cursor as the echo
//   would have shown it, and the key wait returns at once;
// - output not a terminal: a plain-text transcript of the screens (see saida.h).
#pragma once

// Results of the readers.
enum {
  LEITURA_FIM = 0,    // end of input: nothing was stored
  LEITURA_OK = 1,     // a word or line of at most 59 characters was stored
  LEITURA_LONGA = 2,  // the word or line had more: its first 59 characters were
                      // stored, the rest of it was discarded
};

enum { SENTENCA_MAXIMO = 59 };  // characters a 60-byte buffer holds besides its NUL

// Sets up the console for the process: detects what standard input and output
// are, saves the terminal settings once, installs the signal handling that gives
// the terminal back on every way out. Call once, before any other operation.
void console_inicia();

// Writes what is pending (and the last screen of a transcript) and gives the
// terminal back as it was found. Safe to call more than once.
void console_termina();

// Whole screen blank; cursor at (1, 1).
void limpa_tela();

// Moves the cursor; a column outside 1..80 or a row outside 1..25 is ignored.
void move_cursor(int coluna, int linha);

// printf-style output at the cursor (%c, %i, %lf, %2.0lf and plain text).
// '\n' goes to column 1 of the next row; text wraps past column 80 and scrolls
// below row 25. Output is gathered and reaches the screen at the latest before
// the next input wait.
void escreve(const char *formato, ...) __attribute__((format(printf, 1, 2)));

// Skips blanks, tabs and line ends, then stores the following run of other
// characters and a NUL into `destino` (60 bytes). The character ending the word
// and everything after it stay pending. A NUL byte read is stored as DEL (127).
int le_palavra(char *destino);

// Stores the next line, without its line end, and a NUL into `destino` (60
// bytes). A last line without a line end is still a line. A NUL byte read is
// stored as DEL (127).
int le_linha(char *destino);

// Waits for one key press without echo and without Enter; a key that sends
// several bytes (escape sequences, UTF-8 letters) counts once. Text pending from
// a word read stays pending. Returns 1, or 0 when the keyboard is gone. When
// standard input is not a terminal it returns 1 at once and consumes nothing.
int espera_tecla();

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
char maiuscula(char c);
