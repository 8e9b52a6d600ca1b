#include "neighbourrules/tabela.h"

#include <string.h>

#include "comum/celulas.h"
#include "comum/maiuscula.h"
#include "comum/subformulas.h"
#include "comum/textos.h"
#include "comum/veredito.h"
#include "console/escrita.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/leitura.h"

namespace {

// The cells of eight columns for each value of a byte, the most significant
// bit first: cell k is V when bit 7 - k of the value is 0, F when it is 1. For
// a value below 2^n the last n cells are those of its n columns.
constexpr CelulasVF<8, true> oito;

int pagina_rapida = 1;  // see tabela_pagina_rapida

}  // namespace

void preenche_tabela(char tabela[GRADE_LINHAS][GRADE_COLUNAS]) {
  // Column j is blocks of 2^(c-1-j) V, then as many F: the cell of row r is V
  // when bit c - 1 - j of r is 0. The grid is filled row by row from `oito`:
  // up to eight columns, row r is the last c cells of entry r (copied as the
  // first four and the last four from four columns on, below that as the
  // first cell and the last two, overlapping); of nine, the entry of r / 2 and
  // the cell of bit 0. No cell past column c - 1 is written.
  static_assert(GRADE_COLUNAS <= 9, "a row is at most an entry of oito and one cell");
  int colunas = (int)c, linhas = (int)l;
  if (colunas > 8) {
    for (int r = 0; r < linhas; r++) {
      memcpy(tabela[r], oito.celulas[r >> 1], 8);
      tabela[r][8] = r & 1 ? 'F' : 'V';
    }
  } else if (colunas >= 4) {
    for (int r = 0; r < linhas; r++) {
      const char *celulas = oito.celulas[r] + 8 - colunas;
      memcpy(tabela[r], celulas, 4);
      memcpy(tabela[r] + colunas - 4, celulas + colunas - 4, 4);
    }
  } else if (colunas >= 1) {
    for (int r = 0; r < linhas; r++) {
      const char *celulas = oito.celulas[r] + 8 - colunas;
      tabela[r][0] = celulas[0];
      if (colunas > 1) memcpy(tabela[r] + colunas - 2, celulas + colunas - 2, 2);
    }
  }
  if (colunas > 0) i = (int16_t)linhas;  // as the column-by-column fill leaves it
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
  escreve_texto(aviso, corte);
  move_cursor(coluna, 4);
  escreve("%s", aviso + corte + 1);
}

// Bytes of the whole characters at the start of `texto` (n bytes) that take
// at most `colunas` cells: all of them when they fit, 0 when none does.
int cabem_em(const char *texto, int n, int colunas) {
  if (colunas_do_texto(texto, n) <= colunas) return n;
  int corte = 0;
  while (corte < n) {
    int mais = corte + caracter_do_texto(texto + corte, n - corte);
    if (colunas_do_texto(texto, mais) > colunas) break;
    corte = mais;
  }
  return corte;
}

const char RETICENCIAS[] = TEXTO_RETICENCIAS;
const int TAMANHO_RETICENCIAS = sizeof RETICENCIAS - 1;

// The sentence on row 3 from `coluna`. One that would pass the screen's last
// column is cut at whole characters and ends in "..." in that column (on a
// row too narrow for a character and the "...", it is only cut). Returns the
// columns its characters take: what stands under the sentence stays within
// them, so that nothing stands under the "..." and no row wraps onto the next.
int mostra_sentenca(const char *sentenca, int coluna) {
  int cabe = colunas_da_tela() - coluna + 1;
  if (cabe <= 0 || linhas_da_tela() < 3) return 0;
  int n = (int)strlen(sentenca), corte = cabem_em(sentenca, n, cabe);
  int marca = corte < n && cabe > TAMANHO_RETICENCIAS;
  if (marca) corte = cabem_em(sentenca, n, cabe - TAMANHO_RETICENCIAS);
  move_cursor(coluna, 3);
  escreve_texto(sentenca, corte);
  if (marca) escreve("%s", RETICENCIAS);
  return colunas_do_texto(sentenca, corte);
}

