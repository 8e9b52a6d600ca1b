/*
 * Turns a count of V rows into one of three verdicts, and a verdict into a name or a full line of
 * text.
 */
#include "comum/veredito.h"

#include <stdio.h>

int veredito(int32_t verdadeiras, int32_t linhas) {
  // Of 8 rows, 8 V give a tautology, 0 a contradiction and 3 a contingent sentence.
  if (verdadeiras == linhas) return VEREDITO_TAUTOLOGIA;
  if (verdadeiras == 0) return VEREDITO_CONTRADICAO;
  return VEREDITO_CONTINGENTE;
}

const char *nome_veredito(int qual) {
  if (qual == VEREDITO_TAUTOLOGIA) return "tautologia";
  if (qual == VEREDITO_CONTRADICAO) return "contradicao";
  return "contingente";
}

int linha_veredito(int32_t verdadeiras, int32_t linhas, char *texto) {
  // %li takes a long, which int32_t need not be.
  long v = verdadeiras, n = linhas;
  switch (veredito(verdadeiras, linhas)) {
    case VEREDITO_TAUTOLOGIA:
      return snprintf(texto, VEREDITO_BYTES, "Tautologia: V em todas as %li linhas", n);
    case VEREDITO_CONTRADICAO:
      return snprintf(texto, VEREDITO_BYTES, "Contradicao: F em todas as %li linhas", n);
    default: return snprintf(texto, VEREDITO_BYTES, "Contingente: V em %li de %li linhas", v, n);
  }
}
