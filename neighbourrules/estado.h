// State shared by the neighbour-rule routines for the whole run. Zero at start.
// Plain file-scope variables, doubles for counts and one loop index `i` shared
// by the routines: this design's own procedural shape, kept so on purpose.
#pragma once

#include <stdint.h>

#include "comum/sentenca.h"

extern char sentenca[SENTENCA_BYTES];    // the sentence read, NUL-terminated
extern char fator_dist[SENTENCA_BYTES];  // distinct factors in order of first appearance
extern int16_t tam_sentenca;             // length of the sentence judged last
extern int16_t i;                        // loop index shared by the routines
extern double c;                         // distinct factors of the last valid sentence
extern double l;                         // possibilities of the last valid sentence
