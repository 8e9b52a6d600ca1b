// State shared by the neighbour-rule routines for the whole run. Zero at start.
#pragma once

#include <stdint.h>

extern char sentenca[60];     // the sentence read, NUL-terminated
extern char fator_dist[60];   // distinct factors in order of first appearance
extern int16_t tam_sentenca;  // length of the sentence judged last
extern int16_t i;             // loop index shared by the routines
extern double c;              // distinct factors of the last valid sentence
extern double l;              // possibilities of the last valid sentence
