// The table that teaches, on the screen model: the marker row and the values
// under every connective (-s), the verdict line (-c), the notice and, with -p,
// the sentence with a caret where its reading fails.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "charrules/estado.h"
#include "charrules/tabela.h"
#include "charrules/tela_modelo_test.h"

namespace {

// One table to print and the screen it has to leave. The test copies lista into vetfatores and the
// four flags into Opcoes, calls exibetabela_opcoes, and compares the screen with the title rows
// followed by linhas. The table takes its factors from vetfatores and not from sentenca, so lista
// has to name the sentence's factors in the order the columns are to stand.
struct Caso {
  const char *nome, *sentenca, *lista;
  int resultado, subformulas, classifica, posicao;
  std::vector<std::string> linhas;  // after the title
};

// GoogleTest finds this by the type of its argument and shows a failing case by its name; it has
// to stay in the namespace of Caso.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class TabelaComOpcoes : public TelaModeloComParametro<Caso> {};

// Written out rather than taken from TEXTO_SEM_RESULTADO, so a change to the printed wording makes
// these cases fail.
const char *const kAviso = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

TEST_P(TabelaComOpcoes, Linhas) {
  const Caso &caso = GetParam();
  // Chosen before the call because the title depends on it; this edition's title has no trailing
  // blanks.
  programa_atual = PROGRAMA_PALAVRA;
  strcpy(vetfatores, caso.lista);
  Opcoes opcoes = {};
  opcoes.resultado = caso.resultado;
  opcoes.subformulas = caso.subformulas;
  opcoes.classifica = caso.classifica;
  opcoes.posicao = caso.posicao;
  EXPECT_EQ(exibetabela_opcoes(caso.sentenca, &opcoes), 1);
  // The title text begins with two line breaks, which leave two empty rows above it.
  std::vector<std::string> tela = {"", "", "Tabela da Verdade"};
  tela.insert(tela.end(), caso.linhas.begin(), caso.linhas.end());
  confere_tela(tela);
}

// The caret of -s stands after the factor letters, one blank and the main connective's place: for
// (A->B)&A->B that is 2 + 1 + 8 = 11 blanks, for (A) it is 1 + 1 + 1 = 3. The caret of -p stands
// under the sentence itself, so A)&(B, which fails at place 1, gets one blank.
INSTANTIATE_TEST_SUITE_P(
    Casos, TabelaComOpcoes,
    testing::Values(Caso{"Subformulas",
                         "(A->B)&A->B",
                         "AB",
                         1,
                         1,
                         0,
                         0,
                         {"AB (A->B)&A->B", "           ^", "VV   V   V V", "VF   F   F V",
                          "FV   V   F V", "FF   V   F V"}},
                    Caso{"SubformulasEVeredito",
                         "A<->B<->C",
                         "ABC",
                         1,
                         1,
                         1,
                         0,
                         {"ABC A<->B<->C", "         ^", "VVV  V   V", "VVF  V   F", "VFV  F   F",
                          "VFF  F   V", "FVV  F   F", "FVF  F   V", "FFV  V   V", "FFF  V   F",
                          "Contingente: V em 4 de 8 linhas"}},
                    Caso{"FatorSozinho", "(A)", "A", 1, 1, 0, 0, {"A (A)", "   ^", "V  V", "F  F"}},
                    Caso{"VereditoSozinho",
                         "A|A'",
                         "A",
                         0,
                         0,
                         1,
                         0,
                         {"A", "V", "F", "Tautologia: V em todas as 2 linhas"}},
                    Caso{"VereditoComResultado",
                         "A&A'",
                         "A",
                         1,
                         0,
                         1,
                         0,
                         {"A A&A'", "V F", "F F", "Contradicao: F em todas as 2 linhas"}},
                    // No reading: the notice instead of the values and of the verdict; with
                    // -p the sentence again and a caret where the reading fails.
                    Caso{"SemLeituraComPosicao",
                         "A)&(B",
                         "AB",
                         1,
                         1,
                         1,
                         1,
                         {"AB", "VV", "VF", "FV", "FF", kAviso, "A)&(B", " ^"}},
                    Caso{"TerminaCedoComPosicao", "'", "", 0, 0, 1, 1, {"", "", kAviso, "'", "^"}},
                    Caso{"SemLeituraSemPosicao",
                         "A>B",
                         "AB",
                         0,
                         0,
                         1,
                         0,
                         {"AB", "VV", "VF", "FV", "FF", kAviso}}),
    [](const testing::TestParamInfo<Caso> &i) { return std::string(i.param.nome); });

}  // namespace
