// The reading of design A's sentences: each connective in its own spelling,
// the characters that have no part in a formula, and the values.
#include "charrules/leitura.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "comum/leitura_test.h"

namespace {

TEST(LeituraA, SentencasLeiturasEValores) {
  const std::vector<CasoLeitura> casos = {
      {"A", "A", "VF"},
      {"A'", "A'", "FV"},
      {"A''", "A''", "VF"},
      {"A&B", "(A&B)", "VFFF"},
      {"A|B", "(A|B)", "VVVF"},
      {"A->B", "(A->B)", "VFVV"},
      {"A<->B", "(A<->B)", "VFFV"},
      {"A|B&C", "(A|(B&C))", "VVVVVFFF"},
      {"A->B->C", "(A->(B->C))", "VFVVVVVV"},
      {"A<->B<->C", "((A<->B)<->C)", "VFFVFVVF"},
      {"A->B<->C", "((A->B)<->C)", "VFFVVFVF"},
      {"(A&B)'", "(A&B)'", "FVVV"},
      {"(A)'&B", "(A'&B)", "FFVF"},
      {"A'->B", "(A'->B)", "VVVF"},
      {"A'<->B", "(A'<->B)", "FVVF"},
      {"(A&(B|C))", "(A&(B|C))", "VVVFFFFF"},
      {"B&A&B", "((B&A)&B)", "VFFF"},
      {"(Z&A)->Z'", "((Z&A)->Z')", "FVVV"},
      // Accepted by the rules, but no formula: parentheses in the wrong order,
      // a ">" or "-" outside "->", "<" not beginning "<->", blanks, digits and
      // other characters, no factor at all.
      {"A)&(B", "(sem leitura)", ""},
      {"A>B", "(sem leitura)", ""},
      {"A>>B", "(sem leitura)", ""},
      {"A-&B", "(sem leitura)", ""},
      {"A-1B", "(sem leitura)", ""},
      {"A<12B", "(sem leitura)", ""},
      {"A<-&B", "(sem leitura)", ""},
      {"A<--B", "(sem leitura)", ""},
      {"A>1", "(sem leitura)", ""},
      {" A", "(sem leitura)", ""},
      {"1&A", "(sem leitura)", ""},
      {"A&B ", "(sem leitura)", ""},
      {"A\xc3\x89", "(sem leitura)", ""},
      {"'&A", "(sem leitura)", ""},
      {"'", "(sem leitura)", ""},
      {"1", "(sem leitura)", ""},
      {"", "(sem leitura)", ""},
  };
  confere_leituras(casos, leituraexp, 'A', 'Z', kGrafiaA);
}

TEST(LeituraA, FatorForaDaListaNaoTemLeitura) {
  Leitura leitura;
  EXPECT_EQ(leituraexp("A&B", "A", &leitura), 0);
  EXPECT_EQ(leitura.tamanho, 0);
  // The factor's index is its place in the list, not in the alphabet.
  ASSERT_EQ(leituraexp("A&B", "BA", &leitura), 1);
  EXPECT_EQ(escrita(leitura, "BA", kGrafiaA), "(A&B)");
}

}  // namespace

namespace {

// Where the reading of a sentence the rules accept fails: the character with no
// part in a formula, the symbol the formula cannot take, or the end.
TEST(LeituraA, LugarOndeALeituraFalha) {
  const std::vector<CasoFalha> casos = {
      {"A)&(B", 1}, {"A>B", 1}, {"A-&B", 1}, {"A<12B", 1},  {" A", 0},   {"A&B ", 3},
      {"'&A", 0},   {"'", 0},   {"", 0},     {"(A)&B)", 5}, {"A&B", -1},
  };
  confere_falhas(casos, leituraexp, 'A', 'Z');
}

}  // namespace
