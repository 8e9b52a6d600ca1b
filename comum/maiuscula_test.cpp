// The fold of a whole text in groups of bytes against maiuscula byte by byte:
// every byte value, at every place of a word, in texts of every length up to
// eight words and a tail.
#include "comum/maiuscula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Maiusculas, ComoByteAByte) {
  for (int n = 0; n <= 67; n++)
    for (int b = 0; b < 256; b++) {
      std::string texto(n, 'x'), esperado;
      for (int k = 0; k < n; k++) texto[k] = (char)(k % 3 ? b : (b + 7 * k) & 0xFF);
      for (char c : texto) esperado += maiuscula(c);
      std::string guarda = texto + "zq";  // the bytes after the text stay as they are
      maiusculas(&guarda[0], n);
      EXPECT_EQ(guarda, esperado + "zq") << n << " " << b;
    }
}

TEST(Maiuscula, SoDeAaZ) {
  for (int b = 0; b < 256; b++) {
    char c = (char)b;
    EXPECT_EQ(maiuscula(c), b >= 'a' && b <= 'z' ? (char)(b - 32) : c) << b;
  }
}

}  // namespace

// ---- The fold of a sentence buffer, the fast way against the plain one.

// A sentence buffer: `sentenca`'s bytes, a NUL at `nul` (none when it is
// SENTENCA_BYTES), and lower-case letters and bytes of 128 or more after it,
// which neither way may touch.
std::string buffer_de(const std::string &sentenca, int nul) {
  std::string b(SENTENCA_BYTES, 0);
  for (int k = 0; k < SENTENCA_BYTES; k++) b[k] = k % 3 == 0 ? 'q' : k % 3 == 1 ? '\xe9' : 'z';
  for (int k = 0; k < nul && k < (int)sentenca.size(); k++) b[k] = sentenca[k];
  if (nul < SENTENCA_BYTES) b[nul] = 0;
  return b;
}

// `b` folded both ways: the same bytes and the same length; and the plain way
// folds each byte before the NUL, and nothing from it on.
void dobra_como_a_simples(const std::string &b) {
  std::string simples = b, rapida = b;
  int n = dobra_sentenca_simples(&simples[0]);
  ASSERT_EQ(dobra_sentenca(&rapida[0]), n);
  ASSERT_EQ(rapida, simples);
  for (int k = 0; k < SENTENCA_BYTES; k++)
    ASSERT_EQ(simples[k], k < n ? maiuscula(b[k]) : b[k]) << k;
}

TEST(DobraSentenca, ComoASimples) {
  const struct {
    const char *nome;
    std::string sentenca;
  } casos[] = {
      {"letras", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ(a&b)->c"},
      {"vizinhos de a e z", "`a{z@A[Z`{@[\x60\x7b"},
      {"bytes altos",
       "\xe1\xc3\xa9\x80\xff\xe1z\xfa\xda"
       "a\xc1\xe1\x81\xfb\xfc\xfd"
       "qwertyuiop"},
      {"conectivos", "(p'|q)<->(r->s)&t'''|(u)"},
  };
  for (const auto &caso : casos)
    for (int nul = 0; nul <= SENTENCA_BYTES; nul++) {
      std::string s = caso.sentenca;
      while ((int)s.size() < SENTENCA_BYTES) s += caso.sentenca;
      dobra_como_a_simples(buffer_de(s, nul));
      ASSERT_FALSE(testing::Test::HasFailure()) << caso.nome << ", NUL at " << nul;
    }
}

TEST(DobraSentenca, CadaByteEmCadaLugar) {
  // Every byte value but NUL at every place, among lower-case letters, in
  // sentences that end before that place, at it and after it, of every length.
  for (int b = 1; b < 256; b++)
    for (int lugar = 0; lugar < SENTENCA_BYTES; lugar++)
      for (int nul : {0, lugar, lugar + 1, 15, 16, 17, 31, 32, 43, 44, 47, 48, 59, 60}) {
        if (nul > SENTENCA_BYTES) continue;
        std::string s(SENTENCA_BYTES, 'm');
        s[lugar] = (char)b;
        dobra_como_a_simples(buffer_de(s, nul));
        ASSERT_FALSE(testing::Test::HasFailure()) << b << " at " << lugar << ", NUL at " << nul;
      }
}
