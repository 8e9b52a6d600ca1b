// The length of a text in a sentence buffer: the fast way against the plain one.
#include "comum/medida.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

TEST(Medida, ComoASimples) {
  // A NUL at each place or none, the bytes before it of every kind but NUL
  // (letters, bytes of 128 or more), and NULs and other bytes after it.
  const char antes[] = "AZaz(')\x80\xff\x01\xe9", depois[] = "\0B\0\xff";
  for (int nul = 0; nul <= SENTENCA_BYTES; nul++)
    for (int outra = nul + 1; outra <= SENTENCA_BYTES + 1; outra++) {
      char buffer[SENTENCA_BYTES];
      for (int k = 0; k < SENTENCA_BYTES; k++)
        buffer[k] = k < nul ? antes[k % (sizeof antes - 1)] : depois[k % (sizeof depois - 1)];
      if (nul < SENTENCA_BYTES) buffer[nul] = 0;
      if (outra < SENTENCA_BYTES) buffer[outra] = 0;
      ASSERT_EQ(medida_simples(buffer), nul) << "NUL at " << nul;
      ASSERT_EQ(medida(buffer), nul) << "NUL at " << nul << ", another at " << outra;
    }
}

TEST(Medida, UmaListaDeFatores) {
  char lista[SENTENCA_BYTES] = {};
  EXPECT_EQ(medida(lista), 0);
  strcpy(lista, "ABCDEFGHIJKLMNOPQRSTUVXYWZ");
  EXPECT_EQ(medida(lista), 26);
}

}  // namespace
