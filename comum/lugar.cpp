#include "comum/lugar.h"

#include "console/escrita.h"

void mostra_lugar(const char *sentenca, int tamanho, int lugar) {
  escreve("\n");
  escreve_texto(sentenca, tamanho);
  escreve("\n%*s^", colunas_do_texto(sentenca, lugar), "");
}
