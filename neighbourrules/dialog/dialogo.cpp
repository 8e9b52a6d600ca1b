#include "neighbourrules/dialog/dialogo.h"

#include "console/escrita.h"
#include "console/teclado.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/fatores.h"
#include "neighbourrules/regras.h"
#include "neighbourrules/tabela.h"

namespace {

void legenda() {
  move_cursor(15, 1);
  escreve("Tabela de conectivos e significados");
  move_cursor(20, 2);
  escreve("Conectivos       Simbolos");
  move_cursor(24, 4);
  escreve("E                &");
  move_cursor(24, 5);
  escreve("OU               |");
  move_cursor(24, 6);
  escreve("IMPLICA          >");
  move_cursor(24, 7);
  escreve("EQUIVALENCIA     =");
  move_cursor(24, 8);
  escreve("NEGACAO          !");
  move_cursor(1, 10);
  escreve("Digite a sentenca, Digite 'fim' para sair:\n");
}

}  // namespace

int verumb_dialogo(const Opcoes *) {
  console_inicia();
  for (;;) {
    limpa_tela();
    legenda();
    int lido = le_linha(sentenca, sizeof sentenca);
    if (lido == LEITURA_FIM) break;
    if (lido == LEITURA_LONGA) {
      escreve("Sentenca longa demais: no maximo %i caracteres", SENTENCA_MAXIMO);
    } else if (valida_sentenca(sentenca)) {
      c = chek_fator(sentenca);
      l = num_possibilidades((int16_t)c);
      escreve("Sentenca Valida  \n\n");
      escreve("A Quantidade de fatores distintos é: %2.0lf", c);
      escreve("\n\nO numero de possibilidades é %2.0lf", l);
      if (!espera_tecla()) break;
      limpa_tela();
      if (!tabela_verdade(sentenca, espera_tecla)) break;
    } else {
      escreve("Sentenca Invalida!!! DIGITE COM ATENCAO!!!");
    }
    if (sentenca[0] == 'f' && sentenca[1] == 'i' && sentenca[2] == 'm') break;
    if (!espera_tecla()) break;
  }
  console_termina();
  return 0;
}
