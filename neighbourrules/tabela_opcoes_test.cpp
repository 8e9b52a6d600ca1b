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

// Every page of a table: those shown at each turn and the last one.
std::vector<std::vector<std::string>> todas_as_paginas(
    const std::vector<std::vector<std::string>> &viradas) {
  std::vector<std::vector<std::string>> p = viradas;
  p.push_back(tela_inteira());
  return p;
}

std::string sem_brancos_finais(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A page drawn on 80 columns as a screen `colunas` wide must show it, the
// sentence standing from column `coluna` of row 3: a sentence that does not
// fit ends in "..." in the last column (only cut where no character and the
// "..." fit), and every row keeps what stands under the characters shown.
// The last row (the page's notice) is the same. The title's rows are left
// out: on a screen narrower than the title it wraps onto row 2, as any text.
std::vector<std::string> sem_titulo(std::vector<std::string> t) {
  t[0] = t[1] = "";
  return t;
}

std::vector<std::string> cortada(const std::vector<std::string> &larga, int colunas, int coluna) {
  std::vector<std::string> t = sem_titulo(larga);
  int limite = colunas;  // columns kept on the other rows
  if ((int)larga[2].size() > colunas) {
    if (colunas - coluna + 1 > 3) limite = colunas - 3;
    t[2] = sem_brancos_finais(larga[2].substr(0, limite));
    if (limite < colunas) t[2] += "...";
  }
  for (size_t y = 0; y + 1 < t.size(); y++)
    if (y != 2) t[y] = sem_brancos_finais(t[y].substr(0, limite));
  return t;
}

struct Estreita {
  const char *nome, *sentenca, *lista;
  int mostra, colunas;
};

void PrintTo(const Estreita &e, std::ostream *os) { *os << e.nome; }

class TelaEstreita : public TabelaComOpcoes, public testing::WithParamInterface<Estreita> {
 protected:
  void TearDown() override { tela_redimensiona(25, 80); }
};

// A screen narrower than the sentence's row: the sentence, the caret and the
// values are cut at its last column, never wrapped onto the next row, so the
// factors' cells and every value shown stay where they belong.
TEST_P(TelaEstreita, MesmasPaginasCortadasNaUltimaColuna) {
  const Estreita &e = GetParam();
  const int coluna = 2 * (int)strlen(e.lista) + 3;
  EXPECT_EQ(desenha(e.sentenca, e.lista, e.mostra), 1);
  const auto largas = todas_as_paginas(paginas_vistas);
  prepara();
  tela_redimensiona(25, e.colunas);
  EXPECT_EQ(desenha(e.sentenca, e.lista, e.mostra), 1);
  const auto estreitas = todas_as_paginas(paginas_vistas);
  ASSERT_EQ(estreitas.size(), largas.size());
  for (size_t k = 0; k < largas.size(); k++) {
    SCOPED_TRACE("page " + std::to_string(k));
    EXPECT_EQ(sem_titulo(estreitas[k]), cortada(largas[k], e.colunas, coluna));
  }
}

// The longest sentence beside the widest table (it ends in column 79), and
// the user's sentence that led to this: each page's rows are 512 combinations
// with their values cut; smaller tables down to a column past the screen's.
const char kLonga[] = "a!&b!&c!&d!&e!&f!&g!&h!&i&(a|b|c|d|e|f|g|h|i)&(i|a|b|c|d|e)";
const char kCadeias[] = "a&b&c&d&e&f&g&h&i|a&b&c&d&e&f&g&h&i|a&b&c&d&e&f&g&h&i|a&b";

INSTANTIATE_TEST_SUITE_P(
    Casos, TelaEstreita,
    testing::Values(Estreita{"CabeJusto", kLonga, "abcdefghi", TABELA_SUBFORMULAS, 79},
                    Estreita{"UmaColunaAMenos", kLonga, "abcdefghi", TABELA_SUBFORMULAS, 78},
                    Estreita{"Subformulas60", kLonga, "abcdefghi", TABELA_SUBFORMULAS, 60},
                    Estreita{"Resultado53", kLonga, "abcdefghi", TABELA_RESULTADO, 53},
                    Estreita{"SubformulasEVeredito40", kLonga, "abcdefghi",
                             TABELA_SUBFORMULAS | TABELA_VEREDITO, 40},
                    Estreita{"Cadeias60", kCadeias, "abcdefghi", TABELA_SUBFORMULAS, 60},
                    Estreita{"CircunflexoCortado", "(a>b)&a>b", "ab", TABELA_SUBFORMULAS, 12},
                    Estreita{"TresColunasSemReticencias", "a&b&a", "ab", TABELA_SUBFORMULAS, 9},
                    Estreita{"DuasColunas", "a&b", "ab", TABELA_SUBFORMULAS, 8},
                    Estreita{"ColunaDaSentencaForaDaTela", "a&b", "ab", TABELA_SUBFORMULAS, 6},
                    Estreita{"ColunaDoValorForaDaTela", "a&b", "ab", TABELA_RESULTADO, 6}),
    [](const testing::TestParamInfo<Estreita> &i) { return std::string(i.param.nome); });

TEST_F(TabelaComOpcoes, SentencaCortadaEmSessentaColunas) {
  tela_redimensiona(24, 60);
  EXPECT_EQ(desenha(kCadeias, "abcdefghi", TABELA_SUBFORMULAS), 1);
  ASSERT_FALSE(paginas_vistas.empty());
  const std::vector<std::string> &p = paginas_vistas[0];
  EXPECT_EQ(p[2], " A B C D E F G H I  " + std::string(kCadeias).substr(0, 37) + "...");
  for (size_t y = 4; y < 23; y++) {
    SCOPED_TRACE(y);
    std::string celulas;  // combination y - 4 of the nine factors
    for (int k = 8; k >= 0; k--)
      celulas += std::string(" ") + ((((int)y - 4) >> k) & 1 ? 'F' : 'V');
    EXPECT_EQ(p[y].substr(0, 18), celulas);
    EXPECT_LE(p[y].size(), 57u) << "nothing under the \"...\"";
  }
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
