// Distinct factors and number of possibilities of a valid sentence.
#pragma once

#include <stdint.h>

// Appends each lower-case letter of the first tam_sentenca characters of
// `sentenca` to fator_dist (empty on entry) once, in order of first appearance.
// Returns their number, 0 to 26.
int16_t chek_fator(const char *sentenca);

// 2 to the power `num_possib` (0 to 26), exact: 32 bits hold 2^26, where the
// 16 bits of an int16_t would overflow from 15 factors on.
int32_t num_possibilidades(int16_t num_possib);
