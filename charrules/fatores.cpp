#include "charrules/fatores.h"

#include <math.h>
#include <string.h>

#include "charrules/estado.h"
#include "console/escrita.h"

int8_t exibefatores(char *sentenca) {
  int16_t indicefator = (int16_t)strlen(vetfatores);
  int16_t tamanho = (int16_t)strlen(sentenca);
  for (int16_t i = 0; i < tamanho; i++) {
    int16_t incluido = 0;
    for (int16_t j = 0; j < 26; j++) {
      if (sentenca[i] != fatores[j]) continue;
      incluido = 1;
      for (int16_t k = 0; k < indicefator; k++)
        if (vetfatores[k] == sentenca[i]) incluido = 0;
    }
    if (incluido) vetfatores[indicefator++] = maiuscula(sentenca[i]);
  }
  if (indicefator == 0) {
    escreve("Sentenca nao possui fatores");
    return 0;
  }
  escreve("\n\n Fatores \n");
  escreve("------- \n\n");
  for (int16_t k = 0; k < indicefator; k++) escreve("%c", vetfatores[k]);
  return 1;
}

int8_t exibepossibilidades() {
  double possibilidades = pow(2.0, (double)strlen(vetfatores));
  if (edicao == EDICAO_PALAVRA)
    escreve("\n \n Numero de possibilidades %lf", possibilidades);
  else
    escreve("\n \n Numero de possibilidades sao %2.0lf", possibilidades);
  return 1;
}
