#include "neighbourrules/fatores.h"

#include <string.h>

#include "comum/potencia.h"
#include "neighbourrules/estado.h"

int16_t chek_fator(const char *sentenca) {
  double j = 0, f_dist = 0, repetido = 0, cont_fator = 0, tam_fator;
  for (i = 0; i < tam_sentenca; i++) {
    char letra = sentenca[i];
    if (letra < 'a' || letra > 'z') continue;
    if (f_dist == 0) {
      fator_dist[(int)j] = letra;
      cont_fator++;
      f_dist = 1;
      continue;
    }
    tam_fator = (double)strlen(fator_dist);
    for (j = 0; j < tam_fator; j++) {
      if (fator_dist[(int)j] != letra) {
        repetido = 0;
      } else {
        repetido = 1;
        break;
      }
    }
    if (repetido == 0) {
      fator_dist[(int)tam_fator] = letra;
      cont_fator++;
    }
  }
  return (int16_t)cont_fator;
}

int32_t num_possibilidades(int16_t num_possib) {
  double n_possib = potencia_de_dois(num_possib);
  return (int32_t)n_possib;
}
