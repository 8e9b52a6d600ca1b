// The filter of -f: sentences read from standard input as plain lines (or
// words), a document written to standard output as it goes. Plain C stdio: no
// terminal modes, no screen, no key waits, whatever the streams are.
#pragma once

#include <stdio.h>

#include "comum/documento.h"
#include "comum/opcoes.h"

// Results of filtro_le.
enum {
  FILTRO_FIM = 0,    // end of input (or a read error): nothing was stored
  FILTRO_OK = 1,     // a whole line or word was stored
  FILTRO_LONGA = 2,  // it did not fit: its first `tamanho` - 1 bytes were stored,
                     // the rest of it was read and dropped
};

struct Filtro {
  FILE *entrada, *saida;
  const char *nome;  // the program's, for its messages (see filtro_inicia)
  int erro_leitura;  // errno of a failed read, 0 if none
  int erro_escrita;  // errno of a failed write, 0 if none
  Destino destino;
  Documento documento;
};

// Sets up the filter with the options of the command line and begins the
// document. Its messages name the program as the console's do (see
// console_nome_programa), or by `opcoes->nome` when the console has no name.
void filtro_inicia(Filtro *f, const Opcoes *opcoes, FILE *entrada, FILE *saida);

// Stores the next line (without its line end; a CR before the line feed is
// dropped) or, with `palavras`, the next run of bytes other than blanks, tabs
// and line ends, and a NUL, into `destino` of `tamanho` bytes (at least 1). A
// last line without a line end is still a line. A NUL byte read is stored as
// DEL (127), as the console does.
int filtro_le(Filtro *f, int palavras, char *destino, int tamanho);

// Ends a text that filtro_le cut (FILTRO_LONGA) with "..." in place of its last
// whole characters, so that a document never shows a cut sentence as the whole
// one. The text keeps its length or gets shorter.
void marca_cortada(char *texto);

// An accepted sentence's answer `r`, of `fatores` factors where the design's
// table holds `limite`, read as `leitura` (`lida`: 1 when it reads): the table,
// or the notice of a table too large (into `aviso`, AVISO_BYTES bytes), or the
// notice of no reading and where the reading fails.
enum { AVISO_BYTES = 96 };
void resposta_aceita(Resposta *r, int fatores, int limite, int lida, const Leitura *leitura,
                     char *aviso);

// Writes one sentence's part of the document and hands it on to the output.
void filtro_escreve(Filtro *f, const Resposta *r);

// Ends the document and returns the exit status: 0, or 1 after a message on
// standard error when the input could not be read or the output written.
int filtro_termina(Filtro *f);
