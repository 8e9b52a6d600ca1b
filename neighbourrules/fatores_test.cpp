// Distinct factors of a valid sentence, and the number of possibilities.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "neighbourrules/estado.h"
#include "neighbourrules/fatores.h"
#include "neighbourrules/regras.h"

namespace {

TEST(FatoresDeVizinhos, ListaEContagem) {
  // The list keeps the order of first appearance and drops repeats: (b&a)>b meets b, then a, then
  // b again, which gives "ba" and 2.
  const struct {
    const char *sentenca;
    const char *lista;
    int quantos;
  } casos[] = {
      {"a", "a", 1},
      {"a|a", "a", 1},
      {"a&b&a", "ab", 2},
      {"(b&a)>b", "ba", 2},
      {"(a&b)>c", "abc", 3},
      {"b!=(c&a)", "bca", 3},
      {"q&w&e&r&t&y&u&i&o&p&a&s&d&f&g&h&j&k&l&z&x&c&v&b&n&m", "qwertyuiopasdfghjklzxcvbnm", 26},
  };
  for (const auto &caso : casos) {
    // Zeroed for each case because the loop below expects 0 in the entries after the list, where
    // letters left by an earlier call could remain.
    memset(fator_dist, 0, sizeof fator_dist);
    strcpy(sentenca, caso.sentenca);
    // chek_fator scans the length that valida_sentenca recorded.
    ASSERT_EQ(valida_sentenca(sentenca), 1) << caso.sentenca;
    EXPECT_EQ(chek_fator(sentenca), caso.quantos) << caso.sentenca;
    EXPECT_STREQ(fator_dist, caso.lista) << caso.sentenca;
    for (size_t k = strlen(caso.lista); k < sizeof fator_dist; k++)
      EXPECT_EQ(fator_dist[k], 0) << caso.sentenca << ", position " << k;
    EXPECT_STREQ(sentenca, caso.sentenca) << "the sentence is only read";
  }
}

TEST(FatoresDeVizinhos, NumeroDePossibilidadesExato) {
  // Two to the power of the number of factors; 15 gives 32768, one more than a signed 16-bit
  // result could hold.
  const struct {
    int16_t fatores;
    long long possibilidades;
  } casos[] = {
      {0, 1}, {1, 2}, {2, 4}, {9, 512}, {14, 16384}, {15, 32768}, {26, 67108864},
  };
  for (const auto &caso : casos)
    EXPECT_EQ((long long)num_possibilidades(caso.fatores), caso.possibilidades)
        << caso.fatores << " factors";
}

// The list against the plain way, each letter looked up in the list so far:
// sentences with every byte, repeats, and all 26 letters.
TEST(FatoresDeVizinhos, IgualABuscaNaLista) {
  // The "a" after \xa9 is written \x61 because a plain a would be read as another digit of that
  // hex escape.
  std::string casos[] = {"", "a", "z", "`{", "aA", "zyxz", "\xc3\xa9\x61\xe1", "a&b&c&a&b&d"};
  std::string todos;
  for (int b = 1; b < 256; b++) todos += (char)b;
  std::string longas[] = {todos, std::string(todos.rbegin(), todos.rend()),
                          "q&w&e&r&t&y&u&i&o&p&a&s&d&f&g&h&j&k&l&z&x&c&v&b&n&m&q"};
  auto compara = [](const std::string &s) {
    char esperado[SENTENCA_BYTES] = {};
    int n = 0;
    for (char ch : s)
      if (ch >= 'a' && ch <= 'z' && !memchr(esperado, ch, n)) esperado[n++] = ch;
    memset(fator_dist, 0, sizeof fator_dist);
    // Set by hand, since valida_sentenca is not called here and several of these strings would not
    // pass it; chek_fator scans this length.
    tam_sentenca = (int16_t)s.size();
    // No length is -7, so the check of `i` below passes only if chek_fator leaves the length
    // there.
    i = -7;
    EXPECT_EQ(chek_fator(s.c_str()), n) << s;
    EXPECT_EQ(memcmp(fator_dist, esperado, sizeof fator_dist), 0) << s;
    EXPECT_EQ(i, (int16_t)s.size()) << s;
  };
  for (const std::string &s : casos) compara(s);
  for (const std::string &s : longas) compara(s);
}

}  // namespace