// What stands under the sentence from (coluna, linha), cut after `largura`
// columns (at whole characters); nothing on a row below the screen.
void escreve_sob_sentenca(int coluna, int linha, const char *texto, int largura) {
  int corte = cabem_em(texto, (int)strlen(texto), largura);
  if (corte <= 0 || linha > linhas_da_tela()) return;
  move_cursor(coluna, linha);
  escreve_texto(texto, corte);
}

}  // namespace

void tabela_pagina_rapida(int ligada) { pagina_rapida = ligada; }

int linhas_por_pagina(int linhas) { return linhas - 5 > 1 ? linhas - 5 : 1; }

void desenha_por_celula(char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira, int quantas,
                        const Leitura *leitura) {
  auto ultima = (int16_t)(primeira + quantas);
  for (double j = 0; j < c; j++)
    for (i = (int16_t)primeira; i < ultima; i++) {
      move_cursor((int)(2 * j + 2), (int)(i - primeira + 5));
      escreve("%c", tabela[i][(int)j]);
    }
  // A value whose column lies past the screen's last is not drawn: the
  // ignored move would leave it at the cursor, over another cell.
  if (leitura && 2 * c + 3 <= colunas_da_tela())
    for (i = (int16_t)primeira; i < ultima; i++) {
      move_cursor((int)(2 * c + 3), (int)(i - primeira + 5));
      escreve("%c", avalia_formula(leitura, tabela[i]));
    }
}

namespace {

// Bytes of one combination's row as texto_das_combinacoes puts it, its line break included.
const int BYTES_POR_LINHA = 2 * GRADE_COLUNAS + 4;

// Combinations primeira to primeira + quantas - 1 as text at `destino`, a line
// break between two: each row a blank (column 1), its cells with a blank after
// each but the last and, with `leitura`, the value two columns on. Returns the
// bytes of the text, fewer than quantas * BYTES_POR_LINHA; the byte after it
// may be written too (a line break after the last row).
int texto_das_combinacoes(char *destino, char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira,
                          int quantas, const Leitura *leitura) {
  int colunas = (int)c, n = 0;
  if (!leitura) {
    n = linhas_com_brancos(destino, tabela[primeira], GRADE_COLUNAS, quantas, colunas);
    return n > 0 ? n - 1 : 0;
  }
  for (int r = primeira; r < primeira + quantas; r++) {
    celulas_com_brancos(destino + n, tabela[r], colunas);
    n += 2 * colunas;
    if (leitura) {
      destino[n++] = ' ';
      destino[n++] = ' ';
      destino[n++] = avalia_formula(leitura, tabela[r]);
    }
    destino[n++] = '\n';
  }
  return quantas > 0 ? n - 1 : 0;
}

// Where desenha_combinacoes may write the rows as text: each fits its row,
// and the screen has a row for each.
int combinacoes_cabem(int quantas, const Leitura *leitura) {
  int largura = leitura ? 2 * (int)c + 3 : 2 * (int)c + 1;
  return largura <= colunas_da_tela() && 4 + quantas <= linhas_da_tela();
}

}  // namespace

void desenha_combinacoes(char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira, int quantas,
                         const Leitura *leitura) {
  if (!combinacoes_cabem(quantas, leitura)) {
    desenha_por_celula(tabela, primeira, quantas, leitura);
    return;
  }
  // The rows go out as one text from column 1 of row 5, a line break between
  // two rows, gathered in blocks of rows.
  const int por_bloco = 64;
  char bloco[por_bloco * BYTES_POR_LINHA + 1];
  move_cursor(1, 5);
  int ultima = primeira + quantas;
  for (int r = primeira; r < ultima; r += por_bloco) {
    int n = 0;
    if (r > primeira) bloco[n++] = '\n';
    n += texto_das_combinacoes(bloco + n, tabela, r,
                               ultima - r < por_bloco ? ultima - r : por_bloco, leitura);
    bloco[n] = 0;
    escreve("%s", bloco);
  }
  i = (int16_t)ultima;  // as the loop over the rows leaves it
}

