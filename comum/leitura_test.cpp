// The shared reading of a sentence: precedence, grouping, negation, the
// sentences that do not form a formula, and the values, over symbols written
// in a compact notation (letters for factors, ! & | > = ( ) for the rest).
#include "comum/leitura.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "comum/leitura_test.h"

namespace {

const char *const kNomes = "abcdefghijklmnopqrstuvwxyz";

// Number of factors a notation uses: one past its highest letter.
int fatores(const std::string &notacao) {
  int n = 0;
  for (char ch : notacao)
    if (ch >= 'a' && ch <= 'z' && ch - 'a' + 1 > n) n = ch - 'a' + 1;
  return n;
}

struct Caso {
  const char *notacao;
  const char *leitura;  // "(sem leitura)" when the symbols form no formula
  const char *coluna;   // the values top to bottom; "" without a reading
};

const Caso casos[] = {
    // One factor, negation, double negation.
    {"a", "a", "VF"},
    {"a!", "a!", "FV"},
    {"a!!", "a!!", "VF"},
    {"a!!!", "a!!!", "FV"},
    // Each connective.
    {"a&b", "(a&b)", "VFFF"},
    {"a|b", "(a|b)", "VVVF"},
    {"a>b", "(a>b)", "VFVV"},
    {"a=b", "(a=b)", "VFFV"},
    // Precedence, both ways round.
    {"a|b&c", "(a|(b&c))", "VVVVVFFF"},
    {"a&b|c", "((a&b)|c)", "VVVFVFVF"},
    {"a>b|c", "(a>(b|c))", "VVVFVVVV"},
    {"a|b>c", "((a|b)>c)", "VFVFVFVV"},
    {"a=b>c", "(a=(b>c))", "VFVVFVFF"},
    {"a>b=c", "((a>b)=c)", "VFFVVFVF"},
    {"a&b=c|d", "((a&b)=(c|d))", "VVVFFFFVFFFVFFFV"},
    // Negation binds tightest, to what stands just before it.
    {"a&b!", "(a&b!)", "FVFF"},
    {"a!&b", "(a!&b)", "FFVF"},
    {"a!>b!", "(a!>b!)", "VVFV"},
    // Grouping: implies to the right, the others to the left.
    {"a>b>c", "(a>(b>c))", "VFVVVVVV"},
    {"(a>b)>c", "((a>b)>c)", "VFVVVFVF"},
    {"a&b&c", "((a&b)&c)", "VFFFFFFF"},
    {"a|b|c", "((a|b)|c)", "VVVVVVVF"},
    {"a=b=c", "((a=b)=c)", "VFFVFVVF"},
    {"a>b>c>d", "(a>(b>(c>d)))", "VFVVVVVVVVVVVVVV"},
    // Parentheses, and negation of a group.
    {"(a)", "a", "VF"},
    {"((a))", "a", "VF"},
    {"(a)!", "a!", "FV"},
    {"(a|b)&c", "((a|b)&c)", "VFVFVFFF"},
    {"(a&b)!", "(a&b)!", "FVVV"},
    {"(a&b)!!", "(a&b)!!", "VFFF"},
    {"((a&b)|c)!>d", "(((a&b)|c)!>d)", "VVVVVVVFVVVFVVVF"},
    {"a&(b|c)!", "(a&(b|c)!)", "FFFVFFFF"},
    // A factor used twice is one column.
    {"a&a!", "(a&a!)", "FF"},
    {"a|a!", "(a|a!)", "VV"},
    {"b&a", "(b&a)", "VFFF"},
    // No formula: nothing at all, a connective without an operand, operands
    // side by side, parentheses counted right but standing wrong or empty.
    {"", "(sem leitura)", ""},
    {"!", "(sem leitura)", ""},
    {"!a", "(sem leitura)", ""},
    {"&", "(sem leitura)", ""},
    {"a&", "(sem leitura)", ""},
    {"&a", "(sem leitura)", ""},
    {"a&&b", "(sem leitura)", ""},
    {"a>=b", "(sem leitura)", ""},
    {"ab", "(sem leitura)", ""},
    {"a!b", "(sem leitura)", ""},
    {"a(b)", "(sem leitura)", ""},
    {"(a)(b)", "(sem leitura)", ""},
    {"(a)b", "(sem leitura)", ""},
    {"a)&(b", "(sem leitura)", ""},
    {")a(", "(sem leitura)", ""},
    {"(a", "(sem leitura)", ""},
    {"a)", "(sem leitura)", ""},
    {"()", "(sem leitura)", ""},
    {"(!a)", "(sem leitura)", ""},
};

TEST(Leitura, PrecedenciaAgrupamentoNegacaoEValores) {
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::string("symbols \"") + c.notacao + "\"");
    Simbolo s[LEITURA_SIMBOLOS];
    simbolos(c.notacao, s);
    Leitura leitura;
    leitura.tamanho = 99;
    int lida = le_formula(s, &leitura);
    EXPECT_EQ(escrita(leitura, kNomes, kGrafiaB), c.leitura);
    EXPECT_EQ(lida, strcmp(c.leitura, "(sem leitura)") != 0);
    if (lida) {
      EXPECT_EQ(coluna(leitura, fatores(c.notacao)), c.coluna);
    } else {
      EXPECT_EQ(leitura.tamanho, 0);
    }
  }
}

TEST(Leitura, SentencasDoTamanhoMaximo) {
  std::string aninhada = std::string(29, '(') + "a" + std::string(29, ')');
  std::string corrente = "a";
  for (int k = 1; k < 30; k++) corrente += std::string(k % 2 ? ">" : "&") + (char)('a' + k % 26);
  ASSERT_EQ(aninhada.size(), 59u);
  ASSERT_EQ(corrente.size(), 59u);

  Simbolo s[LEITURA_SIMBOLOS];
  Leitura leitura;
  simbolos(aninhada, s);
  ASSERT_TRUE(le_formula(s, &leitura));
  EXPECT_EQ(escrita(leitura, kNomes, kGrafiaB), "a");

  simbolos(corrente, s);
  ASSERT_TRUE(le_formula(s, &leitura));
  EXPECT_EQ(leitura.tamanho, 59);
  // a>b&c>d&e ... : the implications group to the right over the conjunctions.
  EXPECT_EQ(escrita(leitura, kNomes, kGrafiaB).substr(0, 12), "(a>((b&c)>((");
}

TEST(Leitura, NaoLeAlemDoUltimoSimbolo) {
  // 59 symbols and, in the last entry, no end: that entry is taken as the end.
  std::string s59 = "a";
  for (int k = 0; k < 29; k++) s59 += "|b";
  Simbolo s[LEITURA_SIMBOLOS];
  simbolos(s59, s);
  s[LEITURA_SIMBOLOS - 1].peca = PECA_FATOR;
  Leitura leitura;
  EXPECT_TRUE(le_formula(s, &leitura));
  EXPECT_EQ(coluna(leitura, 2), "VVVF");
}

}  // namespace
