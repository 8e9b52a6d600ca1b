/*
 * Buffers a document's bytes on their way to a sink, and computes the table rows and column
 * headings that the format writers share. The documento_ functions pick a writer by d->formato,
 * and documento_termina also empties the buffer, so output is complete only after it. A Quadro has
 * to go through prepara_quadro before the row and column functions read it. Rows are computed one
 * at a time into the caller's arrays, so the 2^n rows are not held together.
 */
#include "comum/documento.h"

#include <stdio.h>
#include <string.h>

#include "comum/documento_formatos.h"

int formato_de(const char *nome) {
  if (strcmp(nome, "markdown") == 0) return FORMATO_MARKDOWN;
  if (strcmp(nome, "latex") == 0) return FORMATO_LATEX;
  if (strcmp(nome, "json") == 0) return FORMATO_JSON;
  return FORMATO_NENHUM;
}

void destino_esvazia(Destino *d) {
  // An empty buffer makes no call, so the sink gets no zero-length piece.
  if (d->usados > 0) d->grava(d->contexto, d->buffer, d->usados);
  d->usados = 0;
}

void destino_bytes(Destino *d, const char *bytes, int n) {
  while (n > 0) {
    // A buffer filled exactly stays put until another byte comes or destino_esvazia is called.
    if (d->usados == DESTINO_BYTES) destino_esvazia(d);
    int cabe = DESTINO_BYTES - d->usados;
    int parte = n < cabe ? n : cabe;
    memcpy(d->buffer + d->usados, bytes, parte);
    d->usados += parte;
    bytes += parte;
    n -= parte;
  }
}

void destino_texto(Destino *d, const char *texto) { destino_bytes(d, texto, (int)strlen(texto)); }

void destino_numero(Destino *d, long n) {
  char texto[24];
  destino_bytes(d, texto, snprintf(texto, sizeof texto, "%li", n));
}

// `forma` needs 5 bytes at the longest: 0x80 gives "M-^@" and its NUL, 0xff gives "M-^?".
void notacao_meta(unsigned char b, char *forma) {
  int k = 0;
  forma[k++] = 'M';
  forma[k++] = '-';
  unsigned char baixo = b & 0x7f;
  if (baixo < 0x20 || baixo == 0x7f) {
    forma[k++] = '^';
    forma[k++] = baixo == 0x7f ? '?' : (char)(baixo + '@');
  } else {
    forma[k++] = (char)baixo;
  }
  forma[k] = 0;
}

void prepara_quadro(const Documento *d, const Resposta *r, Quadro *q) {
  q->fatores = (int)strlen(r->fatores);
  // r->fatores and r->leitura must be non-null here, and the factors at most 30 for the count to
  // fit in int32_t.
  q->linhas = (int32_t)1 << q->fatores;
  q->subformulas = d->subformulas;
  // Built even for a single column, because texto_da_coluna takes its text range from subs.
  monta_subformulas(r->leitura, r->sentenca, &q->subs);
  q->colunas = d->subformulas ? q->subs.quantas : 1;
}

char linha_do_quadro(const Resposta *r, const Quadro *q, int32_t linha, char *valores,
                     char *celulas) {
  // Row r spells r in base 2, V for 0 and F for 1, the first factor the most
  // significant digit.
  for (int k = 0; k < q->fatores; k++) valores[k] = (linha >> (q->fatores - 1 - k)) & 1 ? 'F' : 'V';
  if (!q->subformulas) {
    celulas[0] = avalia_formula(r->leitura, valores);
    return celulas[0];
  }
  avalia_subformulas(r->leitura, &q->subs, valores, celulas);
  // The last column is the whole sentence, so both branches return the same value.
  return celulas[q->colunas - 1];
}

int instrucao_da_coluna(const Resposta *r, const Quadro *q, int coluna) {
  // The last instruction of the reading yields the whole sentence.
  return q->subformulas ? q->subs.instrucao[coluna] : r->leitura->tamanho - 1;
}

void texto_da_coluna(const Resposta *r, const Quadro *q, int coluna, int *inicio, int *tamanho) {
  int k = instrucao_da_coluna(r, q, coluna);
  *inicio = q->subs.inicio[k];
  *tamanho = q->subs.fim[k] - q->subs.inicio[k];
}

void documento_inicia(const Documento *d) {
  if (d->formato == FORMATO_LATEX) latex_inicia(d);
}

void documento_sentenca(const Documento *d, const Resposta *r) {
  switch (d->formato) {
    case FORMATO_MARKDOWN: markdown_sentenca(d, r); break;
    case FORMATO_LATEX: latex_sentenca(d, r); break;
    case FORMATO_JSON: json_sentenca(d, r); break;
    default: break;
  }
}

void documento_termina(const Documento *d) {
  if (d->formato == FORMATO_LATEX) latex_termina(d);
  destino_esvazia(d->destino);
}
