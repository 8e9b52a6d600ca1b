// The dialog of verumb: legend, prompt, verdict, counts, table, key, and again.
#pragma once

#include <stdio.h>

#include "comum/opcoes.h"

// Runs with `opcoes` until a sentence beginning with "fim" or the end of input;
// returns the exit status, 0. With a format (-f) it runs verumb_filtro instead.
int verumb_dialogo(const Opcoes *opcoes);

// The filter of -f: the lines of standard input judged one by one and answered
// in one document on standard output, until a line beginning with "fim" or the
// end of input. Returns the exit status (see filtro_termina).
int verumb_filtro(const Opcoes *opcoes);

// verumb_filtro over the streams `entrada` and `saida`.
int verumb_filtro_em(const Opcoes *opcoes, FILE *entrada, FILE *saida);

// verumb's own part of the help text: factors, connectives, exit word.
extern const Ajuda verumb_ajuda;
