// The reading of design B's sentences: each connective in its own spelling,
// sentences the rules accept without a formula, and the values.
#include "neighbourrules/leitura.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "comum/leitura_test.h"

namespace {

TEST(LeituraB, SentencasLeiturasEValores) {
  const std::vector<CasoLeitura> casos = {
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
  confere_leituras(casos, leitura_sentenca, 'a', 'z', kGrafiaB);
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

namespace {

// Where the reading of a sentence the rules accept fails: the first symbol the
// formula cannot take there, or the end.
TEST(LeituraB, LugarOndeALeituraFalha) {
  const std::vector<CasoFalha> casos = {
      {"a)&(b", 1}, {"a)|(b&c)|(d", 1}, {"(a&b))&((c", 5}, {"a&b", -1}, {"", 0},
  };
  confere_falhas(casos, leitura_sentenca, 'a', 'z');
}

}  // namespace
