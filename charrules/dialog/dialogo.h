// The dialog of verum4, verum4l and verum1: prompt, read, exit word, verdict,
// factors, count and table, key, and again.
#pragma once

#include "charrules/programa.h"
#include "comum/opcoes.h"

// Runs the dialog of the program `qual_programa` (PROGRAMA_PALAVRA or
// PROGRAMA_LINHA) with `opcoes` until the exit word or the end of input, and
// returns the exit status, 0.
int verum_dialogo(int qual_programa, const Opcoes *opcoes);

// The three programs' own part of the help text: factors, connectives, exit word.
extern const Ajuda verum_ajuda;
