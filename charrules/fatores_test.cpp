// The factor list and the possibility count of an accepted sentence, on the
// screen model, in both editions.
#include "charrules/fatores.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <tuple>
#include <vector>

#include "charrules/estado.h"
#include "charrules/tela_modelo_test.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"

namespace {

struct Lista {
  const char *nome;
  const char *sentenca;  // as the rules leave it: in upper case
  const char *lista;
};

void PrintTo(const Lista &l, std::ostream *os) { *os << l.sentenca; }

class FatoresDaSentenca : public TelaModeloComParametro<Lista> {};

TEST_P(FatoresDaSentenca, ListaNaOrdemDaPrimeiraAparicao) {
  const Lista &caso = GetParam();
  // A whole sentence buffer, not just the text: with SSE2 the listing loads sixteen bytes at a
  // time and may read up to byte 59.
  char sentenca[60] = {};
  strcpy(sentenca, caso.sentenca);
  escreve(" Sentenca valida");
  EXPECT_EQ(exibefatores(sentenca), 1);
  EXPECT_STREQ(vetfatores, caso.lista);
  // Nothing may stay behind the list, since a later append starts at the first NUL.
  for (size_t k = strlen(caso.lista); k < sizeof vetfatores; k++)
    EXPECT_EQ(vetfatores[k], 0) << "position " << k;
  // The heading opens with two line breaks, so row 1 stays blank below the verdict; its title and
  // rule take rows 2 and 3, another blank follows, and the list lands on row 5.
  confere_tela({" Sentenca valida", "", " Fatores ", "------- ", "", caso.lista});
  EXPECT_EQ(tela_linha(), 5);
  EXPECT_EQ(tela_coluna(), (int)strlen(caso.lista));
}

// The short sentences have their NUL within the first sixteen bytes and take the one-group path of
// lista_fatores. The last one has 26 letters and 25 connectives, 51 characters, so it takes the
// four-group path and fills the list to the 26 factors that exibefatores copies at a fixed size.
INSTANTIATE_TEST_SUITE_P(
    Fatores, FatoresDaSentenca,
    testing::Values(Lista{"AeB", "A&B", "AB"}, Lista{"RepetidoNaOrdemDeAparicao", "B&A&B", "BA"},
                    Lista{"ZAntesDeA", "(Z&A)->Z'", "ZA"}, Lista{"AlgarismoNaoEhFator", "1&A", "A"},
                    Lista{"VinteESeis", "Q&W&E&R&T&Y&U&I&O&P&A&S&D&F&G&H&J&K&L&Z&X&C&V&B&N&M",
                          "QWERTYUIOPASDFGHJKLZXCVBNM"}),
    [](const testing::TestParamInfo<Lista> &i) { return std::string(i.param.nome); });

std::string nome_do_programa(const testing::TestParamInfo<Programa> &i) { return i.param.nome; }

class SemFatores : public TelaModeloComParametro<Programa> {};

TEST_P(SemFatores, AvisaNaLinhaDoAceite) {
  programa_atual = GetParam().programa;
  // An apostrophe alone breaks none of the rules in julga.h, so an accepted sentence can indeed
  // have no factors.
  char sentenca[60] = "'";
  escreve(" Sentenca valida");
  EXPECT_EQ(exibefatores(sentenca), 0);
  EXPECT_STREQ(vetfatores, "");
  EXPECT_EQ(exibepossibilidades(), 1);
  // The notice has no line break of its own and continues the verdict's row. No factors still give
  // one valuation, 2 to the power 0, and the width of 2 pads it to " 1", hence the two blanks
  // after "sao".
  confere_tela({" Sentenca validaSentenca nao possui fatores", " ",
                GetParam().linhas() ? " Numero de possibilidades sao  1"
                                    : " Numero de possibilidades 1.000000"});
}

INSTANTIATE_TEST_SUITE_P(Fatores, SemFatores, testing::Values(kPalavra, kLinha), nome_do_programa);

struct Contagem {
  const char *lista;
  const char *palavra;  // verum4: "%lf"
  const char *linha;    // verum4l, verum1: "%2.0lf"
};

void PrintTo(const Contagem &c, std::ostream *os) { *os << strlen(c.lista) << " factors"; }

class NumeroDePossibilidades : public TelaModeloComParametro<std::tuple<Contagem, Programa>> {};

TEST_P(NumeroDePossibilidades, NoFormatoDoPrograma) {
  const auto &[caso, e] = GetParam();
  programa_atual = e.programa;
  // The list is set directly, without exibefatores, so the count line is the only text on the
  // screen and its leading breaks put it on row 2.
  strcpy(vetfatores, caso.lista);
  EXPECT_EQ(exibepossibilidades(), 1);
  std::string conta = e.linhas() ? std::string(" Numero de possibilidades sao ") + caso.linha
                                 : std::string(" Numero de possibilidades ") + caso.palavra;
  confere_tela({"", " ", conta});
  EXPECT_EQ(tela_linha(), 2);
  EXPECT_EQ(tela_coluna(), (int)conta.size());
  EXPECT_STREQ(vetfatores, caso.lista) << "the count only reads the list";
}

// Each list runs in both programs. The width in "%2.0lf" is only a minimum: 2 becomes " 2", 16
// fits exactly and 1024 is printed whole. The 26 letters reach the last entry of the kept lines, 2
// to the power 26 = 67108864.
INSTANTIATE_TEST_SUITE_P(
    Fatores, NumeroDePossibilidades,
    testing::Combine(
        testing::Values(Contagem{"", "1.000000", " 1"}, Contagem{"A", "2.000000", " 2"},
                        Contagem{"AB", "4.000000", " 4"}, Contagem{"ABC", "8.000000", " 8"},
                        Contagem{"ABCD", "16.000000", "16"},
                        Contagem{"ABCDEFGHIJ", "1024.000000", "1024"},
                        Contagem{"ABCDEFGHIJKLMNOPQRSTUVXYWZ", "67108864.000000", "67108864"}),
        testing::Values(kPalavra, kLinha)),
    [](const testing::TestParamInfo<std::tuple<Contagem, Programa>> &i) {
      return std::to_string(strlen(std::get<0>(i.param).lista)) + "Fatores_" +
             std::get<1>(i.param).nome;
    });

// Every count a list gives, in both programs in turn, shown again and again:
// each time the line the formatter makes of 2 to the power n (the line is
// made once and kept).
TEST_F(TelaModeloTeste, ContagemRepetidaAMesmaLinhaCadaVez) {
  const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
  // The kept lines last for the whole process, so an earlier test may have made some of them
  // already. From the second round on, each line shown is certainly a kept one. Switching programs
  // at every step would expose a line kept under the wrong program.
  for (int vez = 0; vez < 3; vez++)
    for (int n = 0; n <= 26; n++)
      for (const Programa &e : {kPalavra, kLinha}) {
        SCOPED_TRACE(std::string(e.nome) + ", " + std::to_string(n) + " factors, time " +
                     std::to_string(vez));
        programa_atual = e.programa;
        // The copy below brings no NUL, so the cleared buffer is what ends the list after n
        // letters.
        memset(vetfatores, 0, sizeof vetfatores);
        memcpy(vetfatores, letras, n);
        char esperada[64];
        // Made without the leading "\n \n" of the real formats, because only row 2 is compared.
        snprintf(
            esperada, sizeof esperada,
            e.linhas() ? " Numero de possibilidades sao %2.0lf" : " Numero de possibilidades %lf",
            (double)(1 << n));
        // Brings the output back to the top; otherwise the count line would not fall on row 2 each
        // time.
        limpa_tela();
        EXPECT_EQ(exibepossibilidades(), 1);
        EXPECT_EQ(linha(2), esperada);
        EXPECT_EQ(tela_linha(), 2);
        EXPECT_EQ(tela_coluna(), (int)strlen(esperada));
      }
}

}  // namespace
