// The verdict and counts of a valid sentence as one text made by the dialog,
// against the same format put through the console's formatter: the same
// screen, cursor and, put again at a narrow size, the same screen there too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"
#include "neighbourrules/dialog/contagens.h"
#include "neighbourrules/tela_modelo_test.h"

namespace {

struct Vista {
  std::vector<std::string> tela, estreita;  // at 80x25, then put again at 30x20
  int coluna, linha;
  bool operator==(const Vista &o) const {
    return tela == o.tela && estreita == o.estreita && coluna == o.coluna && linha == o.linha;
  }
};

void PrintTo(const Vista &v, std::ostream *os) {
  *os << "cursor (" << v.coluna << ", " << v.linha << ")";
  for (const std::string &linha : v.tela) *os << "\n|" << linha << "|";
}

// The screen after a prompt's row and `escreve_contagens`, from row 11 as the dialog puts them.
template <typename F>
Vista vista(F escreve_contagens) {
  saida_inicia(SAIDA_MODELO, nullptr);
  tela_guarda_registro(1);
  move_cursor(1, 11);
  escreve("a&b\n");
  escreve_contagens();
  Vista v{tela_inteira(), {}, tela_coluna(), tela_linha()};
  tela_redimensiona(20, 30);
  v.estreita = tela_inteira();
  tela_guarda_registro(0);
  return v;
}

TEST(ContagensDoDialogo, OMesmoTextoQueOFormato) {
  const struct {
    double fatores, possibilidades;
  } casos[] = {
      {0, 1},     {1, 2},      {2, 4},      {3, 8},         {4, 16},   {9, 512},
      {10, 1024}, {14, 16384}, {15, 32768}, {26, 67108864}, {99, 100}, {CONTAGEM_MAXIMA, 0},
  };
  for (const auto &k : casos) {
    char texto[CONTAGENS_BYTES];
    ASSERT_EQ(texto_das_contagens(texto, k.fatores, k.possibilidades), 1) << k.fatores;
    Vista rapida = vista([&] { escreve("%s", texto); });
    Vista formatada = vista([&] { escreve(FORMATO_CONTAGENS, k.fatores, k.possibilidades); });
    EXPECT_EQ(rapida, formatada) << k.fatores << " " << k.possibilidades;
  }
}

TEST(ContagensDoDialogo, ForaDosNumerosInteirosNaoPoeNada) {
  const double casos[][2] = {
      {-1, 2}, {2, -1}, {2.5, 4}, {2, 4.5}, {CONTAGEM_MAXIMA + 1, 2}, {2, 1e300},
  };
  for (const auto &k : casos) {
    char texto[CONTAGENS_BYTES] = "x";
    EXPECT_EQ(texto_das_contagens(texto, k[0], k[1]), 0) << k[0] << " " << k[1];
    EXPECT_STREQ(texto, "x");
  }
}

}  // namespace
