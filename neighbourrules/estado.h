// State shared by the neighbour-rule routines for the whole run. Zero at start.
#pragma once

#include <stdint.h>

#include "comum/sentenca.h"

extern char sentenca[SENTENCA_BYTES];    // the sentence read, NUL-terminated
extern char fator_dist[SENTENCA_BYTES];  // distinct factors in order of first appearance
extern int16_t tam_sentenca;             // length of the sentence judged last
extern int16_t i;                        // loop index shared by the routines
extern double c;                         // distinct factors of the last valid sentence
extern double l;                         // possibilities of the last valid sentence

// 1 when the truth table draws the sentence's own column (the dialog sets it
// from the command line); 0 at start.
extern int coluna_resultado;
