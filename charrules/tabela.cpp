#include "charrules/tabela.h"

#include <string.h>

#include "charrules/estado.h"
#include "charrules/leitura.h"
#include "charrules/tabela_curta.h"
#include "comum/celulas.h"
#include "comum/lugar.h"
#include "comum/medida.h"
#include "comum/potencia.h"
#include "comum/subformulas.h"
#include "comum/textos.h"
#include "comum/veredito.h"
#include "console/escrita.h"

namespace {

// The cells of eight grid columns for each value of a byte: cell k is V when
// bit k of the value is 0, F when it is 1.
constexpr CelulasVF<8, false> oito;

}  // namespace

namespace {

// Rows 0 to limite - 1 of the grid, W to 2W cells each (itens of them): a row
// is its first W cells and its last W, which overlap in the cells between
// and agree there (cell [r][x] is V when bit x of r is 0).
template <int W>
void enche_linhas(char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int limite, int itens) {
  const int resto = itens - W, mascara = (1 << W) - 1;
  for (int r = 0; r < limite; r++) {
    memcpy(vetpossib[r], oito.celulas[r & mascara], W);
    memcpy(vetpossib[r] + resto, oito.celulas[(r >> resto) & mascara], W);
  }
}

}  // namespace

int16_t montatabela(char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int16_t itens) {
  int16_t limite = (int16_t)potencia_de_dois(itens);
  // Column x is blocks of 2^x rows of one letter, V first, the letter changing
  // from block to block: cell [r][x] is V when bit x of r is 0. The grid is
  // filled row by row, several cells a store; no cell past column itens - 1
  // is written.
  if (itens >= 8)
    enche_linhas<8>(vetpossib, limite, itens);
  else if (itens >= 4)
    enche_linhas<4>(vetpossib, limite, itens);
  else if (itens >= 2)
    enche_linhas<2>(vetpossib, limite, itens);
  else if (itens == 1)
    enche_linhas<1>(vetpossib, limite, itens);
  return limite;
}

