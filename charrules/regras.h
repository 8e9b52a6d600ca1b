// The character rules: whether one character of a sentence may stand where it is.
#pragma once

#include <stdint.h>

// Judges character `tx_expressao` at index `i` (0 <= i < length) of `sentenca`,
// a sentence buffer of SENTENCA_BYTES bytes holding the sentence's NUL.
// Before any rule, counts a "(" or ")" in paraberto / parfechado and, on the
// first character (or a buffer not folded by the call before), folds the whole
// sentence to upper case in place (dobra_sentenca); so the buffer is in upper
// case from the first call on, the caller judging a sentence in index order
// from 0. Returns 1 when the character passes, or the error code 0 or 2 to 11
// of the first rule it breaks. The verdict rests on nothing past the
// sentence's NUL, and nothing from the NUL on is changed.
int8_t validaexp(char tx_expressao, int16_t i, char *sentenca);

// The message of error code `codigo` (0, 2 to 11), a printf format holding "%i"
// where the code goes. Null for any other code.
const char *mensagemerro(int codigo);

// The place of the character that the message of `codigo` speaks of, when the
// character at index `i` of a sentence of `tamanho` characters failed with it:
// codes 0 and 2 that character itself (the first, the last); codes 4 to 9 the
// next one; code 10 the one two places on; code 11 the one three places on.
// A place past the end is given as `tamanho`, the place of the missing
// character. Returns -1 for code 3 (the totals of the parentheses have no single
// place) and for a code that is not an error.
int16_t lugarerro(int codigo, int16_t i, int16_t tamanho);
