// The verdict on a sentence from its column of values: tautology, contradiction
// or contingent.
#pragma once

#include <stdint.h>

enum {
  VEREDITO_TAUTOLOGIA = 0,  // V in every row
  VEREDITO_CONTRADICAO,     // F in every row
  VEREDITO_CONTINGENTE,     // some V and some F
};

// The verdict for `verdadeiras` rows V out of `linhas` (at least 1).
int veredito(int32_t verdadeiras, int32_t linhas);

// The verdict's name in a document: "tautologia", "contradicao", "contingente".
const char *nome_veredito(int qual);

// The verdict line: "Tautologia: V em todas as N linhas", "Contradicao: F em
// todas as N linhas" or "Contingente: V em K de N linhas", NUL-terminated into
// `texto` (VEREDITO_BYTES bytes). Returns its length.
enum { VEREDITO_BYTES = 64 };
int linha_veredito(int32_t verdadeiras, int32_t linhas, char *texto);
