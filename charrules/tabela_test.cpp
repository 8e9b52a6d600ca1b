// The truth table as lines: the grid, and what exibetabela prints, on the
// screen model, in both editions.
#include "charrules/tabela.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <tuple>
#include <vector>

#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "charrules/tabela_curta.h"
#include "charrules/tela_modelo_test.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"
#include "tests/pty/telas.h"

namespace {

using telas::combinacao;
using telas::titulo_a;

std::string nome_do_programa(const testing::TestParamInfo<Programa> &i) { return i.param.nome; }

char grade[TABELA_LINHAS][TABELA_COLUNAS];

// Cell [r][x] of the grid belongs to the factor listed at n - 1 - x, so a grid
// row read from its last column to its first is the printed row.
std::string linha_da_grade(int r, int n) {
  std::string s;
  for (int x = n - 1; x >= 0; x--) s += grade[r][x];
  return s;
}

// Each size of table, filled over a grid of dots: the cells of its factors
// hold its combinations, the first-listed factor's column (n - 1) changing
// slowest, and no other cell is written.
class Grade : public testing::TestWithParam<int> {};

TEST_P(Grade, CadaCombinacaoENadaAlemDelas) {
  const int n = GetParam();
  memset(grade, '.', sizeof grade);
  EXPECT_EQ(montatabela(grade, (int16_t)n), 1 << n);
  for (int r = 0; r < TABELA_LINHAS; r++) {
    if (r < (1 << n)) {
      ASSERT_EQ(linha_da_grade(r, n), combinacao(r, n)) << "row " << r;
    }
    for (int x = r < (1 << n) ? n : 0; x < TABELA_COLUNAS; x++)
      ASSERT_EQ(grade[r][x], '.') << "cell [" << r << "][" << x << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(Fatores, Grade, testing::Range(0, TABELA_FATORES + 1));

TEST(TabelasCurtas, ComoAsLinhasDaGrade) {
  // The rows made at compile time against those read from the grid that
  // montatabela fills: each a line break and the grid row from its last column
  // to its first; nothing after them but NULs.
  for (int n = 0; n <= CURTA_FATORES; n++) {
    memset(grade, '.', sizeof grade);
    std::string esperado;
    for (int r = 0; r < montatabela(grade, (int16_t)n); r++)
      esperado += "\n" + linha_da_grade(r, n);
    ASSERT_EQ(tabelas_curtas.bytes[n], (int)esperado.size()) << n << " factors";
    EXPECT_EQ(std::string(tabelas_curtas.texto[n], esperado.size()), esperado) << n << " factors";
    for (int k = (int)esperado.size(); k < CURTA_BYTES; k++)
      ASSERT_EQ(tabelas_curtas.texto[n][k], 0) << n << " factors, byte " << k;
  }
}

struct Poucos {
  const char *nome;
  const char *lista;
  std::vector<std::string> linhas;  // header, then the rows
  int coluna_final;
};

void PrintTo(const Poucos &p, std::ostream *os) { *os << p.nome; }

class PoucosFatores : public TelaModeloComParametro<std::tuple<Poucos, Programa>> {};

TEST_P(PoucosFatores, TituloCabecalhoELinhas) {
  const auto &[caso, e] = GetParam();
  programa_atual = e.programa;
  strcpy(vetfatores, caso.lista);
  EXPECT_EQ(exibetabela(), 1);
  // From column 1 of row 1, the title's two line breaks leave two empty rows.
  std::vector<std::string> tela = {"", "", titulo_a(e.linhas())};
  tela.insert(tela.end(), caso.linhas.begin(), caso.linhas.end());
  // No factor: the single row is the line break alone, so the cursor stands at
  // column 1 of the row after the empty header.
  if (caso.linhas.size() == 1) tela.push_back("");
  confere_tela(tela);
  EXPECT_EQ(tela_linha(), (int)tela.size() - 1);
  EXPECT_EQ(tela_coluna(), caso.coluna_final);
  EXPECT_STREQ(vetfatores, caso.lista) << "the table only reads the list";
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, PoucosFatores,
    testing::Combine(
        testing::Values(
            Poucos{"Nenhum", "", {""}, 0}, Poucos{"Um", "A", {"A", "V", "F"}, 1},
            Poucos{"DoisBA", "BA", {"BA", "VV", "VF", "FV", "FF"}, 2},
            Poucos{
                "Tres", "ABC", {"ABC", "VVV", "VVF", "VFV", "VFF", "FVV", "FVF", "FFV", "FFF"}, 3}),
        testing::Values(kPalavra, kLinha)),
    [](const testing::TestParamInfo<std::tuple<Poucos, Programa>> &i) {
      return std::string(std::get<0>(i.param).nome) + "_" + std::get<1>(i.param).nome;
    });

class TabelaDoPrograma : public TelaModeloComParametro<Programa> {};

INSTANTIATE_TEST_SUITE_P(Tabela, TabelaDoPrograma, testing::Values(kPalavra, kLinha),
                         nome_do_programa);

TEST_P(TabelaDoPrograma, DezFatoresUltimaTela) {
  programa_atual = GetParam().programa;
  strcpy(vetfatores, "ABCDEFGHIJ");
  EXPECT_EQ(exibetabela(), 1);
  // The cursor ends on the last row, just after the 1024th combination, so the
  // screen shows combinations 999 to 1023.
  std::vector<std::string> tela;
  for (int r = 999; r < 1024; r++) tela.push_back(combinacao(r, 10));
  confere_tela(tela);
  EXPECT_EQ(tela_linha(), 24);
  EXPECT_EQ(tela_coluna(), 10);
}

class MaisDeDezFatores : public TelaModeloComParametro<std::tuple<const char *, Programa>> {};

TEST_P(MaisDeDezFatores, AvisoNoLugarDasLinhas) {
  const auto &[lista, e] = GetParam();
  programa_atual = e.programa;
  strcpy(vetfatores, lista);
  EXPECT_EQ(exibetabela(), 1);
  confere_tela({"", "", titulo_a(e.linhas()), lista, telas::kGrandeA});
  EXPECT_EQ(tela_linha(), 4);
  EXPECT_EQ(tela_coluna(), (int)telas::kGrandeA.size()) << "no line break after the notice";
}

INSTANTIATE_TEST_SUITE_P(Tabela, MaisDeDezFatores,
                         testing::Combine(testing::Values("ABCDEFGHIJK",
                                                          "ABCDEFGHIJKLMNOPQRSTUVXYWZ"),
                                          testing::Values(kPalavra, kLinha)),
                         [](const testing::TestParamInfo<std::tuple<const char *, Programa>> &i) {
                           return std::to_string(strlen(std::get<0>(i.param))) + "Fatores_" +
                                  std::get<1>(i.param).nome;
                         });

// The whole answer to A&B, from the acceptance row on, as the dialog prints it.
TEST_P(TabelaDoPrograma, TelaCompletaDeAeB) {
  programa_atual = GetParam().programa;
  char sentenca[60] = "A&B";
  escreve(" Sentenca valida");
  exibefatores(sentenca);
  exibepossibilidades();
  exibetabela();
  confere_tela({" Sentenca valida", "", " Fatores ", "------- ", "", "AB", " ",
                GetParam().linhas() ? " Numero de possibilidades sao  4"
                                    : " Numero de possibilidades 4.000000",
                "", titulo_a(GetParam().linhas()), "AB", "VV", "VF", "FV", "FF"});
  EXPECT_EQ(tela_linha(), 14);
  EXPECT_EQ(tela_coluna(), 2);
}

// Every row of a table larger than the screen, as it scrolls off and as the
// screen is left: each combination on a row of its own, for lists of up to,
// exactly and past one 8-letter word.
std::vector<std::string> roladas;

std::string sem_cerquilhas(std::string s) {
  while (!s.empty() && s.back() == '#') s.pop_back();
  return s;
}

void guarda_rolada() {
  char texto[TELA_LINHA_BYTES];
  roladas.push_back(sem_cerquilhas(std::string(texto, tela_texto_linha(0, texto))));
}

class TodasAsLinhas : public TelaModeloComParametro<int> {};

TEST_P(TodasAsLinhas, CadaCombinacaoNaSuaLinha) {
  int n = GetParam();
  programa_atual = PROGRAMA_LINHA;
  strcpy(vetfatores, std::string("ABCDEFGHIJ", n).c_str());
  roladas.clear();
  tela_ao_rolar(guarda_rolada);
  exibetabela();
  tela_ao_rolar(nullptr);
  std::vector<std::string> todas = roladas;
  for (int y = 0; y < TELA_LINHAS; y++) todas.push_back(linha(y));
  size_t cabecalho = 0;
  while (cabecalho < todas.size() && todas[cabecalho] != vetfatores) cabecalho++;
  ASSERT_EQ(todas.size(), cabecalho + 1 + (1u << n)) << "the header, then one row per combination";
  for (int r = 0; r < (1 << n); r++)
    ASSERT_EQ(todas[cabecalho + 1 + r], combinacao(r, n)) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Tabela, TodasAsLinhas, testing::Values(5, 6, 7, 8, 9, 10));

}  // namespace
