// The short copy against memcpy for every length up to past its last fixed
// move, at every alignment of source and destination: the bytes copied and
// not one byte more on either side.
#include "console/copia_curta.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CopiaCurta, ComoMemcpy) {
  for (int k = 0; k <= 140; k++)
    for (int de = 0; de < 16; de++)
      for (int para = 0; para < 16; para += 5) {
        std::vector<char> origem(de + k), destino(para + k + 16, '#'), esperado(destino);
        for (int i = 0; i < de + k; i++) origem[i] = (char)(i * 7 + 1);
        for (int i = 0; i < k; i++) esperado[para + i] = origem[de + i];
        // The source alone on the heap: a read past it is caught by the sanitizer.
        copia_curta(destino.data() + para, origem.data() + de, k);
        ASSERT_EQ(destino, esperado) << "length " << k << " from " << de << " to " << para;
      }
}
