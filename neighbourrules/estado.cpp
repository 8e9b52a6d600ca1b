/*
 * Gives the state shared by the routines its one definition.
 */
#include "neighbourrules/estado.h"

char sentenca[SENTENCA_BYTES];
char fator_dist[SENTENCA_BYTES];
int16_t tam_sentenca;
int16_t i;
double c;
double l;
