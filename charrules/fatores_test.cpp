// The factor list and the possibility count of an accepted sentence, on the
// screen model, in both editions.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "charrules/tela_modelo_test.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"

namespace {

class Fatores : public TelaModeloTeste {};

TEST_F(Fatores, ListaNaOrdemDaPrimeiraAparicao) {
  const struct {
    const char *sentenca;  // as the rules leave it: in upper case
    const char *lista;
  } casos[] = {
      {"A&B", "AB"},
      {"B&A&B", "BA"},
      {"(Z&A)->Z'", "ZA"},
      {"1&A", "A"},
      {"Q&W&E&R&T&Y&U&I&O&P&A&S&D&F&G&H&J&K&L&Z&X&C&V&B&N&M",
       "QWERTYUIOPASDFGHJKLZXCVBNM"},
  };
  for (const auto &caso : casos) {
    SetUp();
    char sentenca[60] = {};
    strcpy(sentenca, caso.sentenca);
    escreve(" Sentenca valida");
    EXPECT_EQ(exibefatores(sentenca), 1) << caso.sentenca;
    EXPECT_STREQ(vetfatores, caso.lista);
    for (size_t k = strlen(caso.lista); k < sizeof vetfatores; k++)
      EXPECT_EQ(vetfatores[k], 0) << caso.sentenca << ", position " << k;
    confere_tela({" Sentenca valida", "", " Fatores ", "------- ", "", caso.lista});
    EXPECT_EQ(tela_linha(), 5);
    EXPECT_EQ(tela_coluna(), (int)strlen(caso.lista));
  }
}

TEST_F(Fatores, SemFatoresAvisaNaLinhaDoAceite) {
  for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
    SetUp();
    edicao = e;
    char sentenca[60] = "'";
    escreve(" Sentenca valida");
    EXPECT_EQ(exibefatores(sentenca), 0);
    EXPECT_STREQ(vetfatores, "");
    EXPECT_EQ(exibepossibilidades(), 1);
    confere_tela({" Sentenca validaSentenca nao possui fatores", " ",
                  e == EDICAO_PALAVRA ? " Numero de possibilidades 1.000000"
                                      : " Numero de possibilidades sao  1"});
  }
}

TEST_F(Fatores, NumeroDePossibilidadesNasDuasEdicoes) {
  const struct {
    const char *lista;
    const char *palavra;  // verum4: "%lf"
    const char *linha;    // verum4l, verum1: "%2.0lf"
  } casos[] = {
      {"", "1.000000", " 1"},
      {"A", "2.000000", " 2"},
      {"AB", "4.000000", " 4"},
      {"ABC", "8.000000", " 8"},
      {"ABCD", "16.000000", "16"},
      {"ABCDEFGHIJ", "1024.000000", "1024"},
      {"ABCDEFGHIJKLMNOPQRSTUVXYWZ", "67108864.000000", "67108864"},
  };
  for (const auto &caso : casos) {
    for (int e : {EDICAO_PALAVRA, EDICAO_LINHA}) {
      SetUp();
      edicao = e;
      strcpy(vetfatores, caso.lista);
      EXPECT_EQ(exibepossibilidades(), 1);
      std::string conta = e == EDICAO_PALAVRA
                              ? std::string(" Numero de possibilidades ") + caso.palavra
                              : std::string(" Numero de possibilidades sao ") + caso.linha;
      confere_tela({"", " ", conta});
      EXPECT_EQ(tela_linha(), 2) << conta;
      EXPECT_EQ(tela_coluna(), (int)conta.size()) << conta;
      EXPECT_STREQ(vetfatores, caso.lista) << "the count only reads the list";
    }
  }
}

}  // namespace
