// The line editor's logic: a line of bytes with a cursor, the editing keys,
// and the sentences typed in this run. Pure: no terminal, no screen; the
// console draws the line (see eco.h) and feeds the keys.
#pragma once

#include "console/controles.h"
#include "console/teclas.h"

enum {
  EDITOR_BYTES = 512,      // longest line kept; what comes after it is dropped
  HISTORICO_BYTES = 8192,  // room for the sentences typed in this run
  HISTORICO_ENTRADAS = 128,
  EDITOR_DESFAZER = 64,                           // undo steps kept for the line shown
  EDITOR_BUSCA_BYTES = 128,                       // longest text a reverse search looks for
  EDITOR_ROTULO_BYTES = EDITOR_BUSCA_BYTES + 16,  // room for the search row's label
};

struct Linha {
  char texto[EDITOR_BYTES];
  int tamanho;
  int cursor;       // byte index, always at the start of a shown unit
  int transbordou;  // bytes were dropped because the line was full
};

// What a key did.
enum {
  EFEITO_SEGUE,       // the line changed or not; go on
  EFEITO_ENTER,       // the line is done
  EFEITO_FIM,         // end of input (the end-of-file key on an empty line)
  EFEITO_LITERAL,     // the next key goes into the line as it is
  EFEITO_INTERROMPE,  // the interrupt, quit or suspend character
  EFEITO_SAI,
  EFEITO_SUSPENDE,
  EFEITO_REDESENHA,  // the whole screen is to be drawn again
};

void linha_limpa(Linha *l);

// Inserts `n` bytes at the cursor and moves it past them. When they do not fit,
// nothing is inserted and the line is marked as having overflowed.
void linha_insere(Linha *l, const char *bytes, int n);

// Applies one key (its bytes and decoded kind) to the line, as its binding
// says (the table in editor.cpp); `c` gives the terminal's editing characters,
// which win over the fixed bindings. Keys without a binding do nothing, except
// text other than control characters (a tab is text), which goes in.
//
// Besides the line, the editor keeps: a kill buffer (consecutive kills add to
// it; Ctrl-Y puts it back), the undo steps of the line shown, the sentences
// recalled and edited during this line's walk through the history (dropped
// when a new line starts), and a reverse search (Ctrl-R) while one runs: keys
// then edit the text searched for, and the line is the sentence found.
int editor_tecla(Linha *l, const Tecla *t, const char *bytes, int n, const Controles *c);

// Text that is no key (a paste, the key after a literal next), taken as typed
// text: into the text searched for during a search, else at the cursor.
void editor_insere(Linha *l, const char *bytes, int n);

// What the row shows before the line during a search: "(busca)'TEXTO': ".
// Returns its length, 0 when no search runs. `destino` holds EDITOR_ROTULO_BYTES.
int editor_rotulo(char *destino);

// How the feeding of keys to a line stands between one batch of bytes and
// the next.
struct Digitacao {
  int literal;         // a literal next came: the next key goes in as it is
  int pula_lf_colado;  // a pasted CR was a line end; a pasted LF right after it belongs to it
};

// Feeds bytes[0, n) to the line, as the console's editor takes its input.
// Pasted bytes (colado[k] 1) go in as text, a pasted CR or LF ending the line.
// Other bytes are keys for editor_tecla (`completo`: no more bytes of the last
// key can come), or after a literal next go in as they are. Stops after a key
// that ends the line or the input, stands for a signal or asks for the screen
// to be drawn again (*efeito EFEITO_ENTER, EFEITO_FIM, EFEITO_INTERROMPE,
// EFEITO_SAI, EFEITO_SUSPENDE, EFEITO_REDESENHA), or at the end of
// the bytes or where the rest of a key has not come (*efeito EFEITO_SEGUE).
// Returns the number of bytes taken.
int editor_alimenta(Digitacao *d, Linha *l, const unsigned char *bytes, const unsigned char *colado,
                    int n, int completo, const Controles *c, int *efeito);

// The history of this run: lines handed over, most recent last. Kept in fixed
// storage; the oldest go when it is full. Empty lines and a line equal to the
// one before are not kept.
void historico_guarda(const char *texto, int n);
// A new line starts: a new walk (at the line being typed, which a walk keeps
// aside), no edits of recalled sentences, no undo steps, no search.
void historico_recomeca();
// Forgets every line kept and the kill buffer (a new session).
void historico_esquece();

// Unit boundaries of a line: the start of the unit before / after `pos`.
int linha_unidade_antes(const Linha *l, int pos);
int linha_unidade_depois(const Linha *l, int pos);
