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
