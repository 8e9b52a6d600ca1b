// The neighbour rules: first and last character, each pair of neighbours, and
// the totals of "(" and ")".
#pragma once

#include <stdint.h>

// Returns 1 when `sentenca` is well formed, 0 otherwise; sets tam_sentenca to
// its length first, whatever the verdict.
int16_t valida_sentenca(const char *sentenca);

// Where the scan of the rules stopped, and by which rule.
enum {
  PARADA_NENHUMA = 0,  // the scan ran to the end (or there was nothing to scan)
  PARADA_PRIMEIRO,     // the first character may not begin a sentence
  PARADA_ULTIMO,       // the last character may not end a sentence
  PARADA_VIZINHO,      // a character may not follow the one before it
};

struct Parada {
  int regra;      // PARADA_*
  int16_t lugar;  // the character the rule rejected: the first, the last, or the
                  // right-hand one of the pair; -1 with PARADA_NENHUMA
};

// The same scan and verdict as valida_sentenca, the same effect on
// tam_sentenca, and also where the scan stopped, into `parada`. A verdict of 0
// with PARADA_NENHUMA means an empty sentence, or totals of "(" and ")" that
// differ.
int16_t examina_sentenca(const char *sentenca, Parada *parada);
