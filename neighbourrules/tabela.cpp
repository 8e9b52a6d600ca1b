#include "neighbourrules/tabela.h"

#include <string.h>

#include "comum/maiuscula.h"
#include "comum/subformulas.h"
#include "comum/textos.h"
#include "comum/veredito.h"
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

namespace {

// The notice of a sentence without a reading from (coluna, 3); where it does
// not fit the screen's width, its last words go on row 4 under its first.
void mostra_aviso(int coluna) {
  const char *aviso = TEXTO_SEM_RESULTADO;
  int n = (int)strlen(aviso), cabe = colunas_da_tela() - coluna + 1;
  int corte = n <= cabe ? 0 : cabe;  // 0 or less: no cut (it fits, or nothing fits)
  while (corte > 0 && aviso[corte] != ' ') corte--;
  move_cursor(coluna, 3);
  if (corte <= 0) {
    escreve("%s", aviso);
    return;
  }
  char primeira[128];
  memcpy(primeira, aviso, corte);
  primeira[corte] = 0;
  escreve("%s", primeira);
  move_cursor(coluna, 4);
  escreve("%s", aviso + corte + 1);
}

}  // namespace

int linhas_por_pagina(int linhas) { return linhas - 5 > 1 ? linhas - 5 : 1; }

int tabela_verdade(char *sentenca, int coluna_resultado, vira_pagina_fn vira_pagina) {
  int inteira = 1;
  char tabela[GRADE_LINHAS][GRADE_COLUNAS];
  int cabe = c <= GRADE_COLUNAS;
  if (cabe) preenche_tabela(tabela);

  // The sentence's own column stands two blank columns after the last factor's.
  // It is read before the factors are upper-cased.
  Leitura leitura;
  int com_coluna = (coluna_resultado & (TABELA_RESULTADO | TABELA_SUBFORMULAS)) && cabe;
  int lida = coluna_resultado && cabe && leitura_sentenca(sentenca, fator_dist, &leitura);
  int com_valores = com_coluna && lida;
  int coluna_sentenca = (int)(2 * c + 3);
  // -s: the values under every connective; -c: the verdict on the last page.
  Subformulas subs;
  int com_subformulas = com_valores && (coluna_resultado & TABELA_SUBFORMULAS);
  if (com_subformulas) monta_subformulas(&leitura, sentenca, &subs);
  char veredito[VEREDITO_BYTES] = "";
  if ((coluna_resultado & TABELA_VEREDITO) && cabe) {
    int32_t verdadeiras = 0;
    for (int r = 0; lida && r < (int)l; r++)
      verdadeiras += avalia_formula(&leitura, tabela[r]) == 'V';
    if (lida)
      linha_veredito(verdadeiras, (int32_t)l, veredito);
    else if (!com_coluna)
      strcpy(veredito, TEXTO_SEM_RESULTADO);
  }

  double k, tam_fator_distinto = (double)strlen(fator_dist);
  for (k = 0; k < tam_fator_distinto; k++) fator_dist[(int)k] = maiuscula(fator_dist[(int)k]);

  // Rows 5 to H - 1 hold combinations; a longer table goes in pages.
  int altura = linhas_da_tela();
  double cabem = linhas_por_pagina(altura);
  double por_pagina = l > cabem ? cabem : l;
  for (double primeira = 0; primeira == 0 || primeira < l; primeira += por_pagina) {
    if (primeira > 0) limpa_tela();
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
    if (com_valores) {
      move_cursor(coluna_sentenca, 3);
      escreve("%s", sentenca);
    } else if (com_coluna) {
      mostra_aviso(coluna_sentenca);
    }
    if (com_subformulas) {
      move_cursor(coluna_sentenca + lugar_principal(&leitura), 4);
      escreve("^");
    }
    double ultima = primeira + por_pagina < l ? primeira + por_pagina : l;
    for (double j = 0; j < c; j++)
      for (i = (int16_t)primeira; i < ultima; i++) {
        move_cursor((int)(2 * j + 2), (int)(i - primeira + 5));
        escreve("%c", tabela[i][(int)j]);
      }
    if (com_subformulas)
      for (i = (int16_t)primeira; i < ultima; i++) {
        char linha[SENTENCA_BYTES];
        linha_subformulas(&leitura, &subs, tabela[i], linha);
        move_cursor(coluna_sentenca, (int)(i - primeira + 5));
        escreve("%s", linha);
      }
    else if (com_valores)
      for (i = (int16_t)primeira; i < ultima; i++) {
        move_cursor(coluna_sentenca, (int)(i - primeira + 5));
        escreve("%c", avalia_formula(&leitura, tabela[i]));
      }
    if (ultima >= l && veredito[0]) {
      move_cursor(1, altura);
      escreve("%s", veredito);
    }
    if (ultima < l) {
      move_cursor(1, altura);
      escreve("Pressione uma tecla para continuar");
      if (!vira_pagina()) {
        inteira = 0;
        break;
      }
    }
  }

  for (k = 0; k < tam_fator_distinto; k++) fator_dist[(int)k] = 0;
  return inteira;
}
