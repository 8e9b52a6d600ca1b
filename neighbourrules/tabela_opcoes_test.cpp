// The table that teaches, on the screen model: the caret under the main
// connective on row 4 and the values under every connective (-s), the verdict
// on the last page's last row (-c), the notice that does not fit row 3.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/tela.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/tabela.h"
#include "neighbourrules/tela_modelo_test.h"

namespace {

class TabelaComOpcoes : public ::testing::Test, protected TabelaNoModelo {
 protected:
  void SetUp() override { prepara(); }

  static int desenha(const char *s, const char *lista, int mostra) {
    strcpy(sentenca, s);
    strcpy(fator_dist, lista);
    c = (double)strlen(lista);
    l = (double)(1 << strlen(lista));
    return tabela_verdade(sentenca, mostra, vira_pagina);
  }
};

struct Caso {
  const char *nome, *sentenca, *lista;
  int mostra;
  std::vector<std::string> tela;  // rows from the top; the rest blank
};

void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class UmaPaginaComOpcoes : public TabelaComOpcoes, public testing::WithParamInterface<Caso> {};

TEST_P(UmaPaginaComOpcoes, Tela) {
  const Caso &caso = GetParam();
  EXPECT_EQ(desenha(caso.sentenca, caso.lista, caso.mostra), 1);
  std::vector<std::string> t = caso.tela;
  t.resize(TELA_LINHAS);
  if (caso.mostra & TABELA_VEREDITO) {  // the verdict stands on the last row
    t[24] = caso.tela.back();
    t[caso.tela.size() - 1] = "";
  }
  EXPECT_EQ(tela_inteira(), t);
  EXPECT_TRUE(paginas_vistas.empty());
}

const std::string kAviso = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

INSTANTIATE_TEST_SUITE_P(
    Casos, UmaPaginaComOpcoes,
    testing::Values(
        Caso{"Subformulas",
             "(a>b)&a>b",
             "ab",
             TABELA_SUBFORMULAS,
             {"TABELA VERDADE", "", " A B  (a>b)&a>b", "             ^", " V V    V  V V",
              " V F    F  F V", " F V    V  F V", " F F    V  F V"}},
        Caso{"FatorSozinhoEntreParenteses",
             "((a))",
             "a",
             TABELA_SUBFORMULAS,
             {"TABELA VERDADE", "", " A  ((a))", "      ^", " V    V", " F    F"}},
        Caso{"SubformulasEVeredito",
             "a|a!",
             "a",
             TABELA_SUBFORMULAS | TABELA_VEREDITO,
             {"TABELA VERDADE", "", " A  a|a!", "     ^", " V   V F", " F   V V",
              "Tautologia: V em todas as 2 linhas"}},
        Caso{"VereditoSozinho",
             "a&a!",
             "a",
             TABELA_VEREDITO,
             {"TABELA VERDADE", "", " A", "", " V", " F", "Contradicao: F em todas as 2 linhas"}},
        Caso{"VereditoComResultado",
             "a>b",
             "ab",
             TABELA_RESULTADO | TABELA_VEREDITO,
             {"TABELA VERDADE", "", " A B  a>b", "", " V V  V", " V F  F", " F V  V", " F F  V",
              "Contingente: V em 3 de 4 linhas"}},
        // Without a reading the notice takes the verdict's place, once.
        Caso{"VereditoSemLeitura",
             "a)&(b",
             "ab",
             TABELA_VEREDITO,
             {"TABELA VERDADE", "", " A B", "", " V V", " V F", " F V", " F F", kAviso}},
        Caso{"SubformulasSemLeitura",
             "a)&(b",
             "ab",
             TABELA_SUBFORMULAS,
             {"TABELA VERDADE", "", " A B  " + kAviso, "", " V V", " V F", " F V", " F F"}}),
    [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

TEST_F(TabelaComOpcoes, AvisoQueNaoCabeNaLinha3TerminaNaLinha4) {
  // Eight factors: from column 19 the notice would pass column 80.
  EXPECT_EQ(desenha("a)&(b&c&d&e&f&g&h", "abcdefgh", TABELA_RESULTADO), 1);
  ASSERT_FALSE(paginas_vistas.empty());
  EXPECT_EQ(paginas_vistas[0][2],
            " A B C D E F G H  Sem resultado: valida pelas regras, mas nao forma uma");
  EXPECT_EQ(paginas_vistas[0][3], std::string(18, ' ') + "expressao");
}

TEST_F(TabelaComOpcoes, AvisoNumTerminalMaisEstreitoQueASuaColuna) {
  // 15 columns: the notice's column (19) lies past the last; it is not cut,
  // the screen places it as it places any text.
  tela_redimensiona(25, 15);
  EXPECT_EQ(desenha("a)&(b&c&d&e&f&g&h", "abcdefgh", TABELA_RESULTADO), 1);
  tela_redimensiona(25, 80);
}

TEST_F(TabelaComOpcoes, VereditoSoNaUltimaPaginaContaTodasAsLinhas) {
  EXPECT_EQ(desenha("a|b|c|d|e", "abcde", TABELA_SUBFORMULAS | TABELA_VEREDITO), 1);
  ASSERT_EQ(paginas_vistas.size(), 1u);
  EXPECT_EQ(paginas_vistas[0][3], std::string(19, ' ') + "^") << "the caret on every page";
  EXPECT_EQ(paginas_vistas[0][24], "Pressione uma tecla para continuar");
  EXPECT_EQ(linha_da_tela(3), std::string(19, ' ') + "^");
  EXPECT_EQ(linha_da_tela(24), "Contingente: V em 31 de 32 linhas");
  // The last combination: every "|" false.
  EXPECT_EQ(linha_da_tela(4 + 11), " F F F F F   F F F F");
}

}  // namespace