namespace {

// The factors on row 3, factor k at column 2k + 2. Where all fit the screen's
// width (cabecalho_cabe), as one text from column 1, a blank before each
// letter (the same screen as a move and a letter each, which is how a narrower
// one gets them).
int cabecalho_cabe(int tamanho) {
  return tamanho > 0 && 2 * tamanho <= colunas_da_tela() && linhas_da_tela() >= 3;
}

int texto_do_cabecalho(char *destino, int tamanho) {
  int n = 0;
  for (int k = 0; k < tamanho; k++) {
    destino[n++] = ' ';
    destino[n++] = fator_dist[k];
  }
  return n;
}

void desenha_cabecalho(int tamanho) {
  if (cabecalho_cabe(tamanho)) {
    char texto[2 * SENTENCA_BYTES + 1];
    texto[texto_do_cabecalho(texto, tamanho)] = 0;
    move_cursor(1, 3);
    escreve("%s", texto);
    return;
  }
  for (double k = 0; k < tamanho; k++) {
    move_cursor((int)(2 * k + 2), 3);
    escreve("%c", fator_dist[(int)k]);
  }
}

const char TITULO[] = "TABELA VERDADE\n";

// Screen rows a page drawn as one text may have: room for it in `pagina`.
const int PAGINA_LINHAS = 128;

// A page whose parts all stand where they belong without a move: the title
// on row 1, the header (cabecalho_cabe), the rows (combinacoes_cabem) and,
// with `ultima_linha`, a row between the last combination and the screen's
// last row; on a screen of at most PAGINA_LINHAS rows.
int pagina_cabe(int tamanho, int quantas, const Leitura *leitura, const char *ultima_linha) {
  return linhas_da_tela() <= PAGINA_LINHAS && colunas_da_tela() >= (int)sizeof TITULO - 2 &&
         cabecalho_cabe(tamanho) && combinacoes_cabem(quantas, leitura) &&
         (!ultima_linha || 4 + quantas < linhas_da_tela());
}

// Room for the longest page: the title and the header with their line breaks,
// the screen's other rows (each a combination or a line break) and the last
// row's text.
char pagina[sizeof TITULO + 2 * GRADE_COLUNAS + 2 + PAGINA_LINHAS * BYTES_POR_LINHA +
            VEREDITO_BYTES];

// The title and the factors, each at its place.
void desenha_titulo_e_cabecalho(int tamanho) {
  move_cursor(1, 1);
  escreve("%s", TITULO);
  desenha_cabecalho(tamanho);
}

// Where pagina_cabe: the title, the factors (`tamanho`), combinations primeira
// to primeira + quantas - 1 (with `leitura` their values) and `ultima_linha`
// (none when null) as one text from (1, 1), line breaks down to each row: the
// same screen, cursor and `i` as desenha_titulo_e_cabecalho, desenha_combinacoes
// and the last row's text at (1, H). With `no_canto` the cursor already
// stands at (1, 1) (the screen just cleared, nothing put on it since).
void desenha_pagina_num_texto(char tabela[GRADE_LINHAS][GRADE_COLUNAS], int primeira, int quantas,
                              const Leitura *leitura, int tamanho, const char *ultima_linha,
                              int no_canto) {
  int n = (int)sizeof TITULO - 1;
  memcpy(pagina, TITULO, n);
  pagina[n++] = '\n';
  n += texto_do_cabecalho(pagina + n, tamanho);
  pagina[n++] = '\n';
  pagina[n++] = '\n';
  n += texto_das_combinacoes(pagina + n, tabela, primeira, quantas, leitura);
  i = (int16_t)(primeira + quantas);  // as desenha_combinacoes leaves it
  if (ultima_linha) {
    for (int linha = 4 + quantas; linha < linhas_da_tela(); linha++) pagina[n++] = '\n';
    int k = (int)strlen(ultima_linha);
    memcpy(pagina + n, ultima_linha, k);
    n += k;
  }
  pagina[n] = 0;
  if (!no_canto) move_cursor(1, 1);
  escreve("%s", pagina);
}

}  // namespace

