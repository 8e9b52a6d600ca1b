// The sentence shown again with a caret: the caret's column, control bytes
// made safe to print, UTF-8 characters one column wide.
#include "comum/apontador.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

namespace {

TEST(Apontador, LinhaEMarca) {
  const struct {
    std::string sentenca;
    int lugar;
    const char *linha, *marca;
  } casos[] = {
      {"A&&B", 2, "A&&B", "  ^"},
      {"A", 0, "A", "^"},
      {"A&", 1, "A&", " ^"},
      // One place after the last character: the missing one.
      {"A-B", 3, "A-B", "   ^"},
      {"", 0, "", "^"},
      // Control bytes in caret notation take two columns; the caret under a
      // control byte stands under its "^".
      {"a\tb", 1, "a^Ib", " ^"},
      {"a\tb", 2, "a^Ib", "   ^"},
      {"\x1b[2J&a", 2, "^[[2J&a", "   ^"},
      {"a\x7f", 2, "a^?", "   ^"},
      // A two-byte letter takes one column, whichever byte is named.
      {"a\xc3\xa9&b", 1, "a\xc3\xa9&b", " ^"},
      {"a\xc3\xa9&b", 2, "a\xc3\xa9&b", " ^"},
      {"a\xc3\xa9&b", 3, "a\xc3\xa9&b", "  ^"},
      {"\xe2\x82\xac\xe2\x82\xac&", 6, "\xe2\x82\xac\xe2\x82\xac&", "  ^"},
      // A stray continuation byte takes a column of its own, as on the screen.
      {"\xa9\xa9&", 2, "\xa9\xa9&", "  ^"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE("sentence \"" + c.sentenca + "\", place " + std::to_string(c.lugar));
    char linha[APONTADOR_BYTES], marca[APONTADOR_BYTES];
    memset(linha, '#', sizeof linha);
    memset(marca, '#', sizeof marca);
    aponta(c.sentenca.c_str(), (int)c.sentenca.size(), c.lugar, linha, marca);
    EXPECT_STREQ(linha, c.linha);
    EXPECT_STREQ(marca, c.marca);
  }
}

TEST(Apontador, CinquentaENoveBytesDeControleCabem) {
  // The longest line the buffers take: every byte shown in two columns, the
  // caret after them all.
  std::string s(SENTENCA_MAXIMO, '\x01');
  char linha[APONTADOR_BYTES + 8], marca[APONTADOR_BYTES + 8];
  memset(linha, '#', sizeof linha);
  memset(marca, '#', sizeof marca);
  aponta(s.c_str(), SENTENCA_MAXIMO, SENTENCA_MAXIMO, linha, marca);
  EXPECT_EQ(strlen(linha), 2u * SENTENCA_MAXIMO);
  EXPECT_EQ(strlen(marca), 2u * SENTENCA_MAXIMO + 1);
  EXPECT_EQ(marca[2 * SENTENCA_MAXIMO], '^');
  for (int k = APONTADOR_BYTES; k < APONTADOR_BYTES + 8; k++) {
    EXPECT_EQ(linha[k], '#') << k;
    EXPECT_EQ(marca[k], '#') << k;
  }
}

}  // namespace
