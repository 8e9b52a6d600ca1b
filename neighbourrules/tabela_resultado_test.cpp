// The truth table with the sentence's own column, on the screen model: the
// sentence and the values on every page, the notice without a reading, the
// notice alone for too many factors.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/saida.h"
#include "console/tela.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/tabela.h"
#include "neighbourrules/tela_modelo_test.h"

namespace {

const std::string kSemResultado = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

// Combination r of n factors at columns 2, 4, ...; then, when `valor` is not
// 0, two blanks and the value, in column 2n + 3.
std::string linha(int r, int n, char valor) {
  std::string s;
  for (int p = n - 1; p >= 0; p--) s += std::string(" ") + ((r >> p) & 1 ? 'F' : 'V');
  if (valor) s += std::string("  ") + valor;
  return s;
}

// Title, heading (with what stands after it) and rows `de` to `ate` - 1 from
// screen row 5; `valores[r]` is the value of row r, or 0 for none.
std::vector<std::string> pagina(const std::string &cabecalho, int n, int de, int ate,
                                const std::string &valores, bool aviso) {
  std::vector<std::string> t = {"TABELA VERDADE", "", cabecalho, ""};
  for (int r = de; r < ate; r++) t.push_back(linha(r, n, valores.empty() ? 0 : valores[r]));
  t.resize(TELA_LINHAS);
  if (aviso) t[24] = "Pressione uma tecla para continuar";
  return t;
}

class TabelaComResultado : public ::testing::Test, protected TabelaNoModelo {
 protected:
  void SetUp() override { prepara(); }

  // Sets up the state as the dialog does for `s` over the factors `lista`, and draws.
  static int desenha(const char *s, const char *lista) {
    strcpy(sentenca, s);
    strcpy(fator_dist, lista);
    c = (double)strlen(lista);
    l = (double)(1 << strlen(lista));
    return tabela_verdade(sentenca, 1, vira_pagina);
  }
};

struct UmaPagina {
  const char *nome;
  const char *sentenca, *lista;
  std::string cabecalho, valores;  // values "" when the rows have none
  int coluna, linha;               // cursor afterwards, 1-based
};

void PrintTo(const UmaPagina &u, std::ostream *os) { *os << u.nome; }

class ColunaNumaPagina : public TabelaComResultado,
                         public testing::WithParamInterface<UmaPagina> {};

TEST_P(ColunaNumaPagina, SentencaEValores) {
  const UmaPagina &caso = GetParam();
  int n = (int)strlen(caso.lista);
  EXPECT_EQ(desenha(caso.sentenca, caso.lista), 1);
  EXPECT_EQ(tela_inteira(), pagina(caso.cabecalho, n, 0, 1 << n, caso.valores, false));
  EXPECT_EQ(tela_coluna() + 1, caso.coluna);
  EXPECT_EQ(tela_linha() + 1, caso.linha);
  EXPECT_STREQ(fator_dist, "") << "the list is emptied";
  EXPECT_STREQ(sentenca, caso.sentenca) << "the sentence is not changed";
  EXPECT_TRUE(paginas_vistas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ColunaNumaPagina,
    testing::Values(UmaPagina{"E", "a&b", "ab", " A B  a&b", "VFFF", 8, 8},
                    UmaPagina{"UmFator", "a", "a", " A  a", "VF", 6, 6},
                    UmaPagina{"NegacaoEEquivalente", "b!=(c&a)", "bca", " B C A  b!=(c&a)",
                              "FVVVVFFF", 10, 12},
                    UmaPagina{"ImplicaADireita", "a>b>c>d", "abcd", " A B C D  a>b>c>d",
                              "VFVVVVVVVVVVVVVV", 12, 20},
                    UmaPagina{"SemLeitura", "a)&(b", "ab", " A B  " + kSemResultado, "", 5, 8}),
    [](const testing::TestParamInfo<UmaPagina> &i) { return std::string(i.param.nome); });

TEST_F(TabelaComResultado, SentencaEValoresEmCadaPagina) {
  // a|b|c|d|e is false in the last combination only.
  std::string valores(32, 'V');
  valores[31] = 'F';
  const std::string cabecalho = " A B C D E  a|b|c|d|e";
  EXPECT_EQ(desenha("a|b|c|d|e", "abcde"), 1);
  ASSERT_EQ(paginas_vistas.size(), 1u);
  EXPECT_EQ(paginas_vistas[0], pagina(cabecalho, 5, 0, 20, valores, true));
  EXPECT_EQ(tela_inteira(), pagina(cabecalho, 5, 20, 32, valores, false));
  EXPECT_EQ(tela_coluna() + 1, 14);
  EXPECT_EQ(tela_linha() + 1, 16);
}

TEST_F(TabelaComResultado, NoveFatoresSentencaMaisLonga) {
  // The longest sentence beside the widest table: 59 characters from column 21.
  const char *s = "a!&b!&c!&d!&e!&f!&g!&h!&i&(a|b|c|d|e|f|g|h|i)&(i|a|b|c|d|e)";
  ASSERT_EQ(strlen(s), 59u);
  EXPECT_EQ(desenha(s, "abcdefghi"), 1);
  ASSERT_EQ(paginas_vistas.size(), 25u);
  EXPECT_EQ(paginas_vistas[0][2], " A B C D E F G H I  " + std::string(s));
  EXPECT_EQ(paginas_vistas[0][2].size(), 79u);
  // True exactly when a to h are false and i is true: combination 510.
  EXPECT_EQ(paginas_vistas[0][4], linha(0, 9, 'F'));
  // The last page holds combinations 500 to 511.
  std::vector<std::string> ultima = tela_inteira();
  EXPECT_EQ(ultima[4 + 10], linha(510, 9, 'V'));
  EXPECT_EQ(ultima[4 + 11], linha(511, 9, 'F'));
  EXPECT_EQ(ultima[4 + 9], linha(509, 9, 'F'));
}

TEST_F(TabelaComResultado, DezFatoresSoOAvisoDeHoje) {
  EXPECT_EQ(desenha("a&b&c&d&e&f&g&h&i&j", "abcdefghij"), 1);
  std::vector<std::string> t = {"TABELA VERDADE", "", " A B C D E F G H I J", "",
                                "Tabela grande demais para exibir: no maximo 9 fatores"};
  t.resize(TELA_LINHAS);
  EXPECT_EQ(tela_inteira(), t);
}

}  // namespace
