// Output to standard output, kept in step with the screen model.
//
// Three destinations:
//  - SAIDA_TERMINAL: control sequences and text for an 80x25 terminal;
//  - SAIDA_TEXTO: a plain UTF-8 transcript of the screens, one line per row with
//    trailing blanks removed: rows that scroll off the top as they leave, the used
//    rows and a form-feed line at each clear of a written screen, the used rows
//    at the end;
//  - SAIDA_MODELO: nothing is written; only the model changes (for tests).
// Output is gathered in a buffer and written by saida_descarrega, or when the
// buffer fills, so a screen update costs a handful of writes.
#pragma once

enum { SAIDA_TERMINAL, SAIDA_TEXTO, SAIDA_MODELO };

// Chooses the destination and blanks the model. `ao_falhar` is called (and is
// expected not to return) when standard output refuses a write; it may be null.
void saida_inicia(int destino, void (*ao_falhar)(int erro));
int saida_destino();

void saida_limpa();                       // clear screen, cursor to (1, 1)
void saida_move(int coluna, int linha);   // 1-based; ignored off the screen
void saida_texto(const char *texto, int tamanho);

// Shows bytes read from the keyboard the way a terminal's echo shows them:
// control bytes (0 to 31 and 127) in caret notation (^I, ^[, ^?), '\n' as a
// line break, other bytes as they are. The model always takes them; the
// terminal gets them only when `para_terminal` is set (nothing else echoed them).
// With `tab_avanca` a tab moves to the next tab stop instead, as a terminal's
// own echo does.
void saida_eco(const char *texto, int tamanho, int para_terminal, int tab_avanca);

void saida_descarrega();  // writes what is gathered
void saida_repinta();     // terminal: draws the whole model again, cursor included
void saida_final();       // transcript: the last screen; then writes what is gathered
