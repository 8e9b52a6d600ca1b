#include "charrules/fatores.h"

#include <math.h>
#include <string.h>

#include "charrules/estado.h"
#include "comum/maiuscula.h"
#include "console/escrita.h"

int16_t listafatores(const char *sentenca) {
  int16_t indicefator = (int16_t)strlen(vetfatores);
  int16_t tamanho = (int16_t)strlen(sentenca);
  for (int16_t i = 0; i < tamanho; i++) {
    // A letter of `fatores` not yet in the list.
    int16_t incluido = (int16_t)ehfator(sentenca[i]);
    for (int16_t k = 0; incluido && k < indicefator; k++)
      if (vetfatores[k] == sentenca[i]) incluido = 0;
    if (incluido) vetfatores[indicefator++] = maiuscula(sentenca[i]);
  }
  return indicefator;
}

int8_t exibefatores(char *sentenca) {
  int16_t indicefator = listafatores(sentenca);
  if (indicefator == 0) {
    escreve("Sentenca nao possui fatores");
    return 0;
  }
  escreve("\n\n Fatores \n");
  escreve("------- \n\n");
  escreve("%s", vetfatores);  // each factor with "%c", in list order
  return 1;
}

int8_t exibepossibilidades() {
  double possibilidades = pow(2.0, (double)strlen(vetfatores));
  if (programa_atual == PROGRAMA_PALAVRA)
    escreve("\n \n Numero de possibilidades %lf", possibilidades);
  else
    escreve("\n \n Numero de possibilidades sao %2.0lf", possibilidades);
  return 1;
}
