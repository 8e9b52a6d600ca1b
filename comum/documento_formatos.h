// What the three writers of documents share: the table of one answer, row by
// row, and each format's part of one sentence.
#pragma once

#include <stdint.h>

#include "comum/documento.h"
#include "comum/subformulas.h"

// The table of an answer with a reading: the factors' columns, then either the
// sentence's column or, with subformulas, one per subformula.
struct Quadro {
  int fatores;      // n, the factors' columns
  int32_t linhas;   // 2^n
  int colunas;      // columns after the factors'
  int subformulas;  // one column per subformula
  Subformulas subs;
};

void prepara_quadro(const Documento *d, const Resposta *r, Quadro *q);

// Row `linha`: the factors' values into `valores` (q->fatores letters), the
// other columns' into `celulas` (q->colunas letters). Returns the sentence's value.
char linha_do_quadro(const Resposta *r, const Quadro *q, int32_t linha, char *valores,
                     char *celulas);

// The bytes of the sentence that head column `coluna` (after the factors'):
// the subformula's text, or the whole sentence.
void texto_da_coluna(const Resposta *r, const Quadro *q, int coluna, int *inicio, int *tamanho);

// The instruction whose subformula heads column `coluna`.
int instrucao_da_coluna(const Resposta *r, const Quadro *q, int coluna);

// `n` written in decimal.
void destino_numero(Destino *d, long n);

// The `cat -v` form of byte `b` (0x80 or more): "M-x", "M-^X" or "M-^?", and a NUL.
void notacao_meta(unsigned char b, char *forma);

void markdown_sentenca(const Documento *d, const Resposta *r);
void latex_inicia(const Documento *d);
void latex_sentenca(const Documento *d, const Resposta *r);
void latex_termina(const Documento *d);
void json_sentenca(const Documento *d, const Resposta *r);
