// The truth table drawn at screen positions: the grid, the cells on the screen
// model, the cursor afterwards, the notice for too many factors.
#include "neighbourrules/tabela.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/leitura.h"
#include "neighbourrules/tela_modelo_test.h"
#include "tests/pty/telas.h"

namespace {

using telas::kTituloB;

class TabelaVerdade : public ::testing::Test, protected TabelaNoModelo {
 protected:
  void SetUp() override { prepara(); }

  // Sets up c, l and fator_dist as the dialog does for `lista`, and draws.
  static int desenha(const char *lista, double possibilidades) {
    strcpy(fator_dist, lista);
    c = (double)strlen(lista);
    l = possibilidades;
    strcpy(sentenca, "x");
    return tabela_verdade(sentenca, 0, vira_pagina);
  }

  static std::string linha(int y) { return linha_da_tela(y); }

  // Screen rows 1 to 25 (1-based) must read `esperadas`, then be empty.
  static void confere_tela(const std::vector<std::string> &esperadas) {
    for (int y = 0; y < TELA_LINHAS; y++) {
      std::string e = y < (int)esperadas.size() ? esperadas[y] : "";
      EXPECT_EQ(linha(y), e) << "screen row " << y + 1;
    }
  }
};

// Row r of an n-factor table on the screen: the cell of factor k at column 2k + 2.
std::string combinacao(int r, int n) { return telas::em_colunas(telas::combinacao(r, n)); }

struct Poucos {
  const char *lista;
  std::vector<std::string> linhas;  // screen rows 1 to 4 + l
};

void PrintTo(const Poucos &p, std::ostream *os) { *os << p.lista; }

class PoucosFatores : public TabelaVerdade, public testing::WithParamInterface<Poucos> {};

TEST_P(PoucosFatores, NumaTelaSemEspera) {
  const Poucos &caso = GetParam();
  int n = (int)strlen(caso.lista);
  desenha(caso.lista, 1 << n);
  confere_tela(caso.linhas);
  // Just after the last cell: column 2c + 1 of row l + 4 (1-based).
  EXPECT_EQ(tela_coluna() + 1, 2 * n + 1);
  EXPECT_EQ(tela_linha() + 1, (1 << n) + 4);
  confere_lista_vazia();
  EXPECT_TRUE(paginas_vistas.empty()) << "a table of one screen waits for nothing";
}

INSTANTIATE_TEST_SUITE_P(
    TabelaVerdade, PoucosFatores,
    testing::Values(Poucos{"a", {"TABELA VERDADE", "", " A", "", " V", " F"}},
                    Poucos{"ab",
                           {"TABELA VERDADE", "", " A B", "", " V V", " V F", " F V", " F F"}},
                    Poucos{"bca",
                           {"TABELA VERDADE", "", " B C A", "", " V V V", " V V F", " V F V",
                            " V F F", " F V V", " F V F", " F F V", " F F F"}}),
    [](const testing::TestParamInfo<Poucos> &i) { return std::string(i.param.lista); });

// The rows of a page of the 64-row table over "abcdef" on a screen of `altura`
// rows: title, heading, the combinations de .. ate-1 from row 5 on, the notice
// on the last row when `aviso`.
std::vector<std::string> pagina_de_seis(int de, int ate, bool aviso, int altura = TELA_LINHAS) {
  std::vector<std::string> t = {kTituloB, "", " A B C D E F", ""};
  for (int r = de; r < ate; r++) t.push_back(combinacao(r, 6));
  t.resize(altura);
  if (aviso) t[altura - 1] = telas::kContinuaB;
  return t;
}

TEST_F(TabelaVerdade, SeisFatoresEmQuatroPaginas) {
  EXPECT_EQ(desenha("abcdef", 64), 1);
  ASSERT_EQ(paginas_vistas.size(), 3u) << "pages of 20, 20, 20 and 4 rows";
  for (int p = 0; p < 3; p++)
    EXPECT_EQ(paginas_vistas[p], pagina_de_seis(20 * p, 20 * p + 20, true)) << "page " << p + 1;
  std::vector<std::string> ultima = pagina_de_seis(60, 64, false);
  for (int y = 0; y < TELA_LINHAS; y++) EXPECT_EQ(linha(y), ultima[y]) << "screen row " << y + 1;
  EXPECT_EQ(tela_coluna() + 1, 13);
  EXPECT_EQ(tela_linha() + 1, 8);
  confere_lista_vazia();
}

// The pages follow the screen's size: a page shown when the size changed is
// drawn again from its first combination at the new size, and the next pages
// go on from the first combination not yet shown, none skipped, none twice.
TEST_F(TabelaVerdade, PaginasSeguemONovoTamanho) {
  tela_redimensiona(24, 80);
  novos_tamanhos = {{1, 16, 60}, {3, 30, 100}};
  EXPECT_EQ(desenha("abcdef", 64), 1);
  struct Vista {
    int de, ate, altura;
  };
  const Vista vistas[] = {
      {0, 19, 24},   // 19 rows a page at 24 rows
      {19, 38, 24},  // shrunk to 16 rows while shown...
      {19, 30, 16},  // ...drawn again from combination 19: 11 rows
      {30, 41, 16},  // grown to 30 rows while shown...
      {30, 55, 30},  // ...drawn again: 25 rows
  };
  ASSERT_EQ(paginas_vistas.size(), std::size(vistas));
  for (size_t p = 0; p < std::size(vistas); p++)
    EXPECT_EQ(paginas_vistas[p],
              pagina_de_seis(vistas[p].de, vistas[p].ate, true, vistas[p].altura))
        << "page turn " << p + 1;
  EXPECT_EQ(tela_inteira(), pagina_de_seis(55, 64, false, 30)) << "the last page";
  confere_lista_vazia();
}

// Asked to, the table also shows its last page through the page turn, and
// draws it again when the size changed meanwhile: on a screen too small for
// it now, it goes on in pages.
TEST_F(TabelaVerdade, UltimaPaginaTambemSegueONovoTamanho) {
  strcpy(fator_dist, "abcdef");
  c = 6;
  l = 64;
  strcpy(sentenca, "x");
  novos_tamanhos = {{3, 8, 80}};
  EXPECT_EQ(tabela_verdade(sentenca, TABELA_ESPERA_NO_FIM, vira_pagina), 1);
  struct Vista {
    int de, ate, altura;
    bool aviso;
  };
  const Vista vistas[] = {
      {0, 20, 25, true},  {20, 40, 25, true},
      {40, 60, 25, true}, {60, 64, 25, false},  // the last page, shrunk to 8 rows while shown...
      {60, 63, 8, true},                        // ...drawn again: 3 rows a page
      {63, 64, 8, false},
  };
  ASSERT_EQ(paginas_vistas.size(), std::size(vistas));
  for (size_t p = 0; p < std::size(vistas); p++)
    EXPECT_EQ(paginas_vistas[p],
              pagina_de_seis(vistas[p].de, vistas[p].ate, vistas[p].aviso, vistas[p].altura))
        << "page turn " << p + 1;
  confere_lista_vazia();
}

TEST_F(TabelaVerdade, PaginacaoInterrompidaEsvaziaALista) {
  viradas_permitidas = 1;  // the second page turn answers "stop"
  EXPECT_EQ(desenha("abcdef", 64), 0);
  ASSERT_EQ(paginas_vistas.size(), 2u);
  EXPECT_EQ(paginas_vistas[1], pagina_de_seis(20, 40, true));
  confere_lista_vazia();
}

TEST_F(TabelaVerdade, QuatroFatoresCabemNumaTela) {
  desenha("dcba", 16);
  std::vector<std::string> esperadas = {kTituloB, "", " D C B A", ""};
  for (int r = 0; r < 16; r++) esperadas.push_back(combinacao(r, 4));
  confere_tela(esperadas);
  EXPECT_EQ(tela_coluna() + 1, 9);
  EXPECT_EQ(tela_linha() + 1, 20);
  confere_lista_vazia();
}

// Each size of table, filled over a grid of dots: the cells of its factors
// hold its combinations and no other cell is written.
class Grade : public TabelaVerdade, public testing::WithParamInterface<int> {};

TEST_P(Grade, CadaCombinacaoENadaAlemDelas) {
  const int n = GetParam();
  static char grade[GRADE_LINHAS][GRADE_COLUNAS];
  memset(grade, '.', sizeof grade);
  c = n;
  l = 1 << n;
  preenche_tabela(grade);
  EXPECT_EQ(i, 1 << n) << "the shared index is left at l";
  for (int r = 0; r < GRADE_LINHAS; r++)
    for (int j = 0; j < GRADE_COLUNAS; j++) {
      char e = r < (1 << n) && j < n ? telas::combinacao(r, n)[j] : '.';
      ASSERT_EQ(grade[r][j], e) << "cell [" << r << "][" << j << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Fatores, Grade, testing::Range(1, GRADE_COLUNAS + 1));

struct Demais {
  const char *lista;
  double possibilidades;
  const char *cabecalho;
};

void PrintTo(const Demais &d, std::ostream *os) { *os << strlen(d.lista) << " factors"; }

class DezOuMaisFatores : public TabelaVerdade, public testing::WithParamInterface<Demais> {};

TEST_P(DezOuMaisFatores, AvisoNoLugarDasLinhas) {
  const Demais &caso = GetParam();
  desenha(caso.lista, caso.possibilidades);
  confere_tela({kTituloB, "", caso.cabecalho, "", telas::kGrandeB});
  EXPECT_EQ(tela_linha() + 1, 5);
  EXPECT_EQ(tela_coluna(), (int)telas::kGrandeB.size());
  confere_lista_vazia();
}

INSTANTIATE_TEST_SUITE_P(
    TabelaVerdade, DezOuMaisFatores,
    testing::Values(Demais{"abcdefghij", 1024, " A B C D E F G H I J"},
                    Demais{"qwertyuiopasdfghjklzxcvbnm", 67108864,
                           " Q W E R T Y U I O P A S D F G H J K L Z X C V B N M"}),
    [](const testing::TestParamInfo<Demais> &i) {
      return std::to_string(strlen(i.param.lista)) + "Fatores";
    });

// The rows drawn a string a row and a cell at a time give the same screen
// and leave the cursor and `i` in the same place: every table size, a first
// and a later page, with and without the sentence's values.
TEST_F(TabelaVerdade, LinhasInteirasComoCelulaACelula) {
  const char *listas[] = {"a",      "ab",      "abc",      "abcd",     "abcde",
                          "abcdef", "abcdefg", "abcdefgh", "abcdefghi"};
  const char *sentencas[] = {"a!",
                             "a&b",
                             "a|b>c",
                             "(a=b)&c|d",
                             "a&b&c&d&e",
                             "a>b>c>d>e>f",
                             "a|b|c|d|e|f|g",
                             "(a&b)|(c&d)|(e&f)|(g&h)",
                             "a=b=c=d=e=f=g=h=i"};
  for (int n = 1; n <= GRADE_COLUNAS; n++) {
    c = n;
    l = 1 << n;
    char tabela[GRADE_LINHAS][GRADE_COLUNAS];
    preenche_tabela(tabela);
    Leitura leitura;
    ASSERT_TRUE(leitura_sentenca(sentencas[n - 1], listas[n - 1], &leitura)) << sentencas[n - 1];
    for (int primeira : {0, (1 << n) / 2})
      for (const Leitura *com : {(const Leitura *)nullptr, (const Leitura *)&leitura}) {
        SCOPED_TRACE(testing::Message()
                     << n << " factors, from row " << primeira << (com ? ", with values" : ""));
        int quantas = (1 << n) - primeira < 20 ? (1 << n) - primeira : 20;
        saida_limpa();
        desenha_por_celula(tabela, primeira, quantas, com);
        std::vector<std::string> por_celula = tela_inteira();
        int coluna = tela_coluna(), linha_cursor = tela_linha(), fim = i;
        saida_limpa();
        desenha_combinacoes(tabela, primeira, quantas, com);
        EXPECT_EQ(tela_inteira(), por_celula);
        EXPECT_EQ(tela_coluna(), coluna);
        EXPECT_EQ(tela_linha(), linha_cursor);
        EXPECT_EQ(i, fim);
      }
  }
}

}  // namespace
