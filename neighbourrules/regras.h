// The neighbour rules: first and last character, each pair of neighbours, and
// the totals of "(" and ")".
#pragma once

#include <stdint.h>

// Returns 1 when `sentenca` is well formed, 0 otherwise; sets tam_sentenca to
// its length first, whatever the verdict.
int16_t valida_sentenca(const char *sentenca);
