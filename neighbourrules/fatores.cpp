/*
 * Lists and counts a sentence's distinct letters, by a scan chosen from its length, and raises two
 * to that count.
 */
#include "neighbourrules/fatores.h"

#include <stdint.h>

#include "comum/potencia.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/fatores_rapidos.h"

int16_t chek_fator(const char *sentenca) {
  // The length is the one left by the last judging, so examina_sentenca must run first.
  int n = tam_sentenca;
  int quantos = n >= FATORES_BLOCOS_MINIMO && n <= FATORES_BLOCOS_MAXIMO
                    ? fatores_em_blocos(sentenca, n, fator_dist)
                    : fatores_por_caracter(sentenca, n, fator_dist);
  i = (int16_t)(n > 0 ? n : 0);  // as a scan of every character leaves it
  return (int16_t)quantos;
}

int32_t num_possibilidades(int16_t num_possib) {
  double n_possib = potencia_de_dois(num_possib);
  return (int32_t)n_possib;
}