namespace {

// The eight cells at `celulas` put at `destino` in the opposite order:
// destino[k] = celulas[7 - k].
inline void poe_oito_ao_contrario(char *destino, const char *celulas) {
  uint64_t oito;
  memcpy(&oito, celulas, 8);
  oito = __builtin_bswap64(oito);
  memcpy(destino, &oito, 8);
}

// The four cells at `celulas` put at `destino` in the opposite order.
inline void poe_quatro_ao_contrario(char *destino, const char *celulas) {
  uint32_t quatro;
  memcpy(&quatro, celulas, 4);
  quatro = __builtin_bswap32(quatro);
  memcpy(destino, &quatro, 4);
}

// The titles of the two editions, each before the header.
const char TITULO_PALAVRA[] = "\n\nTabela da Verdade\n";
const char TITULO_LINHA[] = "\n\nTabela da Verdade               \n";
const int TITULO_BYTES = (int)sizeof TITULO_LINHA - 1;  // the longer

// The title of the running program, then the header: each factor of
// `vetfatores` (`itens` of them) in list order, as "%c" prints them one by
// one; put at `destino` (TITULO_BYTES + 26 bytes at least, and + itens; those
// after the header left as they come). Returns the bytes put.
int poe_titulo(char *destino, int itens) {
  int n;
  if (programa_atual == PROGRAMA_PALAVRA) {
    n = (int)sizeof TITULO_PALAVRA - 1;
    memcpy(destino, TITULO_PALAVRA, sizeof TITULO_PALAVRA - 1);
  } else {
    n = (int)sizeof TITULO_LINHA - 1;
    memcpy(destino, TITULO_LINHA, sizeof TITULO_LINHA - 1);
  }
  // As many bytes as a list of the 26 letters holds, in one copy of a fixed size.
  if (itens <= 26)
    memcpy(destino + n, vetfatores, 26);
  else
    memcpy(destino + n, vetfatores, itens);
  return n + itens;
}

// The title and the header (poe_titulo) printed as one text.
void imprime_titulo(int itens) {
  char titulo[TITULO_BYTES + SENTENCA_BYTES];
  escreve_pronto(titulo, poe_titulo(titulo, itens));
}

// The title and the header, then the rows of a table of up to CURTA_FATORES
// factors as made at compile time (tabelas_curtas): below four factors one
// text, of four the title apart from the rows.
void imprime_tabela_curta(int itens) {
  const int TRES_BYTES = (1 << 3) * (3 + 1);  // the rows of three factors
  if (itens == CURTA_FATORES) {
    imprime_titulo(itens);
    escreve_pronto(tabelas_curtas.texto[itens], tabelas_curtas.bytes[itens]);
    return;
  }
  char bloco[TITULO_BYTES + SENTENCA_BYTES + TRES_BYTES];
  int n = poe_titulo(bloco, itens);
  // The rows of up to three factors in one copy of a fixed size.
  memcpy(bloco + n, tabelas_curtas.texto[itens], TRES_BYTES);
  escreve_pronto(bloco, n + tabelas_curtas.bytes[itens]);
}

// The title and the header, then the rows of a table of more than
// CURTA_FATORES and up to TABELA_FATORES factors with no column after the
// cells, the title apart from the rows, these printed as one text: each row a
// line break and the grid row's first w cells turned round at its end and its
// last w turned round at its start (w = 8, or 4 below eight factors), the two
// meeting in the cells between.
void imprime_tabela_simples(const char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int limite,
                            int itens) {
  char bloco[TABELA_LINHAS * (TABELA_FATORES + 1)];
  int n = 0;
  imprime_titulo(itens);
  if (itens >= 8) {
    for (int r = 0; r < limite; r++, n += itens + 1) {
      bloco[n] = '\n';
      poe_oito_ao_contrario(bloco + n + 1, vetpossib[r] + itens - 8);
      poe_oito_ao_contrario(bloco + n + 1 + itens - 8, vetpossib[r]);
    }
  } else {
    for (int r = 0; r < limite; r++, n += itens + 1) {
      bloco[n] = '\n';
      poe_quatro_ao_contrario(bloco + n + 1, vetpossib[r] + itens - 4);
      poe_quatro_ao_contrario(bloco + n + 1 + itens - 4, vetpossib[r]);
    }
  }
  escreve_pronto(bloco, n);
}

// After the title and the header, for a sentence that reads as a formula
// (`leitura`): what `opcoes` asks for (the sentence's own column, the
// subformulas, the verdict) and the rows with it.
void imprime_linhas_lidas(const char *sentenca, const Opcoes *opcoes, const Leitura *leitura,
                          const char vetpossib[TABELA_LINHAS][TABELA_COLUNAS], int limite,
                          int itens) {
  int resultado = opcoes->resultado || opcoes->subformulas;
  int subformulas = opcoes->subformulas;
  if (resultado) escreve(" %s", sentenca);
  // -s: a marker row with a caret under the main connective, then the values
  // under every connective.
  Subformulas subs;
  if (subformulas) {
    monta_subformulas(leitura, sentenca, &subs);
    escreve("\n%*s^", itens + 1 + lugar_principal(leitura), "");
  }
  int32_t verdadeiras = 0;
  // The rows are printed in blocks: each row a line break and its cells. The
  // fewer the blocks, the more of a long table's rows go by the screen in one
  // copy.
  const int BLOCO_BYTES = (int)TABELA_LINHAS * (TABELA_FATORES + 3) + 1;
  char bloco[BLOCO_BYTES + SENTENCA_BYTES];
  int n = 0;
  for (int r = 0; r < limite; r++) {
    bloco[n++] = '\n';
    // The cells from the last grid column to the first: the letter of each
    // factor in list order.
    const char *celulas = vetpossib[r];
    char *valores = bloco + n;
    int x = itens - 1;
    for (; x >= 7; x -= 8) {  // eight cells at a time
      poe_oito_ao_contrario(bloco + n, celulas + x - 7);
      n += 8;
    }
    if (itens >= 8 && x >= 0) {
      // The last x + 1 cells as the tail of a word turned round from cells
      // 7 to 0: its first bytes land on cells already put there, the same.
      poe_oito_ao_contrario(bloco + n + x + 1 - 8, celulas);
      n += x + 1;
    } else {
      for (; x >= 0; x--) bloco[n++] = celulas[x];
    }
    char lido = avalia_formula(leitura, valores);
    verdadeiras += lido == 'V';
    if (subformulas) {
      bloco[n++] = ' ';
      n += linha_subformulas(leitura, &subs, valores, bloco + n);
    } else if (resultado) {
      bloco[n++] = ' ';
      bloco[n++] = lido;
    }
    // A row of -s takes up to SENTENCA_BYTES more than the others.
    if (n > BLOCO_BYTES - (TABELA_FATORES + 4) || r == limite - 1) {
      escreve_pronto(bloco, n);
      n = 0;
    }
  }
  if (opcoes->classifica) {
    char linha[VEREDITO_BYTES];
    linha_veredito(verdadeiras, limite, linha);
    escreve("\n%s", linha);
  }
}

// The table of exibetabela; with `sentenca`, also what `opcoes` asks for (the
// sentence's own column, the subformulas, the verdict), or the notice when the
// sentence has no reading.
void imprimetabela(const char *sentenca, const Opcoes *opcoes) {
  int16_t itens = medida(vetfatores);
  if (itens > TABELA_FATORES) {
    imprime_titulo(itens);
    escreve("\n" TEXTO_GRANDE, TABELA_FATORES);
    return;
  }

  Leitura leitura;
  int lida = sentenca != nullptr && leituraexp(sentenca, vetfatores, &leitura);
  if (!lida && itens <= CURTA_FATORES) {
    imprime_tabela_curta(itens);
  } else {
    char vetpossib[TABELA_LINHAS][TABELA_COLUNAS];
    int16_t limite = montatabela(vetpossib, itens);
    if (!lida) {
      imprime_tabela_simples(vetpossib, limite, itens);
    } else {
      imprime_titulo(itens);
      imprime_linhas_lidas(sentenca, opcoes, &leitura, vetpossib, limite, itens);
    }
  }
  if (sentenca != nullptr && !lida) {
    escreve("\n%s", TEXTO_SEM_RESULTADO);
    if (opcoes->posicao) mostra_lugar(sentenca, (int)strlen(sentenca), leitura.falha);
  }
}

}  // namespace

int8_t exibetabela() {
  // A short table without the grid the others are made in.
  int16_t itens = medida(vetfatores);
  if (itens <= CURTA_FATORES)
    imprime_tabela_curta(itens);
  else
    imprimetabela(nullptr, nullptr);
  return 1;
}

int8_t exibetabela_resultado(const char *sentenca) {
  Opcoes opcoes = {};
  opcoes.resultado = 1;
  imprimetabela(sentenca, &opcoes);
  return 1;
}

int8_t exibetabela_opcoes(const char *sentenca, const Opcoes *opcoes) {
  imprimetabela(sentenca, opcoes);
  return 1;
}
