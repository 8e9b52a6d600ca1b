// The reading of design A's sentences: each connective in its own spelling,
// the characters that have no part in a formula, and the values.
#include "charrules/leitura.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "comum/leitura_test.h"

namespace {

// The letters of `sentenca` once each, in order of first appearance.
std::string lista_de(const std::string &sentenca) {
  std::string l;
  for (char ch : sentenca)
    if (ch >= 'A' && ch <= 'Z' && l.find(ch) == std::string::npos) l += ch;
  return l;
}

TEST(LeituraA, SentencasLeiturasEValores) {
  const struct {
    const char *sentenca;
    const char *leitura;  // "(sem leitura)" when it forms no formula
    const char *coluna;
  } casos[] = {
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
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    std::string lista = lista_de(c.sentenca);
    Leitura leitura;
    int lida = leituraexp(c.sentenca, lista.c_str(), &leitura);
    EXPECT_EQ(escrita(leitura, lista.c_str(), kGrafiaA), c.leitura);
    EXPECT_EQ(lida, strcmp(c.leitura, "(sem leitura)") != 0);
    if (lida) {
      EXPECT_EQ(coluna(leitura, (int)lista.size()), c.coluna);
    }
  }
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
