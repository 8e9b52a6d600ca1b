// The reading of an accepted sentence of the character rules as a formula: the
// symbols of the sentence, read by the shared parser (comum/leitura.h).
#pragma once

#include "comum/leitura.h"

// Reads `sentenca` (in upper case, as the rules left it) over `lista`, its
// distinct factors (NUL-terminated, as in vetfatores): a letter is the factor
// at its place in `lista`, "'" negation, "&" and, "|" or, "->" implies, "<->"
// equivalent, "(" and ")". Returns 1 and fills `leitura` when the sentence
// forms one formula. Returns 0 (tamanho 0) when it does not, and also when a
// character has no part in a formula: a blank, a digit, any other character,
// a letter missing from `lista`, a ">" or "-" that is not in "->", a "<" that
// does not begin "<->". Without a reading `leitura->falha` is the place where it
// fails: that character, or the first symbol the formula cannot take there.
int leituraexp(const char *sentenca, const char *lista, Leitura *leitura);
