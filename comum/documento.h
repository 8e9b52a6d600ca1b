// Documents of the answers, for homework and for graders: Markdown (with
// GitHub's tables), LaTeX and JSON Lines. A document is written as it goes, one
// sentence at a time, through a fixed buffer into a sink; nothing is allocated,
// so a document of any length takes the same memory.
#pragma once

#include <stdint.h>

#include "comum/leitura.h"

enum {
  FORMATO_NENHUM = 0,  // no document: the interactive session
  FORMATO_MARKDOWN,
  FORMATO_LATEX,
  FORMATO_JSON,
};

// The format named `nome`: "markdown", "latex" or "json"; FORMATO_NENHUM for any other.
int formato_de(const char *nome);

// Where a document's bytes go: `grava` gets them in pieces of at most
// DESTINO_BYTES, in order.
enum { DESTINO_BYTES = 4096 };
struct Destino {
  void (*grava)(void *contexto, const char *bytes, int n);
  void *contexto;
  int usados;
  char buffer[DESTINO_BYTES];
};

// Appends `n` bytes (or a NUL-terminated text) to the buffer, handing it to the
// sink whenever it is full.
void destino_bytes(Destino *d, const char *bytes, int n);
void destino_texto(Destino *d, const char *texto);
// Hands what the buffer holds to the sink.
void destino_esvazia(Destino *d);

// One sentence's answer, as its design gives it.
struct Resposta {
  const char *sentenca;    // as the rules left it, NUL-terminated
  int aceita;              // 1 when the rules accept it
  int erro;                // the number of its numbered error; -1 for none
  const char *mensagem;    // the program's answer: "Sentenca valida", the error message, ...
  const char *aviso;       // a notice instead of the table (no reading, too many factors) or null
  int lugar;               // the place of the error, or where the reading fails; -1 for none
  const char *fatores;     // the factors' names in table order; null when rejected
  const Leitura *leitura;  // the reading over `fatores`; null when there is no table
};

// What a document shows.
struct Documento {
  int formato;      // FORMATO_MARKDOWN, FORMATO_LATEX or FORMATO_JSON
  int subformulas;  // one column per connective instead of the sentence's
  int classifica;   // the verdict after each table (JSON: always there)
  int posicao;      // the place of an error (or of a reading's failure) as a number
  Destino *destino;
};

// The document's beginning (LaTeX: its preamble), one sentence's part, its end
// (LaTeX: the closing; then the buffer is handed on).
void documento_inicia(const Documento *d);
void documento_sentenca(const Documento *d, const Resposta *r);
void documento_termina(const Documento *d);
