// The dialog of verum4, verum4l and verum1: prompt, read, exit word, verdict,
// factors, count and table, key, and again.
#pragma once

#include <stdio.h>

#include "charrules/programa.h"
#include "comum/opcoes.h"

// Runs the dialog of the program `qual_programa` (PROGRAMA_PALAVRA or
// PROGRAMA_LINHA) with `opcoes` until the exit word or the end of input, and
// returns the exit status, 0. With a format (-f) it runs verum_filtro instead.
int verum_dialogo(int qual_programa, const Opcoes *opcoes);

// The filter of -f: the sentences of standard input judged one by one and
// answered in one document on standard output, until the exit word or the end
// of input. Returns the exit status (see filtro_termina).
int verum_filtro(int qual_programa, const Opcoes *opcoes);

// verum_filtro over the streams `entrada` and `saida`.
int verum_filtro_em(int qual_programa, const Opcoes *opcoes, FILE *entrada, FILE *saida);

// 1 when the sentence begins with F, I, M in any mix of cases: the exit word.
int palavrasaida(const char *tx_expressao);

// The three programs' own part of the help text: factors, connectives, exit word.
extern const Ajuda verum_ajuda;
