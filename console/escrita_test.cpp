// The formatted output: each conversion prints what printf prints, and a text
// of any length reaches the screen whole.
#include "console/escrita.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "console/saida.h"
#include "console/tela.h"

namespace {

std::string linha(int y) {
  char texto[TELA_LINHA_BYTES];
  return std::string(texto, tela_texto_linha(y, texto));
}

class Escreve : public ::testing::Test {
 protected:
  void SetUp() override { saida_inicia(SAIDA_MODELO, nullptr); }
};

TEST_F(Escreve, ConversoesComoAsDoPrintf) {
  char esperado[64];
  const double valores[] = {1, 2, 4, 1024, 67108864, 0.5, 1e20};
  for (double v : valores) {
    for (const char *formato : {"%lf", "%2.0lf", "x%6.2fy"}) {
      SCOPED_TRACE(std::string(formato) + " of " + std::to_string(v));
      limpa_tela();
      escreve(formato, v);
      snprintf(esperado, sizeof esperado, formato, v);
      EXPECT_EQ(linha(0), esperado);
    }
  }
  const int inteiros[] = {0, 7, -7, 59, 2147483647, -2147483647 - 1};
  for (int v : inteiros) {
    limpa_tela();
    escreve("[%i|%d|%5i|%c]", v, v, v, 'A' + (v & 7));
    snprintf(esperado, sizeof esperado, "[%i|%d|%5i|%c]", v, v, v, 'A' + (v & 7));
    EXPECT_EQ(linha(0), esperado);
  }
  limpa_tela();
  escreve("%s|%-4s|%4s|%*s|%.2s|100%%", "ab", "ab", "ab", 3, "", "abc");
  EXPECT_EQ(linha(0), "ab|ab  |  ab|   |ab|100%");
}

// Longer than any buffer a conversion uses: nothing is cut.
TEST_F(Escreve, TextoLongoChegaInteiro) {
  std::string longo;
  for (int k = 0; k < 1500; k++) longo += (char)('a' + k % 26);
  escreve("<%s>", longo.c_str());
  std::string lido;
  for (int y = 0; y < TELA_LINHAS; y++) lido += linha(y);
  EXPECT_EQ(lido, "<" + longo + ">");
}

}  // namespace
