// The scan of the neighbour rules two ways, behind examina_sentenca: a
// character at a time, and every character's roles found sixteen bytes a step
// where the machine has SSE2.
#pragma once

#include <stdint.h>

#include "neighbourrules/regras.h"

// What a scan found: the verdict (1 or 0), where it stopped and by which rule
// (as examina_sentenca gives them), and the index it left: where it stopped,
// or n when it ran to the end.
struct Exame {
  int16_t valida;
  Parada parada;
  int indice;
};

// The sentences examina_sentenca scans by blocks: n from EXAME_BLOCOS_MINIMO
// to EXAME_BLOCOS_MAXIMO bytes (a shorter one costs less a character at a time).
constexpr int EXAME_BLOCOS_MINIMO = 8, EXAME_BLOCOS_MAXIMO = 64;

// The scan over sentenca[0..n), n its length (no NUL in it): the rules a
// character at a time, for any n.
Exame examina_por_caracter(const char *sentenca, int n);

// The same result for 1 <= n <= EXAME_BLOCOS_MAXIMO: from EXAME_BLOCOS_MINIMO
// bytes on, from the roles of all n characters as bit masks, made sixteen
// bytes a step (below that, and where the machine has no SSE2, a character at
// a time).
Exame examina_em_blocos(const char *sentenca, int n);
