// Where the scan of the neighbour rules stops, and by which rule: the place of
// the caret under a rejected sentence. The verdict is valida_sentenca's.
#include <gtest/gtest.h>

#include <string>

#include "neighbourrules/estado.h"
#include "neighbourrules/regras.h"

namespace {

TEST(ParadaDosVizinhos, RegraELugar) {
  const struct {
    std::string sentenca;
    int valida, regra, lugar;
  } casos[] = {
      // Valid: the scan runs to the end.
      {"a", 1, PARADA_NENHUMA, -1},
      {"(a&b)>c", 1, PARADA_NENHUMA, -1},
      {"a)&(b", 1, PARADA_NENHUMA, -1},
      // Empty, or only the totals of the parentheses differ: no place.
      {"", 0, PARADA_NENHUMA, -1},
      {"(", 0, PARADA_NENHUMA, -1},
      {"(a", 0, PARADA_NENHUMA, -1},
      {"a&b)", 0, PARADA_NENHUMA, -1},
      // First-character rule: the first character.
      {"A", 0, PARADA_PRIMEIRO, 0},
      {"A&B", 0, PARADA_PRIMEIRO, 0},
      {")", 0, PARADA_PRIMEIRO, 0},
      {"!a", 0, PARADA_PRIMEIRO, 0},
      {" a", 0, PARADA_PRIMEIRO, 0},
      // Last-character rule: the last character.
      {"a&", 0, PARADA_ULTIMO, 1},
      {"a&(", 0, PARADA_ULTIMO, 2},
      {"(a)&(b&", 0, PARADA_ULTIMO, 6},
      // Successor rule: the right-hand character of the pair.
      {"ab", 0, PARADA_VIZINHO, 1},
      {"fim", 0, PARADA_VIZINHO, 1},
      {"a(b)", 0, PARADA_VIZINHO, 1},
      {"()", 0, PARADA_VIZINHO, 1},
      {"(a)(b)", 0, PARADA_VIZINHO, 3},
      {"a!b", 0, PARADA_VIZINHO, 2},
      {"(!a)", 0, PARADA_VIZINHO, 1},
      {"a&&b", 0, PARADA_VIZINHO, 2},
      {"a=>b", 0, PARADA_VIZINHO, 2},
      {"a & b", 0, PARADA_VIZINHO, 1},
      {"a&1", 0, PARADA_VIZINHO, 2},
      {"a<b", 0, PARADA_VIZINHO, 1},
      {"a\xc3\xa9", 0, PARADA_VIZINHO, 1},
      // The scan stops first; the totals do not take its place.
      {"(ab", 0, PARADA_VIZINHO, 2},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE("sentence \"" + c.sentenca + "\"");
    Parada parada = {99, 99};
    EXPECT_EQ(examina_sentenca(c.sentenca.c_str(), &parada), c.valida);
    EXPECT_EQ(tam_sentenca, (int16_t)c.sentenca.size());
    EXPECT_EQ(parada.regra, c.regra);
    EXPECT_EQ(parada.lugar, c.lugar);
    EXPECT_EQ(valida_sentenca(c.sentenca.c_str()), c.valida) << "one scan, one verdict";
  }
}

}  // namespace
