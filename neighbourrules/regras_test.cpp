// The neighbour rules: the verdict of valida_sentenca, and the length it records.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "neighbourrules/estado.h"
#include "neighbourrules/regras.h"

namespace {

// The 26 letters joined by "&", then "&a": 53 characters.
std::string todas_as_letras() {
  std::string s;
  for (char x = 'a'; x <= 'z'; x++) s += std::string(1, x) + "&";
  return s + "a";
}

// 30 letters joined by "&": 59 characters, the most the buffer holds.
std::string cinquenta_e_nove() {
  std::string s = "a";
  for (int k = 1; k < 30; k++) s += std::string("&") + (char)('a' + k % 26);
  return s;
}

TEST(RegrasDeVizinhos, Veredito) {
  const struct {
    std::string sentenca;
    int valida;
  } casos[] = {
      // Valid: single letters, connectives, negation after a letter, ")" or "!".
      {"a", 1},
      {"f", 1},
      {"z", 1},
      {"a&b", 1},
      {"a|b", 1},
      {"a>b", 1},
      {"a=b", 1},
      {"a=b=c", 1},
      {"a!", 1},
      {"a!!", 1},
      {"(a)!", 1},
      {"(((a)))!!", 1},
      {"a!&b", 1},
      {"a!!&b!", 1},
      {"(a)", 1},
      {"((a))", 1},
      {"(a&b)>c", 1},
      {"(a)&(b)", 1},
      {"(a)!=(b)", 1},
      {"((a&b)|c)!>d", 1},
      {"a&(b|c)!", 1},
      // Parentheses are counted, not matched.
      {"a)&(b", 1},
      {"a)|(b", 1},
      {todas_as_letras(), 1},
      {cinquenta_e_nove(), 1},
      // Invalid: empty; first-character rule.
      {"", 0},
      {"A", 0},
      {"A&B", 0},
      {")", 0},
      {"!", 0},
      {"&", 0},
      {"1", 0},
      {" ", 0},
      {"&a", 0},
      {"!a", 0},
      {")a(", 0},
      // One "(" and no ")".
      {"(", 0},
      // Last-character rule.
      {"a&", 0},
      {"a&(", 0},
      // Successor rule.
      {"ab", 0},
      {"fi", 0},
      {"fim", 0},
      {"fimx", 0},
      {"a(b)", 0},
      {"()", 0},
      {"(a)(b)", 0},
      {"(a)b", 0},
      {"(a)&(b))(", 0},
      {"a!b", 0},
      {"a!(b)", 0},
      {"(!a)", 0},
      {"a&!b", 0},
      {"a>!b", 0},
      {"a&&b", 0},
      {"a=>b", 0},
      // Characters without a role.
      {"a & b", 0},
      {"a&1", 0},
      {"a<b", 0},
      {"a-b", 0},
      {"a\xc3\xa9", 0},
      {" a", 0},
      // Every neighbour allowed, but the totals of "(" and ")" differ.
      {"(a", 0},
      {"a)", 0},
      {"((a)", 0},
      {"(a))", 0},
      {"(a&b", 0},
      {"a&b)", 0},
      {"a)&(b)", 0},
  };
  for (const auto &caso : casos) {
    tam_sentenca = 99;
    EXPECT_EQ(valida_sentenca(caso.sentenca.c_str()), caso.valida)
        << "sentenca \"" << caso.sentenca << "\"";
    EXPECT_EQ(tam_sentenca, (int16_t)caso.sentenca.size())
        << "length of \"" << caso.sentenca << "\"";
  }
}

TEST(RegrasDeVizinhos, NaoOlhaDepoisDoFim) {
  // Behind the NUL the buffer may still hold an earlier, longer sentence.
  char buf[60];
  memset(buf, 0, sizeof buf);
  strcpy(buf, "((((b&&");
  strcpy(buf, "a!");
  EXPECT_EQ(valida_sentenca(buf), 1);
  EXPECT_EQ(tam_sentenca, 2);
}

}  // namespace
