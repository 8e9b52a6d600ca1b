// The character rules: whether one character of a sentence may stand where it is.
#pragma once

#include <stdint.h>

// Judges character `tx_expressao` at index `i` (0 <= i < length) of `sentenca`.
// Before any rule, folds the whole sentence to upper case in place and counts a
// "(" or ")" in paraberto / parfechado. Returns 1 when the character passes, or
// the error code 0 or 2 to 11 of the first rule it breaks. Looks no further than
// the sentence's NUL.
int8_t validaexp(char tx_expressao, int16_t i, char *sentenca);

// The message of error code `codigo` (0, 2 to 11), a printf format holding "%i"
// where the code goes. Null for any other code.
const char *mensagemerro(int codigo);
