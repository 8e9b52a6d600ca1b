// The reading of design B's sentences: each connective in its own spelling,
// sentences the rules accept without a formula, and the values.
#include "neighbourrules/leitura.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "comum/leitura_test.h"

namespace {

// The letters of `sentenca` once each, in order of first appearance.
std::string lista_de(const std::string &sentenca) {
  std::string l;
  for (char ch : sentenca)
    if (ch >= 'a' && ch <= 'z' && l.find(ch) == std::string::npos) l += ch;
  return l;
}

TEST(LeituraB, SentencasLeiturasEValores) {
  const struct {
    const char *sentenca;
    const char *leitura;  // "(sem leitura)" when it forms no formula
    const char *coluna;
  } casos[] = {
      {"a", "a", "VF"},
      {"a!", "a!", "FV"},
      {"a!!", "a!!", "VF"},
      {"a&b", "(a&b)", "VFFF"},
      {"a|b", "(a|b)", "VVVF"},
      {"a>b", "(a>b)", "VFVV"},
      {"a=b", "(a=b)", "VFFV"},
      {"a=b=c", "((a=b)=c)", "VFFVFVVF"},
      {"a>b>c", "(a>(b>c))", "VFVVVVVV"},
      {"a&b|c", "((a&b)|c)", "VVVFVFVF"},
      {"a|b&c", "(a|(b&c))", "VVVVVFFF"},
      {"a>b=c", "((a>b)=c)", "VFFVVFVF"},
      {"(a&b)>c", "((a&b)>c)", "VFVVVVVV"},
      {"b!=(c&a)", "(b!=(c&a))", "FVVVVFFF"},
      {"(a)!=(b)", "(a!=b)", "FVVF"},
      {"(((a)))!!", "a!!", "VF"},
      {"a!&b", "(a!&b)", "FFVF"},
      {"a&(b|c)!", "(a&(b|c)!)", "FFFVFFFF"},
      {"a|a", "(a|a)", "VF"},
      // Valid by the rules, whose parentheses are counted but not matched.
      {"a)&(b", "(sem leitura)", ""},
      {"a)|(b", "(sem leitura)", ""},
      {"(a))&((b)", "(sem leitura)", ""},
      // Sentences the rules reject have no reading either.
      {"", "(sem leitura)", ""},
      {"A", "(sem leitura)", ""},
      {"a&1", "(sem leitura)", ""},
      {"a & b", "(sem leitura)", ""},
      {"a-b", "(sem leitura)", ""},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    std::string lista = lista_de(c.sentenca);
    Leitura leitura;
    int lida = leitura_sentenca(c.sentenca, lista.c_str(), &leitura);
    EXPECT_EQ(escrita(leitura, lista.c_str(), kGrafiaB), c.leitura);
    EXPECT_EQ(lida, strcmp(c.leitura, "(sem leitura)") != 0);
    if (lida) {
      EXPECT_EQ(coluna(leitura, (int)lista.size()), c.coluna);
    }
  }
}

TEST(LeituraB, FatorForaDaListaNaoTemLeitura) {
  Leitura leitura;
  EXPECT_EQ(leitura_sentenca("a&b", "a", &leitura), 0);
  // The list as the table shows it, in upper case, does not match the letters.
  EXPECT_EQ(leitura_sentenca("a&b", "AB", &leitura), 0);
  ASSERT_EQ(leitura_sentenca("a&b", "ba", &leitura), 1);
  EXPECT_EQ(escrita(leitura, "ba", kGrafiaB), "(a&b)");
}

}  // namespace
