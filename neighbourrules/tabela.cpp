#include "neighbourrules/tabela.h"

#include <string.h>

#include "comum/maiuscula.h"
#include "console/escrita.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/leitura.h"

void preenche_tabela(char tabela[GRADE_LINHAS][GRADE_COLUNAS]) {
  double j, aux = l / 2, cont = 0;
  for (j = 0; j < c; j++) {
    for (i = 0; i < l; i++) {
      if (cont < aux) {
        tabela[i][(int)j] = 'V';
        cont = cont + 1;
      } else {
        tabela[i][(int)j] = 'F';
        cont = cont + 1;
        if (cont / 2 == aux) cont = 0;
      }
    }
    aux = aux / 2;
  }
}

int linhas_por_pagina(int linhas) { return linhas - 5 > 1 ? linhas - 5 : 1; }

int tabela_verdade(char *sentenca, int coluna_resultado, vira_pagina_fn vira_pagina) {
  int inteira = 1;
  char tabela[GRADE_LINHAS][GRADE_COLUNAS];
  int cabe = c <= GRADE_COLUNAS;
  if (cabe) preenche_tabela(tabela);

  // The sentence's own column stands two blank columns after the last factor's.
  // It is read before the factors are upper-cased.
  Leitura leitura;
  int com_coluna = coluna_resultado && cabe;
  int com_valores = com_coluna && leitura_sentenca(sentenca, fator_dist, &leitura);
  int coluna_sentenca = (int)(2 * c + 3);

  double k, tam_fator_distinto = (double)strlen(fator_dist);
  for (k = 0; k < tam_fator_distinto; k++) fator_dist[(int)k] = maiuscula(fator_dist[(int)k]);

  // Rows 5 to H - 1 hold combinations; a longer table goes in pages. The
  // height is read again for every page, so that the pages follow the
  // terminal's size; a page shown when the size changed is drawn again, from
  // its first combination, at the new size.
  double por_pagina = 0;
  int de_novo = 0;
  for (double primeira = 0; primeira == 0 || primeira < l; primeira += por_pagina) {
    int altura = linhas_da_tela();
    double cabem = linhas_por_pagina(altura);
    por_pagina = l > cabem ? cabem : l;
    if (primeira > 0 || de_novo) limpa_tela();
    de_novo = 0;
    move_cursor(1, 1);
    escreve("TABELA VERDADE\n");
    for (k = 0; k < tam_fator_distinto; k++) {
      move_cursor((int)(2 * k + 2), 3);
      escreve("%c", fator_dist[(int)k]);
    }
    if (!cabe) {
      move_cursor(1, 5);
      escreve("Tabela grande demais para exibir: no maximo %i fatores", GRADE_COLUNAS);
      break;
    }
    if (com_coluna) {
      move_cursor(coluna_sentenca, 3);
      escreve("%s", com_valores ? sentenca : "Sem resultado: nao forma uma expressao");
    }
    double ultima = primeira + por_pagina < l ? primeira + por_pagina : l;
    for (double j = 0; j < c; j++)
      for (i = (int16_t)primeira; i < ultima; i++) {
        move_cursor((int)(2 * j + 2), (int)(i - primeira + 5));
        escreve("%c", tabela[i][(int)j]);
      }
    if (com_valores)
      for (i = (int16_t)primeira; i < ultima; i++) {
        move_cursor(coluna_sentenca, (int)(i - primeira + 5));
        escreve("%c", avalia_formula(&leitura, tabela[i]));
      }
    if (ultima < l) {
      move_cursor(1, altura);
      escreve("Pressione uma tecla para continuar");
      int virada = vira_pagina();
      if (virada == PAGINA_DE_NOVO) {
        de_novo = 1;
        por_pagina = 0;  // the same first combination again
        continue;
      }
      if (!virada) {
        inteira = 0;
        break;
      }
    }
  }

  for (k = 0; k < tam_fator_distinto; k++) fator_dist[(int)k] = 0;
  return inteira;
}
