// The distinct factors of an accepted sentence and the number of valuations.
#pragma once

#include <stdint.h>

// Appends to `vetfatores` (all NUL on entry) each letter of `sentenca` (a
// sentence buffer of SENTENCA_BYTES bytes, already in upper case) once, in
// order of first appearance, and prints them under the heading " Fatores ";
// prints "Sentenca nao possui fatores" when there are none. Returns 1 when a
// factor was found, 0 otherwise.
int8_t exibefatores(char *sentenca);

// The part of exibefatores that prints nothing: appends the factors to
// `vetfatores` and returns how many it holds.
int16_t listafatores(const char *sentenca);

// Prints 2 to the power of the number of factors in `vetfatores`, in the count
// format of the running program. Returns 1.
int8_t exibepossibilidades();
