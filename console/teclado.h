// The keyboard side of the text console, and the console's start and end.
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
  LEITURA_OK = 1,     // a whole word or line was stored
  LEITURA_LONGA = 2,  // the word or line did not fit: its first `tamanho` - 1
                      // characters were stored, the rest of it was discarded
};

// The program's name in the console's messages: the last component of `argv0`
// (the program's argv[0]; null leaves the name as it is). Called before
// console_inicia; it keeps a copy in the safe form of shown text (see largura.h).
void console_nome_programa(const char *argv0);

// The name console_nome_programa kept, for messages written outside the
// console (the filter's); "" before it is called.
const char *console_programa();

// Sets up the console for a session: detects what standard input and output
// are, saves the terminal settings, installs the signal handling that gives
// the terminal back on every way out. Call before any other operation; a call
// while a session runs does nothing, a call after console_termina starts a new
// session from nothing (the same process may run several, one after another).
void console_inicia();

// Writes what is pending (and the last screen of a transcript) and gives the
// terminal back as it was found. Safe to call more than once.
void console_termina();

// Skips blanks, tabs and line ends, then stores the following run of other
// characters and a NUL into `destino`, which holds `tamanho` bytes (at least 1).
// The character ending the word and everything after it stay pending. A NUL
// byte read is stored as DEL (127).
int le_palavra(char *destino, int tamanho);

// Stores the next line, without its line end, and a NUL into `destino`, which
// holds `tamanho` bytes (at least 1). A last line without a line end is still a
// line. A NUL byte read is stored as DEL (127).
int le_linha(char *destino, int tamanho);

// Waits for one key press without echo and without Enter; a key that sends
// several bytes (escape sequences, UTF-8 letters) counts once. A paste (marked
// by the terminal, or bytes of one read holding more than one key and a line
// end) is no key: it stays for the readers. Text pending from
// a word read stays pending. Returns 1, or 0 when the keyboard is gone. When
// standard input is not a terminal it returns 1 at once and consumes nothing.
int espera_tecla();

// The same wait, but it also ends, taking no key, when the screen was put again
// at a new size meanwhile (a resize of the terminal): then it returns
// TECLA_TAMANHO_NOVO, so that the caller can draw what it shows at that size.
enum { TECLA_TAMANHO_NOVO = 2 };
int espera_tecla_ou_tamanho();
