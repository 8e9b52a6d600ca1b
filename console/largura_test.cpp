// How input bytes are shown: UTF-8 sequences, their cells, the safe forms of
// everything that is not printable text, and the columns shown text takes.
#include "console/largura.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Largura : public ::testing::Test {};

TEST_F(Largura, SequenciasUtf8) {
  const struct {
    std::string bytes;
    int tamanho;  // utf8_sequencia's answer
    uint32_t cp;
  } casos[] = {
      {"\xc3\xa9", 2, 0xE9},
      {"\xe2\x82\xac", 3, 0x20AC},
      {"\xf0\x9f\x98\x80", 4, 0x1F600},
      {"\xc3", -1, 0},  // cut off
      {"\xe2\x82", -1, 0},
      {"\xc3"
       "a",
       0, 0},                      // a continuation missing
      {"\xc0\xaf", 0, 0},          // overlong "/"
      {"\xe0\x80\xaf", 0, 0},      // overlong
      {"\xed\xa0\x80", 0, 0},      // a surrogate
      {"\xf4\x90\x80\x80", 0, 0},  // past U+10FFFF
      {"\xf5\x80\x80\x80", 0, 0},
      {"\x80", 0, 0},  // a lone continuation byte
      {"\xff", 0, 0},
  };
  for (const auto &c : casos) {
    uint32_t cp = 0;
    int r = utf8_sequencia((const unsigned char *)c.bytes.data(), (int)c.bytes.size(), &cp);
    EXPECT_EQ(r, c.tamanho) << "bytes of length " << c.bytes.size() << " starting "
                            << (int)(unsigned char)c.bytes[0];
    if (r > 0) {
      EXPECT_EQ(cp, c.cp);
    }
  }
}

TEST_F(Largura, FormasSegurasDeCadaUnidade) {
  const struct {
    std::string bytes;
    int tab_salta;
    std::string mostra;
    int bytes_tomados, largura;
  } casos[] = {
      {"a", 0, "a", 1, 1},
      {"\x01", 0, "^A", 1, 2},
      {"\x1b[2J", 0, "^[", 1, 2},
      {"\x7f", 0, "^?", 1, 2},
      {std::string(1, '\0'), 0, "^@", 1, 2},
      {"\t", 0, "^I", 1, 2},
      {"\n", 0, "^J", 1, 2},
      {"\xc3\xa9", 0, "\xc3\xa9", 2, 1},
      {"\xe4\xb8\xad", 0, "\xe4\xb8\xad", 3, 2},  // wide
      {"\xcc\x81", 0, "\xcc\x81", 2, 0},          // combining mark
      {"\x9b", 0, "M-^[", 1, 4},                  // the 8-bit CSI
      {"\xc2\x9b", 0, "M-B", 1, 3},               // an encoded C1 control, byte by byte
      {"\xff", 0, "M-^?", 1, 4},
      {"\xc3"
       "a",
       0, "M-C", 1, 3},          // a lead without its continuation
      {"\xa9", 0, "M-)", 1, 3},  // a stray continuation byte
      // The bidirectional controls, which would reorder what is shown around
      // them, by their code points; the joiners that emoji need as they are.
      {"\xe2\x80\xae", 0, "<U+202E>", 3, 8},      // right-to-left override
      {"\xe2\x81\xa6", 0, "<U+2066>", 3, 8},      // left-to-right isolate
      {"\xe2\x81\xa9", 0, "<U+2069>", 3, 8},      // pop directional isolate
      {"\xe2\x80\x8f", 0, "<U+200F>", 3, 8},      // right-to-left mark
      {"\xd8\x9c", 0, "<U+061C>", 2, 8},          // Arabic letter mark
      {"\xe2\x80\x8d", 0, "\xe2\x80\x8d", 3, 0},  // zero width joiner
  };
  for (const auto &c : casos) {
    Unidade u;
    unidade_em((const unsigned char *)c.bytes.data(), (int)c.bytes.size(), c.tab_salta, &u);
    SCOPED_TRACE("shown as \"" + c.mostra + "\"");
    EXPECT_EQ(std::string(u.mostra, u.tamanho_mostra), c.mostra);
    EXPECT_EQ(u.bytes, c.bytes_tomados);
    EXPECT_EQ(u.largura, c.largura);
    EXPECT_FALSE(u.tabulacao);
  }
  Unidade tab;
  unidade_em((const unsigned char *)"\t", 1, 1, &tab);
  EXPECT_TRUE(tab.tabulacao) << "a tab as a terminal's own echo shows it";
}

// The columns the first bytes of a shown text take: where a caret goes under
// the character at a byte index.
TEST_F(Largura, ColunasAteUmByte) {
  const struct {
    std::string texto;
    int ate;
    int colunas;
  } casos[] = {
      {"A&&B", 2, 2},
      {"A-B", 3, 3},
      {"", 0, 0},
      {"a\tb", 1, 1},
      {"a\tb", 2, 3},
      {"\x1b[2J&a", 2, 3},
      {"a\x7f", 2, 3},
      {"a\xc3\xa9&b", 3, 2},
      {"\xe2\x82\xac\xe2\x82\xac&", 6, 2},
      {"\xa9\xa9&", 2, 6},
      {"a\xe2\x80\xae&b", 4, 9},
      {"a\xe4\xb8\xad"
       "b",
       4, 3},
  };
  for (const auto &c : casos)
    EXPECT_EQ(largura_texto(c.texto.data(), c.ate), c.colunas)
        << "\"" << c.texto << "\" up to byte " << c.ate;
}

}  // namespace
