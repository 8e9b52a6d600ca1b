// The dialog of verumb: legend, prompt, verdict, counts, table, key, and again.
#pragma once

#include "comum/opcoes.h"

// Runs with `opcoes` until a sentence beginning with "fim" or the end of input;
// returns the exit status, 0.
int verumb_dialogo(const Opcoes *opcoes);

// verumb's own part of the help text: factors, connectives, exit word.
extern const Ajuda verumb_ajuda;
