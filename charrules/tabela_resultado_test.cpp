// The truth table with the sentence's own column, on the screen model: the
// header and rows with a reading, the notice without one, the largest tables.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <tuple>
#include <vector>

#include "charrules/estado.h"
#include "charrules/tabela.h"
#include "charrules/tela_modelo_test.h"
#include "console/tela.h"

namespace {

// Spelled out here as the screen has to show it; its length also gives the final cursor column of
// the cases without a reading.
const char *const kSemResultado = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

// The title row for program e, without its line breaks. The second text keeps the blanks that the
// printed title ends with.
const char *titulo(int e) {
  return e == PROGRAMA_PALAVRA ? "Tabela da Verdade" : "Tabela da Verdade               ";
}

// Row r of a table of n factors as printed: the highest bit comes first, 0 as V and 1 as F. For r
// = 5 and n = 3 the bits 101 give FVF.
std::string combinacao(int r, int n) {
  std::string s;
  for (int p = n - 1; p >= 0; p--) s += (r >> p) & 1 ? 'F' : 'V';
  return s;
}

class TabelaComResultado : public TelaModeloTeste {};

// A sentence, its factor list and what the table prints below the title. coluna_final counts from
// 0, so it equals the length of the last row: 4 after "FF F".
struct Coluna {
  const char *nome;
  const char *sentenca, *lista;
  std::vector<std::string> linhas;  // from the header on
  int coluna_final;
};

// The list order decides the columns: with BA, row VF means B true and A false, so B&A' is V. Row
// FVF of A->B->C tells the grouping apart: V when grouped to the right, F if it were grouped to
// the left.
const Coluna kColunas[] = {
    {"E", "A&B", "AB", {"AB A&B", "VV V", "VF F", "FV F", "FF F"}, 4},
    {"NegacaoDoFator", "B&A'", "BA", {"BA B&A'", "VV F", "VF V", "FV F", "FF F"}, 4},
    {"ImplicaADireita",
     "A->B->C",
     "ABC",
     {"ABC A->B->C", "VVV V", "VVF F", "VFV V", "VFF V", "FVV V", "FVF V", "FFV V", "FFF V"},
     5},
    {"NegacaoDoGrupo", "(A)'", "A", {"A (A)'", "V F", "F V"}, 3},
    // No reading: the rows as without the column, then the notice.
    {"ImplicaSemHifen",
     "A>B",
     "AB",
     {"AB", "VV", "VF", "FV", "FF", kSemResultado},
     (int)strlen(kSemResultado)},
    {"ParentesesContados",
     "A)&(B",
     "AB",
     {"AB", "VV", "VF", "FV", "FF", kSemResultado},
     (int)strlen(kSemResultado)},
    // No factor: the empty header, the row that is a line break alone, the notice.
    {"SemFator", "'", "", {"", "", kSemResultado}, (int)strlen(kSemResultado)},
    {"Vazia", "", "", {"", "", kSemResultado}, (int)strlen(kSemResultado)},
};

void PrintTo(const Coluna &c, std::ostream *os) { *os << c.nome; }

using ParamColuna = std::tuple<Coluna, int>;

// The screen fixture it derives from has no parameter, so WithParamInterface adds one: a case
// paired with a program.
class ColunaDaSentenca : public TabelaComResultado,
                         public testing::WithParamInterface<ParamColuna> {};

TEST_P(ColunaDaSentenca, OuAviso) {
  const Coluna &caso = std::get<0>(GetParam());
  const int e = std::get<1>(GetParam());
  programa_atual = e;
  strcpy(vetfatores, caso.lista);
  EXPECT_EQ(exibetabela_resultado(caso.sentenca), 1);
  std::vector<std::string> tela = {"", "", titulo(e)};
  tela.insert(tela.end(), caso.linhas.begin(), caso.linhas.end());
  confere_tela(tela);
  // Rows count from 0, and no line break follows the last one, so the cursor stays on it.
  EXPECT_EQ(tela_linha(), (int)tela.size() - 1);
  EXPECT_EQ(tela_coluna(), caso.coluna_final);
  EXPECT_STREQ(vetfatores, caso.lista) << "the table only reads the list";
}

// Eight cases by two programs make 16 tests.
INSTANTIATE_TEST_SUITE_P(Casos, ColunaDaSentenca,
                         testing::Combine(testing::ValuesIn(kColunas),
                                          testing::Values(PROGRAMA_PALAVRA, PROGRAMA_LINHA)),
                         [](const testing::TestParamInfo<ParamColuna> &i) {
                           // The suffix keeps the names unique, as GoogleTest requires, since each
                           // case runs once per program.
                           return std::string(std::get<0>(i.param).nome) +
                                  (std::get<1>(i.param) == PROGRAMA_PALAVRA ? "_Verum4"
                                                                            : "_Verum4l");
                         });

TEST_F(TabelaComResultado, DezFatoresUltimaTela) {
  programa_atual = PROGRAMA_LINHA;
  strcpy(vetfatores, "ABCDEFGHIJ");
  exibetabela_resultado("A|B|C|D|E|F|G|H|I|J");
  // Only the last combination, all F, makes the disjunction false.
  std::vector<std::string> tela;
  // The 1024 rows scroll the title and header off. The 25 screen rows hold combinations 999 to
  // 1023, the last of them added below with its F.
  for (int r = 999; r < 1023; r++) tela.push_back(combinacao(r, 10) + " V");
  tela.push_back(combinacao(1023, 10) + " F");
  confere_tela(tela);
  EXPECT_EQ(tela_linha(), 24);
  // Ten letters, a blank and the value.
  EXPECT_EQ(tela_coluna(), 12);
}

// Past TABELA_FATORES the table returns before reading the sentence, so the header lacks the
// sentence and neither a value nor the notice about a missing reading follows.
TEST_F(TabelaComResultado, OnzeFatoresSoOAvisoDeHoje) {
  const char *aviso = "Tabela grande demais para exibir: no maximo 10 fatores";
  const char *sentenca = "A&B&C&D&E&F&G&H&I&J&K";
  programa_atual = PROGRAMA_PALAVRA;
  strcpy(vetfatores, "ABCDEFGHIJK");
  exibetabela_resultado(sentenca);
  confere_tela({"", "", titulo(PROGRAMA_PALAVRA), "ABCDEFGHIJK", aviso});
  EXPECT_EQ(tela_linha(), 4);
  EXPECT_EQ(tela_coluna(), (int)strlen(aviso));
}

}  // namespace
