// The bounds of user-perceived characters (extended grapheme clusters, as
// Unicode's text segmentation defines them): a base and its combining marks, an
// emoji sequence joined by zero-width joiners, a flag of two regional
// indicators, a Hangul syllable of jamo. From a table made from the Unicode
// Character Database (ferramentas/gera_grafemas.py); pure, no locale.
#pragma once

#include <stdint.h>

enum {
  GRAFEMA_OUTRO,
  GRAFEMA_CR,
  GRAFEMA_LF,
  GRAFEMA_CONTROLE,
  GRAFEMA_EXTENSAO,
  GRAFEMA_ZWJ,
  GRAFEMA_REGIONAL,
  GRAFEMA_PREFIXO,
  GRAFEMA_MARCA_ESPACANTE,
  GRAFEMA_L,
  GRAFEMA_V,
  GRAFEMA_T,
  GRAFEMA_LV,
  GRAFEMA_LVT,
  GRAFEMA_PICTOGRAFICO,
  GRAFEMA_SILABA_HANGUL,  // only in the table: LV or LVT by the code point
};

// The class of a code point for the cluster bounds (any value up to 0x10FFFF).
int grafema_classe(uint32_t cp);

// What the bound before the next code point depends on: the code points of the
// cluster so far. Zeroed, it stands at the start of a text.
struct Grafema {
  int comecou;    // a code point was seen
  int anterior;   // the class of the one before
  int emoji;      // 1: an emoji and extensions so far; 2: and then a joiner
  int regionais;  // regional indicators in a row just before
};

// Whether a cluster ends before `cp` (always at the start of a text); takes
// `cp` into `g`.
int grafema_quebra(Grafema *g, uint32_t cp);

// Whether terminals may draw a cluster holding `cp` at another width than its
// characters' widths add up to: an emoji (whose widths changed from one Unicode
// version to the next), a regional indicator (flags), a zero-width joiner, a
// variation selector or an emoji skin tone (which some terminals draw as one
// glyph with what they join, some not).
int grafema_largura_incerta(uint32_t cp);

// The Unicode version of the table.
const char *grafemas_versao_unicode();
