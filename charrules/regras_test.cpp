// The character rules: which code, and at which index, a sentence first fails.
#include "charrules/regras.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "charrules/estado.h"
#include "tests/pty/telas.h"

namespace {

enum { ACEITA = 1 };

struct Caso {
  const char *sentenca;
  int codigo;  // ACEITA, or the code of the first failing character
  int indice;  // index of that character; -1 when accepted
};

struct Veredito {
  int codigo;
  int indice;
};

// Examines `buf` as the dialog does: counts reset, then validaexp for each
// character in index order until the first result other than 1.
Veredito examina(char *buf) {
  preenchefatores();
  paraberto = 0;
  parfechado = 0;
  for (int16_t i = 0; i < (int16_t)strlen(buf); i++) {
    int r = validaexp(buf[i], i, buf);
    if (r != 1) return {r, i};
  }
  return {ACEITA, -1};
}

// The dialog's buffer is not cleared between passes, so behind the NUL it may
// hold letters and parentheses of an earlier, longer sentence. The rules must
// not look there.
void copia_com_resto(char buf[60], const char *sentenca) {
  memset(buf, 0, 60);
  for (int k = 0; k < 59; k++) buf[k] = k % 2 ? '(' : 'B';
  strcpy(buf, sentenca);
}

const Caso casos[] = {
    // Accepted.
    {"A&B", ACEITA, -1},
    {"(A&B)", ACEITA, -1},
    {"(A&(B|C))", ACEITA, -1},
    {"a->b", ACEITA, -1},
    {"A<->B", ACEITA, -1},
    {"A''", ACEITA, -1},
    {"(A)'&B", ACEITA, -1},
    {"A->(B)", ACEITA, -1},
    {"A<->(B)", ACEITA, -1},
    {"A&(B)|(C)", ACEITA, -1},
    {"(A&(B))", ACEITA, -1},
    {"(A)->B", ACEITA, -1},
    {"(A)<->B", ACEITA, -1},
    {"A'->B", ACEITA, -1},
    {"A'<->B", ACEITA, -1},
    {"A'", ACEITA, -1},
    {"A", ACEITA, -1},
    {"", ACEITA, -1},
    // Left unexamined: parenthesis order, the place after "-", the two places
    // after "<", ">" alone, other characters where no rule looks, a leading "'".
    {"A)&(B", ACEITA, -1},
    {"A-&B", ACEITA, -1},
    {"A-1B", ACEITA, -1},
    {"A<12B", ACEITA, -1},
    {"A>B", ACEITA, -1},
    {"A>>B", ACEITA, -1},
    {"A>&B", ACEITA, -1},
    {"A>1", ACEITA, -1},
    {"1", ACEITA, -1},
    {" A", ACEITA, -1},
    {"1&A", ACEITA, -1},
    {"'", ACEITA, -1},
    {"'&A", ACEITA, -1},
    {"\xe9&A", ACEITA, -1},
    {"\xc3\xa9", ACEITA, -1},
    // Code 0: a first character that may not start a sentence; before code 2.
    {")A", 0, 0},
    {"&", 0, 0},
    {"|", 0, 0},
    {"-", 0, 0},
    {">", 0, 0},
    {"<", 0, 0},
    {")", 0, 0},
    {"-A", 0, 0},
    // Code 2: a last character that may not end a sentence; before code 3.
    {"(", 2, 0},
    {"A&", 2, 1},
    {"A>", 2, 1},
    {"A|", 2, 1},
    {"A-", 2, 1},
    {"A|B|", 2, 3},
    {"(A&", 2, 2},
    // Code 3: the totals of "(" and ")" differ, seen at the last character.
    {"(A", 3, 1},
    {"A)", 3, 1},
    {"(A))", 3, 3},
    {"(A<", 3, 2},
    {"A)'", 3, 2},
    {"(A)&(B", 3, 5},
    // Code 4: "(" not followed by a factor.
    {"((A))", 4, 0},
    {"()", 4, 0},
    {"('A)", 4, 0},
    // Code 5: ")" followed by a factor, "(" or ">".
    {"(A)(B)", 5, 2},
    {"(A)B", 5, 2},
    {"(A)>B", 5, 2},
    // Code 6: a factor followed by a factor, "(" or an other character.
    {"AB", 6, 0},
    {"A(", 6, 0},
    {"A B", 6, 0},
    {"A-xB", 6, 2},
    {"fi", 6, 0},
    {" fim", 6, 1},
    {"AB&&", 6, 0},
    {"a\xc3\xa9", 6, 0},
    // Code 7: "'" followed by a factor, "(" or ">".
    {"'A", 7, 0},
    {"A'B", 7, 1},
    {"A'>B", 7, 1},
    // Codes 8 and 9: "&" or "|" not followed by a factor or "(".
    {"A&&B", 8, 1},
    {"(A&)", 8, 2},
    {"A|)", 9, 1},
    // Code 10: two places after "-" no factor and no "(".
    {"A-B", 10, 1},
    {"A->", 10, 1},
    {"A-->B", 10, 1},
    // Code 11: three places after "<" no factor and no "(".
    {"A<B", 11, 1},
    {"A<", 11, 1},
    {"A<->", 11, 1},
    {"A<-B", 11, 1},
};

TEST(RegrasDeCaracter, PrimeiroCaracterQueFalha) {
  for (const Caso &caso : casos) {
    char buf[60];
    copia_com_resto(buf, caso.sentenca);
    Veredito v = examina(buf);
    EXPECT_EQ(v.codigo, caso.codigo) << "sentenca \"" << caso.sentenca << "\"";
    EXPECT_EQ(v.indice, caso.indice) << "sentenca \"" << caso.sentenca << "\"";
  }
}

TEST(RegrasDeCaracter, DobraASentencaParaMaiusculas) {
  // a to z are folded in place on the first call; a byte of 128 or more is not.
  const struct {
    const char *sentenca;
    const char *dobrada;
  } casos_dobra[] = {
      {"a&b", "A&B"},
      {"(z'|q)->m", "(Z'|Q)->M"},
      {"\xe9&a", "\xe9&A"},
  };
  for (const auto &caso : casos_dobra) {
    char buf[60] = {};
    strcpy(buf, caso.sentenca);
    EXPECT_EQ(examina(buf).codigo, ACEITA) << caso.sentenca;
    EXPECT_STREQ(buf, caso.dobrada);
  }

  char buf[60] = "a&b";
  preenchefatores();
  paraberto = parfechado = 0;
  validaexp(buf[0], 0, buf);
  EXPECT_STREQ(buf, "A&B") << "the whole buffer is folded by the first call";
}

TEST(RegrasDeCaracter, ContaOsParenteses) {
  char buf[60] = "(A&(B|C))";
  EXPECT_EQ(examina(buf).codigo, ACEITA);
  EXPECT_EQ(paraberto, 2);
  EXPECT_EQ(parfechado, 2);
}

// The message of a code, with the code printed in place of "%i".
std::string mensagem(int codigo) {
  const char *formato = mensagemerro(codigo);
  if (!formato) return "(sem mensagem)";
  char texto[200];
  snprintf(texto, sizeof texto, formato, codigo);
  return texto;
}

TEST(RegrasDeCaracter, MensagensComOCodigo) {
  for (int codigo : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_EQ(mensagem(codigo), telas::mensagem_a(codigo)) << "code " << codigo;
  EXPECT_EQ(mensagemerro(1), nullptr) << "a passing character has no message";
  for (int codigo : {-1, 12}) EXPECT_EQ(mensagemerro(codigo), nullptr) << "code " << codigo;
}

}  // namespace
