// The distinct factors of a sentence two ways, behind chek_fator: a character
// at a time, and by the positions of all its letters at once where the machine
// has SSE2.
#pragma once

// The sentences chek_fator takes by blocks: n from FATORES_BLOCOS_MINIMO to
// FATORES_BLOCOS_MAXIMO bytes (a shorter one costs less a character at a time).
constexpr int FATORES_BLOCOS_MINIMO = 8, FATORES_BLOCOS_MAXIMO = 64;

// Puts each lower-case letter of sentenca[0..n) once, in the order of its first
// appearance, into the first entries of `lista`, and returns their number (0
// to 26); nothing else of `lista` is written. Any n from 0 on.
int fatores_por_caracter(const char *sentenca, int n, char *lista);

// The same for 0 <= n <= FATORES_BLOCOS_MAXIMO: from FATORES_BLOCOS_MINIMO
// bytes on, the letters' positions as a bit mask made sixteen bytes a step,
// each of the first four letters taken from the first position left and all
// its positions then taken off, the rest from the positions left in order
// (below that, and where the machine has no SSE2, a character at a time).
int fatores_em_blocos(const char *sentenca, int n, char *lista);
