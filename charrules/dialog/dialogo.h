// The dialog of verum4, verum4l and verum1: prompt, read, exit word, verdict,
// factors, count and table, key, and again.
#pragma once

#include "comum/opcoes.h"

// Runs the dialog of the program `qual_edicao` (EDICAO_PALAVRA or EDICAO_LINHA)
// with `opcoes` until the exit word or the end of input, and returns the exit
// status, 0.
int verum_dialogo(int qual_edicao, const Opcoes *opcoes);
