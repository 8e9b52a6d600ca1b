#include "charrules/fatores.h"

#include <string.h>

#include "charrules/estado.h"
#include "charrules/fatores_rapidos.h"
#include "comum/medida.h"
#include "comum/potencia.h"
#include "console/escrita.h"

int16_t listafatores(const char *sentenca) {
  return lista_fatores(sentenca, vetfatores, medida(vetfatores));
}

int8_t exibefatores(char *sentenca) {
  int16_t indicefator = listafatores(sentenca);
  if (indicefator == 0) {
    escreve_literal("Sentenca nao possui fatores");
    return 0;
  }
  // The heading's two rows, then each factor in list order (as "%c" would
  // print them one by one), in one text.
  static const char cabecalho[] =
      "\n\n Fatores \n"
      "------- \n\n";
  char texto[sizeof cabecalho + SENTENCA_BYTES];
  // The factors go over the heading's NUL: a list of up to the 26 letters
  // and its NUL in one copy of a fixed size.
  memcpy(texto, cabecalho, sizeof cabecalho);
  if (indicefator <= 26)
    memcpy(texto + sizeof cabecalho - 1, vetfatores, 27);
  else
    memcpy(texto + sizeof cabecalho - 1, vetfatores, indicefator + 1);
  escreve_pronto(texto, (int)sizeof cabecalho - 1 + indicefator);
  return 1;
}

namespace {

// The count line of each program.
#define CONTAGEM_PALAVRA "\n \n Numero de possibilidades %lf"
#define CONTAGEM_LINHA "\n \n Numero de possibilidades sao %2.0lf"

// The count line of each number of factors a list holds (0 to 26), in the
// format of each program, made by the formatter the first time it is shown:
// the same line every time. The longest, of 26 factors, has 44 bytes.
const int LINHA_CONTAGEM_BYTES = 64;
char linhas_contagem[2][27][LINHA_CONTAGEM_BYTES];
int tamanhos_contagem[2][27];  // 0: not made yet

}  // namespace

int8_t exibepossibilidades() {
  int n = medida(vetfatores);
  double possibilidades = potencia_de_dois(n);
  int palavra = programa_atual == PROGRAMA_PALAVRA;
  if (n > 26) {  // not from exibefatores: the line as the formatter prints it
    if (palavra)
      escreve(CONTAGEM_PALAVRA, possibilidades);
    else
      escreve(CONTAGEM_LINHA, possibilidades);
    return 1;
  }
  char *linha = linhas_contagem[palavra][n];
  int &tamanho = tamanhos_contagem[palavra][n];
  if (tamanho == 0) {
    if (palavra)
      tamanho = formata_texto(linha, LINHA_CONTAGEM_BYTES, CONTAGEM_PALAVRA, possibilidades);
    else
      tamanho = formata_texto(linha, LINHA_CONTAGEM_BYTES, CONTAGEM_LINHA, possibilidades);
  }
  escreve_pronto(linha, tamanho);
  return 1;
}
