#include "neighbourrules/dialog/dialogo.h"

#include "comum/documento.h"
#include "comum/lugar.h"
#include "comum/textos.h"
#include "console/escrita.h"
#include "console/teclado.h"
#include "neighbourrules/dialog/contagens.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/fatores.h"
#include "neighbourrules/leitura.h"
#include "neighbourrules/regras.h"
#include "neighbourrules/tabela.h"

namespace {

// What the fixed positions need: the notice for a table too large starts at
// column 1 and is 53 columns long; the counts end on row 16.
const int COLUNAS_MINIMAS = 53, LINHAS_MINIMAS = 16;

// The legend: each text at its column and row.
struct LinhaDaLegenda {
  int coluna, linha;
  const char *texto;
};
const LinhaDaLegenda legenda_linhas[] = {
    {15, 1, "Tabela de conectivos e significados"},
    {20, 2, "Conectivos       Simbolos"},
    {24, 4, "E                &"},
    {24, 5, "OU               |"},
    {24, 6, "IMPLICA          >"},
    {24, 7, "EQUIVALENCIA     ="},
    {24, 8, "NEGACAO          !"},
};

// The same rows as one text from (1, 1): blanks before each row's text, line
// breaks down to the next row. Made once.
const char *legenda_inteira() {
  static char texto[512];
  if (texto[0] == 0) {
    int n = 0, linha = 1;
    for (const LinhaDaLegenda &l : legenda_linhas) {
      for (; linha < l.linha; linha++) texto[n++] = '\n';
      for (int k = 1; k < l.coluna; k++) texto[n++] = ' ';
      for (const char *t = l.texto; *t; t++) texto[n++] = *t;
    }
    texto[n] = 0;
  }
  return texto;
}

// The legend and the prompt, on the screen just cleared (the cursor at (1, 1)).
void legenda() {
  if (linhas_da_tela() >= LINHAS_MINIMAS && colunas_da_tela() >= COLUNAS_MINIMAS) {
    // Every row fits its row: the same screen as a move and a text per row.
    escreve("%s", legenda_inteira());
  } else {
    for (const LinhaDaLegenda &l : legenda_linhas) {
      move_cursor(l.coluna, l.linha);
      escreve("%s", l.texto);
    }
    // The fixed positions do not all fit: say so on the blank row above the prompt.
    move_cursor(1, linhas_da_tela() < 9 ? linhas_da_tela() : 9);
    escreve("Terminal pequeno: use ao menos %ix%i", COLUNAS_MINIMAS, LINHAS_MINIMAS);
  }
  move_cursor(1, 10);
  escreve("Digite a sentenca, Digite 'fim' para sair:\n");
}

// Under the verdict (row 12): the sentence as typed from (1, 13) and a caret on
// row 14, under the character where the scan stopped. The rows follow the
// verdict by line breaks, so they stay under it even where the typed line took
// more than one row.
void mostra_parada(const Parada *parada) {
  if (parada->regra != PARADA_NENHUMA) mostra_lugar(sentenca, tam_sentenca, parada->lugar);
}

// A page of the table is shown until a key, or until the terminal's size
// changes: then the table draws the page again at the new size.
int vira_pagina() {
  int r = espera_tecla_ou_tamanho();
  return r == TECLA_TAMANHO_NOVO ? PAGINA_DE_NOVO : r;
}

// Under the counts, for a valid sentence with no reading: the sentence again
// and a caret where its reading fails (the table shows the notice).
void mostra_falha_da_leitura() {
  Leitura leitura;
  if (!leitura_sentenca(sentenca, fator_dist, &leitura))
    mostra_lugar(sentenca, tam_sentenca, leitura.falha);
}

// texto_das_contagens of `fatores` and `possibilidades`, made again only when
// they differ from those of the last text made; null where it cannot be made.
const char *contagens(double fatores, double possibilidades) {
  static char texto[CONTAGENS_BYTES];
  static double de_fatores = -1, de_possibilidades = -1;
  if (fatores != de_fatores || possibilidades != de_possibilidades) {
    if (!texto_das_contagens(texto, fatores, possibilidades)) return nullptr;
    de_fatores = fatores;
    de_possibilidades = possibilidades;
  }
  return texto;
}

}  // namespace

int verumb_dialogo(const Opcoes *opcoes) {
  if (opcoes->formato != FORMATO_NENHUM) return verumb_filtro(opcoes);
  console_inicia();
  for (;;) {
    int esperou = 0;  // the table's last page took the key after it
    limpa_tela();
    legenda();
    int lido = le_linha(sentenca, sizeof sentenca);
    Parada parada;
    if (lido == LEITURA_FIM) break;
    if (lido == LEITURA_LONGA) {
      escreve(TEXTO_LONGA, SENTENCA_MAXIMO);
    } else if (examina_sentenca(sentenca, &parada)) {
      c = chek_fator(sentenca);
      l = num_possibilidades((int16_t)c);
      // The verdict and the two counts below it, as one text.
      if (const char *texto = contagens(c, l))
        escreve("%s", texto);
      else
        escreve(FORMATO_CONTAGENS, c, l);
      int mostra = (opcoes->resultado || opcoes->subformulas ? TABELA_RESULTADO : 0) |
                   (opcoes->subformulas ? TABELA_SUBFORMULAS : 0) |
                   (opcoes->classifica ? TABELA_VEREDITO : 0);
      if (mostra && opcoes->posicao && c <= GRADE_COLUNAS) mostra_falha_da_leitura();
      if (!espera_tecla()) break;
      limpa_tela();
      // The key after the table is awaited by the table itself, so that its
      // last page, too, follows the terminal's size. (No valid sentence passes
      // the exit test below, so the order of the two does not show.)
      if (!tabela_verdade(sentenca, mostra | TABELA_ESPERA_NO_FIM, vira_pagina)) break;
      esperou = 1;
    } else {
      escreve("Sentenca Invalida!!! DIGITE COM ATENCAO!!!");
      if (opcoes->posicao) mostra_parada(&parada);
    }
    if (sentenca[0] == 'f' && sentenca[1] == 'i' && sentenca[2] == 'm') break;
    if (!esperou && !espera_tecla()) break;
  }
  console_termina();
  return 0;
}
