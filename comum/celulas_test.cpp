// A grid row's cells as text with a blank before each: both ways against the
// byte loop, for every row length up to twelve and every pattern of V and F
// up to eight cells (longer rows: a few patterns); and many rows at once.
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

// Several rows at once: each row as the byte loop puts it and a line break,
// for every row length, none to several rows, rows side by side and apart.
TEST(Celulas, LinhasComBrancosComoLinhaALinha) {
  for (int n = 0; n <= 12; n++)
    for (int passo : {n > 0 ? n : 1, 13})
      for (int quantas = 0; quantas <= 5; quantas++) {
        char celulas[5 * 13 + 16];
        memset(celulas, '#',
               sizeof celulas);  // between and past the rows: never read into the text
        for (int r = 0; r < quantas; r++)
          for (int k = 0; k < n; k++) celulas[r * passo + k] = ((r * 5 + k * 3) & 4) ? 'F' : 'V';
        std::string esperado;
        for (int r = 0; r < quantas; r++) {
          for (int k = 0; k < n; k++) esperado += std::string(" ") + celulas[r * passo + k];
          esperado += '\n';
        }
        char destino[5 * 25 + 32];
        memset(destino, '*', sizeof destino);
        int feitos = linhas_com_brancos(destino, celulas, passo, quantas, n);
        std::string caso = std::to_string(n) + " cells, " + std::to_string(quantas) + " rows " +
                           std::to_string(passo) + " apart";
        EXPECT_EQ(feitos, (int)esperado.size()) << caso;
        EXPECT_EQ(std::string(destino, esperado.size()), esperado) << caso;
        EXPECT_EQ(std::string(destino + esperado.size(), sizeof destino - esperado.size()),
                  std::string(sizeof destino - esperado.size(), '*'))
            << "written past the text: " << caso;
      }
}

}  // namespace
