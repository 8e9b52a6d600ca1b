#include "neighbourrules/estado.h"

char sentenca[60];
char fator_dist[60];
int16_t tam_sentenca;
int16_t i;
double c;
double l;
