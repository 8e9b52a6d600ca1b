// The truth table as lines: the grid, and what exibetabela prints, on the
// screen model, in both editions.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "charrules/tabela.h"
#include "charrules/tela_modelo_test.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"

namespace {

const char *const TITULO_PALAVRA = "Tabela da Verdade";
const char *const TITULO_LINHA = "Tabela da Verdade               ";  // 15 blanks

const char *titulo(int e) { return e == EDICAO_PALAVRA ? TITULO_PALAVRA : TITULO_LINHA; }

// Row r of an n-factor table: r in base 2 with n digits, V = 0, F = 1, most
// significant first.
std::string combinacao(int r, int n) {
  std::string s;
  for (int p = n - 1; p >= 0; p--) s += (r >> p) & 1 ? 'F' : 'V';
  return s;
}

// The screen model filled with '#' first, and a grid for montatabela.
class Tabela : public TelaModeloTeste {
 protected:
  static char grade[TABELA_LINHAS][TABELA_COLUNAS];
};

char Tabela::grade[TABELA_LINHAS][TABELA_COLUNAS];

TEST_F(Tabela, GradeDeDezFatores) {
  memset(grade, '.', sizeof grade);
  montatabela(grade, 10);
  EXPECT_EQ(std::string(grade[0], 10), "VVVVVVVVVV");
  EXPECT_EQ(std::string(grade[512], 10), "VVVVVVVVVF") << "column 9 is the first factor";
  EXPECT_EQ(std::string(grade[1023], 10), "FFFFFFFFFF");
  for (int r = 0; r < 1024; r++) {
    for (int x = 0; x < 10; x++)
      ASSERT_EQ(grade[r][x], (r >> x) & 1 ? 'F' : 'V') << "cell [" << r << "][" << x << "]";
    for (int x = 10; x < TABELA_COLUNAS; x++) ASSERT_EQ(grade[r][x], '.') << r << ", " << x;
  }
}

TEST_F(Tabela, GradeNaoPassaDasLinhasEColunasDosFatores) {
  memset(grade, '.', sizeof grade);
  montatabela(grade, 3);
  for (int r = 0; r < TABELA_LINHAS; r++)
    for (int x = 0; x < TABELA_COLUNAS; x++) {
      char e = r < 8 && x < 3 ? ((r >> x) & 1 ? 'F' : 'V') : '.';
      ASSERT_EQ(grade[r][x], e) << "cell [" << r << "][" << x << "]";
    }
}

TEST_F(Tabela, PoucosFatoresNasDuasEdicoes) {
  const struct {
    const char *lista;
    std::vector<std::string> linhas;  // header, then the rows
    int coluna_final;
  } casos[] = {
      {"", {""}, 0},
      {"A", {"A", "V", "F"}, 1},
      {"BA", {"BA", "VV", "VF", "FV", "FF"}, 2},
      {"ABC", {"ABC", "VVV", "VVF", "VFV", "VFF", "FVV", "FVF", "FFV", "FFF"}, 3},
  };
  for (const auto &caso : casos) {
    for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
      SetUp();
      edicao = e;
      strcpy(vetfatores, caso.lista);
      EXPECT_EQ(exibetabela(), 1);
      // From column 1 of row 1, the title's two line breaks leave two empty rows.
      std::vector<std::string> tela = {"", "", titulo(e)};
      tela.insert(tela.end(), caso.linhas.begin(), caso.linhas.end());
      // No factor: the single row is the line break alone, so the cursor
      // stands at column 1 of the row after the empty header.
      if (caso.linhas.size() == 1) tela.push_back("");
      confere_tela(tela);
      EXPECT_EQ(tela_linha(), (int)tela.size() - 1) << "factors \"" << caso.lista << "\"";
      EXPECT_EQ(tela_coluna(), caso.coluna_final) << "factors \"" << caso.lista << "\"";
      EXPECT_STREQ(vetfatores, caso.lista) << "the table only reads the list";
    }
  }
}

TEST_F(Tabela, DezFatoresUltimaTela) {
  for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
    SetUp();
    edicao = e;
    strcpy(vetfatores, "ABCDEFGHIJ");
    EXPECT_EQ(exibetabela(), 1);
    // The cursor ends on the last row, just after the 1024th combination, so
    // the screen shows combinations 999 to 1023.
    std::vector<std::string> tela;
    for (int r = 999; r < 1024; r++) tela.push_back(combinacao(r, 10));
    confere_tela(tela);
    EXPECT_EQ(tela_linha(), 24);
    EXPECT_EQ(tela_coluna(), 10);
  }
}

TEST_F(Tabela, MaisDeDezFatoresAvisoNoLugarDasLinhas) {
  const char *aviso = "Tabela grande demais para exibir: no maximo 10 fatores";
  for (const char *lista : {"ABCDEFGHIJK", "ABCDEFGHIJKLMNOPQRSTUVXYWZ"}) {
    for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
      SetUp();
      edicao = e;
      strcpy(vetfatores, lista);
      EXPECT_EQ(exibetabela(), 1);
      confere_tela({"", "", titulo(e), lista, aviso});
      EXPECT_EQ(tela_linha(), 4) << lista;
      EXPECT_EQ(tela_coluna(), (int)strlen(aviso)) << "no line break after the notice";
    }
  }
}

// The whole answer to A&B, from the acceptance row on, as the dialog prints it.
TEST_F(Tabela, TelaCompletaDeAeB) {
  for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
    SetUp();
    edicao = e;
    char sentenca[60] = "A&B";
    escreve(" Sentenca valida");
    exibefatores(sentenca);
    exibepossibilidades();
    exibetabela();
    confere_tela({" Sentenca valida", "", " Fatores ", "------- ", "", "AB", " ",
                  e == EDICAO_PALAVRA ? " Numero de possibilidades 4.000000"
                                      : " Numero de possibilidades sao  4",
                  "", titulo(e), "AB", "VV", "VF", "FV", "FF"});
    EXPECT_EQ(tela_linha(), 14);
    EXPECT_EQ(tela_coluna(), 2);
  }
}

}  // namespace
