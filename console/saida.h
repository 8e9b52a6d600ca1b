// Output to standard output, kept in step with the screen model.
//
// Three destinations:
//  - SAIDA_TERMINAL: the terminal is drawn from the model: at each update only
//    the cells that differ from what the terminal shows are written, with the
//    cheapest cursor moves; rows that scroll off the model scroll off the
//    terminal, so its scrollback holds them;
//  - SAIDA_TEXTO: a plain UTF-8 transcript of the screens, one line per row with
//    trailing blanks removed: rows that scroll off the top as they leave, the used
//    rows and a form-feed line at each clear of a written screen, the used rows
//    at the end;
//  - SAIDA_MODELO: nothing is written; only the model changes (for tests).
// Output is gathered in a buffer and written by saida_descarrega (one write per
// screen update), or when the buffer fills.
#pragma once

enum { SAIDA_TERMINAL, SAIDA_TEXTO, SAIDA_MODELO };

// Chooses the destination and blanks the model at 80x25. `ao_falhar` is called
// (and must not return) when the output refuses a write, with the error
// number; it may be null.
void saida_inicia(int destino, void (*ao_falhar)(int erro));

// A terminal of `linhas` x `colunas` (the model is blanked at that size);
// `linha_com_cr` says it needs "\r\n" to start a row (its output processing
// does not turn "\n" into it).
void saida_terminal(int linhas, int colunas, int linha_com_cr);
int saida_destino();

// How gathered bytes reach standard output: writes all of them, and returns
// their number, or minus the error number. The default is the platform's
// terminal_escreve_tudo (it waits while the output would block).
typedef int (*saida_escritor_fn)(int fd, const char *p, int n);
void saida_escritor(saida_escritor_fn fn);

void saida_limpa();                      // clear screen, cursor to (1, 1)
void saida_move(int coluna, int linha);  // 1-based; ignored off the screen

// Program text, and bytes read from the input (not a terminal) shown where and
// as a terminal's echo would show them: '\n' starts the next row; every other
// byte is shown in its safe form (see largura.h), a tab as "^I".
void saida_texto(const char *texto, int tamanho);

// A byte that saida_texto takes on its own (printable ASCII, a line end),
// never as part of a character with the bytes around it: a text cut just
// before or after one goes out in two calls as the same cells.
inline int saida_byte_sozinho(unsigned char b) { return (b >= 0x20 && b < 0x7F) || b == '\n'; }

// Bytes from the input shown outside any echo (a sentence shown again): every
// control byte in caret notation, '\n' and tabs included.
void saida_texto_de_entrada(const char *texto, int tamanho);

// A line being edited: tabs as moves to the next tab stop (as a terminal's own
// echo shows them), every control byte ('\n' included) in caret notation.
void saida_eco_linha(const char *texto, int tamanho);

// Bytes that are no screen content (terminal modes such as bracketed paste):
// gathered with the rest, only on a terminal.
void saida_controle(const char *bytes, int n);

void saida_descarrega();  // writes what is gathered (the terminal brought up to date first)
// Row `linha` (0-based) of the terminal may show its cells from column
// `coluna` on otherwise than the model has them: a character that terminals
// draw at different widths stands there (see largura_incerta). The next update
// goes to that column by an absolute move, writes every cell of the row from
// there to the last one that is not blank, and clears the rest of the row: the
// row is right whatever widths the terminal gave, and its cursor follows the
// cells as the terminal drew them.
void saida_reescreve_linha(int linha, int coluna);
void saida_repinta();  // terminal: draws the whole model again on the next update, cursor included
// The terminal's size changed: the current screen is put again at the new size
// and drawn whole.
void saida_redimensiona(int linhas, int colunas);
// Ends the current row when the cursor is not at its start (terminal only).
void saida_termina_linha();
void saida_final();  // transcript: the last screen; then writes what is gathered

// For the way out (a fatal signal, a failure): writes what is gathered (and
// the last screen of a transcript, unless saida_final already put it) within
// a short bounded wait, cut only between lines where the output allows; after
// a write that the way out left unfinished, nothing (it would not follow).
void saida_final_ao_morrer();

// The line being edited, on a terminal the model does not know: the
// keyboard's, when standard output goes elsewhere.
enum { AVULSA_MAX_BYTES = 1024 };
struct LinhaAvulsa {
  int fd;
  const char *texto;
  int tamanho;  // at most AVULSA_MAX_BYTES (a longer line's end is not drawn)
  int acima;    // rows from the line's first row down to where the cursor is now
  int final;    // the line is done: a line end goes after it
  int com_cr;   // that terminal needs "\r\n" to start a row
  int sobe;     // not final: the cursor goes `sobe` rows up from the line's end, to
  int coluna;   // `coluna`; `sobe` < 0: it stays at the end
};
// Draws it from the start of its first row, the rest of that terminal's screen
// below cleared, its bytes as a terminal's echo shows them (tabs as tabs), in
// one write (which lets signals in while it waits, as the output's do).
void saida_linha_avulsa(const LinhaAvulsa *a);
