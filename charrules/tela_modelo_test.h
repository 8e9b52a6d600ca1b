// A fixture for the tests that print on the screen model. The screen is filled
// with '#' before the routines print, so that a blank they write stays visible:
// a row reads as what was written on it, the '#' never overwritten removed from
// its end. A row nothing was written on is "".
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"

class TelaModeloTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    saida_inicia(SAIDA_MODELO, nullptr);
    for (int k = 0; k < TELA_COLUNAS * TELA_LINHAS; k++) tela_texto_simples("#", 1);
    tela_move(1, 1);
    preenchefatores();
    memset(vetfatores, 0, sizeof vetfatores);
  }

  static std::string linha(int y) {
    char texto[TELA_LINHA_BYTES];
    std::string s(texto, tela_texto_linha(y, texto));
    while (!s.empty() && s.back() == '#') s.pop_back();
    return s;
  }

  // Rows 0 to 24 must read `esperadas`, then "".
  static void confere_tela(const std::vector<std::string> &esperadas) {
    for (int y = 0; y < TELA_LINHAS; y++) {
      std::string e = y < (int)esperadas.size() ? esperadas[y] : "";
      EXPECT_EQ(linha(y), e) << "row " << y;
    }
  }
};

// The same fixture for a parameterized test of parameter `P`.
template <class P>
class TelaModeloComParametro : public TelaModeloTeste, public ::testing::WithParamInterface<P> {};

// The two programs of the design that differ (verum4; verum4l and verum1), as a
// test parameter.
struct Programa {
  const char *nome;
  int programa;  // PROGRAMA_PALAVRA or PROGRAMA_LINHA
  bool linhas() const { return programa == PROGRAMA_LINHA; }
};

inline void PrintTo(const Programa &e, std::ostream *os) { *os << e.nome; }

inline const Programa kPalavra = {"Palavra", PROGRAMA_PALAVRA};  // verum4
inline const Programa kLinha = {"Linha", PROGRAMA_LINHA};        // verum4l, verum1
