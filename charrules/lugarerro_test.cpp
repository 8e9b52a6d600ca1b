// Where the caret stands under a rejected sentence of design A: the character
// the message of the code speaks of.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "charrules/estado.h"
#include "charrules/regras.h"

namespace {

TEST(LugarDoErro, SentencasRejeitadas) {
  const struct {
    const char *sentenca;
    int codigo;  // the code of the first failing character
    int lugar;   // the caret's place; -1 for none
  } casos[] = {
      // Code 0: the first character; code 2: the last one.
      {")A", 0, 0},
      {"&", 0, 0},
      {"-A", 0, 0},
      {"(", 2, 0},
      {"A&", 2, 1},
      {"A|B|", 2, 3},
      {"(A&", 2, 2},
      // Code 3: the totals of the parentheses, no single place.
      {"(A", 3, -1},
      {"A)", 3, -1},
      {"A)'", 3, -1},
      {"(A<", 3, -1},
      // Codes 4 to 9: the character after the one judged.
      {"((A))", 4, 1},
      {"()", 4, 1},
      {"(A)(B)", 5, 3},
      {"(A)>B", 5, 3},
      {"AB", 6, 1},
      {"A(", 6, 1},
      {"A B", 6, 1},
      {"A-XB", 6, 3},
      {"'A", 7, 1},
      {"A'>B", 7, 2},
      {"A&&B", 8, 2},
      {"A|)", 9, 2},
      // Code 10: two places after the "-"; code 11: three after the "<"; past
      // the end, the place of the missing character.
      {"A-B", 10, 3},
      {"A->", 10, 3},
      {"A-->B", 10, 3},
      {"A-&&B", 10, 3},
      {"A<B", 11, 3},
      {"A<", 11, 2},
      {"A<->", 11, 4},
      {"A<-B", 11, 4},
      {"A<->&B", 11, 4},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    char buf[60] = {0};
    strcpy(buf, c.sentenca);
    preenchefatores();
    paraberto = parfechado = 0;
    int16_t n = (int16_t)strlen(buf);
    int codigo = 1;
    int16_t i = 0;
    for (; i < n; i++) {
      codigo = validaexp(buf[i], i, buf);
      if (codigo != 1) break;
    }
    ASSERT_EQ(codigo, c.codigo);
    EXPECT_EQ(lugarerro(codigo, i, n), c.lugar);
  }
}

TEST(LugarDoErro, CodigosSemLugar) {
  for (int codigo : {1, 3, 12, -1}) EXPECT_EQ(lugarerro(codigo, 0, 5), -1) << codigo;
}

}  // namespace
