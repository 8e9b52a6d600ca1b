// The reading of a valid sentence of the neighbour rules as a formula: the
// symbols of the sentence, read by the shared parser (comum/leitura.h).
#pragma once

#include "comum/leitura.h"

// Reads `sentenca` over `lista`, its distinct factors in lower case
// (NUL-terminated, as fator_dist before the table upper-cases it): a letter a
// to z is the factor at its place in `lista`, "!" negation, "&" and, "|" or,
// ">" implies, "=" equivalent, "(" and ")". Returns 1 and fills `leitura` when
// the sentence forms one formula. Returns 0 (tamanho 0) when it does not (the
// rules count the parentheses but do not match them: a)&(b), or when a
// character has no part in a formula or a letter is missing from `lista`.
// Without a reading `leitura->falha` is the place where it fails: that
// character, or the first symbol the formula cannot take there.
int leitura_sentenca(const char *sentenca, const char *lista, Leitura *leitura);