int tabela_verdade(char *sentenca, int coluna_resultado, vira_pagina_fn vira_pagina) {
  int inteira = 1;
  char tabela[GRADE_LINHAS][GRADE_COLUNAS];
  int cabe = c <= GRADE_COLUNAS;
  if (cabe) preenche_tabela(tabela);
  int le = coluna_resultado & (TABELA_RESULTADO | TABELA_SUBFORMULAS | TABELA_VEREDITO);

  // The sentence's own column stands two blank columns after the last factor's.
  // It is read before the factors are upper-cased.
  Leitura leitura;
  int com_coluna = (coluna_resultado & (TABELA_RESULTADO | TABELA_SUBFORMULAS)) && cabe;
  // Read only when a column or the verdict asks for it (not for the wait flag).
  int lida = le && cabe && leitura_sentenca(sentenca, fator_dist, &leitura);
  int com_valores = com_coluna && lida;
  int coluna_sentenca = (int)(2 * c + 3);
  // -s: the values under every connective; -c: the verdict on the last page.
  Subformulas subs;
  int com_subformulas = com_valores && (coluna_resultado & TABELA_SUBFORMULAS);
  if (com_subformulas) monta_subformulas(&leitura, sentenca, &subs);
  char veredito[VEREDITO_BYTES];
  veredito[0] = 0;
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

  // Rows 5 to H - 1 hold combinations; a longer table goes in pages. The
  // height is read again for every page, so that the pages follow the
  // terminal's size; a page shown when the size changed is drawn again, from
  // its first combination, at the new size.
  double por_pagina = 0;
  int de_novo = 0;
  int espera_no_fim = coluna_resultado & TABELA_ESPERA_NO_FIM;
  for (double primeira = 0; primeira == 0 || primeira < l; primeira += por_pagina) {
    int altura = linhas_da_tela();
    double cabem = linhas_por_pagina(altura);
    por_pagina = l > cabem ? cabem : l;
    int limpou = primeira > 0 || de_novo;
    if (limpou) limpa_tela();
    de_novo = 0;
    double ultima = primeira + por_pagina < l ? primeira + por_pagina : l;
    int quantas = (int)(ultima - primeira);
    // The values go with the cells, unless the sub-formulas' go after them.
    const Leitura *valores = com_valores && !com_subformulas ? &leitura : nullptr;
    const char *ultima_linha = !cabe              ? nullptr
                               : ultima < l       ? "Pressione uma tecla para continuar"
                               : veredito[0] != 0 ? veredito
                                                  : nullptr;
    // Where every part fits, the title, the factors, the rows and (unless the
    // sub-formulas' values come after the rows) the last row go as one text,
    // after what stands from the sentence's column: the sentence is cut at the
    // screen's last column, so neither overlaps the other. (The notice of a
    // sentence without a reading may wrap, or stand at the cursor: it keeps
    // its place between the factors and the rows.)
    const char *no_texto = com_subformulas ? nullptr : ultima_linha;
    int num_texto = pagina_rapida && cabe && (!com_coluna || com_valores) &&
                    pagina_cabe((int)tam_fator_distinto, quantas, valores, no_texto);
    if (!num_texto) desenha_titulo_e_cabecalho((int)tam_fator_distinto);
    if (!cabe) {
      move_cursor(1, 5);
      escreve(TEXTO_GRANDE, GRADE_COLUNAS);
      if (!espera_no_fim) break;
      int virada = vira_pagina();
      if (virada == PAGINA_DE_NOVO) {
        de_novo = 1;
        por_pagina = 0;
        continue;
      }
      inteira = virada != 0;
      break;
    }
    // The sentence, the caret and the values are cut at the screen's last
    // column: written past it, they would wrap onto the next row's cells.
    int largura = 0;
    if (com_valores)
      largura = mostra_sentenca(sentenca, coluna_sentenca);
    else if (com_coluna)
      mostra_aviso(coluna_sentenca);
    if (com_subformulas && lugar_principal(&leitura) < largura && linhas_da_tela() >= 4) {
      move_cursor(coluna_sentenca + lugar_principal(&leitura), 4);
      escreve("^");
    }
    if (num_texto)
      desenha_pagina_num_texto(tabela, (int)primeira, quantas, valores, (int)tam_fator_distinto,
                               no_texto, limpou && !com_coluna);
    else
      desenha_combinacoes(tabela, (int)primeira, quantas, valores);
    // The sub-formulas' rows go after the cells, each at its own position.
    if (com_subformulas)
      for (i = (int16_t)primeira; i < ultima; i++) {
        char linha[SENTENCA_BYTES];
        linha_subformulas(&leitura, &subs, tabela[i], linha);
        escreve_sob_sentenca(coluna_sentenca, (int)(i - primeira + 5), linha, largura);
      }
    if (ultima_linha && !(num_texto && no_texto)) {
      move_cursor(1, altura);
      escreve("%s", ultima_linha);
    }
    if (ultima < l || espera_no_fim) {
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
