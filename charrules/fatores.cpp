#include "charrules/fatores.h"

#include <string.h>

#include "charrules/estado.h"
#include "comum/maiuscula.h"
#include "comum/potencia.h"
#include "console/escrita.h"

int16_t listafatores(const char *sentenca) {
  int16_t indicefator = (int16_t)strlen(vetfatores);
  // The letters already in the list, one bit each (the factors are A to Z),
  // so that each character of the sentence is looked at once.
  uint32_t listados = 0;
  for (int16_t k = 0; k < indicefator; k++)
    if (vetfatores[k] >= 'A' && vetfatores[k] <= 'Z') listados |= 1u << (vetfatores[k] - 'A');
  // Each character up to the sentence's NUL, in order.
  for (const char *p = sentenca; *p != 0; p++) {
    // A letter of `fatores` not yet in the list.
    char letra = *p;
    if (!ehfator(letra)) continue;
    unsigned indice = (unsigned)(unsigned char)letra - 'A';
    uint32_t bit = indice < 26 ? 1u << indice : 0;
    if (listados & bit) continue;
    int16_t incluido = 1;
    for (int16_t k = 0; bit == 0 && incluido && k < indicefator; k++)
      if (vetfatores[k] == letra) incluido = 0;
    if (incluido) {
      vetfatores[indicefator++] = maiuscula(letra);
      listados |= bit;
    }
  }
  return indicefator;
}

int8_t exibefatores(char *sentenca) {
  int16_t indicefator = listafatores(sentenca);
  if (indicefator == 0) {
    escreve_literal("Sentenca nao possui fatores");
    return 0;
  }
  // The heading's two rows, then each factor in list order (as "%c" would
  // print them one by one), in one text.
  const char cabecalho[] =
      "\n\n Fatores \n"
      "------- \n\n";
  char texto[sizeof cabecalho - 1 + SENTENCA_BYTES];
  memcpy(texto, cabecalho, sizeof cabecalho - 1);
  memcpy(texto + sizeof cabecalho - 1, vetfatores, indicefator);
  escreve_pronto(texto, (int)sizeof cabecalho - 1 + indicefator);
  return 1;
}

int8_t exibepossibilidades() {
  double possibilidades = potencia_de_dois((int)strlen(vetfatores));
  if (programa_atual == PROGRAMA_PALAVRA)
    escreve("\n \n Numero de possibilidades %lf", possibilidades);
  else
    escreve("\n \n Numero de possibilidades sao %2.0lf", possibilidades);
  return 1;
}
