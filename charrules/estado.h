// State shared by the character-rule routines for the whole run. Zero at start.
// Plain file-scope variables that the routines read and write in place: this
// design's own procedural shape, kept so on purpose.
#pragma once

#include <stdint.h>

#include "charrules/programa.h"
#include "comum/sentenca.h"

extern int programa_atual;  // PROGRAMA_PALAVRA or PROGRAMA_LINHA, set by the dialog

extern int16_t paraberto;                // "(" examined so far in the current sentence
extern int16_t parfechado;               // ")" examined so far in the current sentence
extern int16_t sentencavalida;           // 1 until a character of the sentence fails
extern char fatores[26];                 // the factor alphabet, no terminator
extern char vetfatores[SENTENCA_BYTES];  // distinct factors of the sentence, NUL-terminated

// Stores the 26 letters in `fatores` (A to V, then X, Y, W, Z).
void preenchefatores();

// Membership in `fatores`, one entry per byte value, set with it.
extern unsigned char eh_fator[256];

// 1 when `c` is one of the letters of `fatores`.
inline int ehfator(char c) { return eh_fator[(unsigned char)c]; }
