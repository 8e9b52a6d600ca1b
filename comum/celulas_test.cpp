// A grid row's cells as text with a blank before each: both ways against the
// byte loop, for every row length up to twelve and every pattern of V and F
// up to eight cells (longer rows: a few patterns).
#include "comum/celulas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Celulas, ComBrancosComoCelulaACelula) {
  for (int n = 0; n <= 12; n++)
    for (int v = 0; v < (n <= 8 ? 1 << n : 64); v++) {
      char celulas[16];
      memset(celulas, '#', sizeof celulas);  // past the row: never read into the text
      for (int k = 0; k < n; k++) celulas[k] = ((v * 37) >> (k % 8)) & 1 ? 'F' : 'V';
      std::string esperado;
      for (int k = 0; k < n; k++) esperado += std::string(" ") + celulas[k];
      for (auto forma : {celulas_com_brancos, celulas_com_brancos_palavras}) {
        char destino[32];
        memset(destino, '*', sizeof destino);
        forma(destino, celulas, n);
        EXPECT_EQ(std::string(destino, 2 * n), esperado) << n << " " << v;
        EXPECT_EQ(std::string(destino + 2 * n, sizeof destino - 2 * n),
                  std::string(sizeof destino - 2 * n, '*'))
            << "written past the text: " << n << " " << v;
      }
    }
}

}  // namespace
