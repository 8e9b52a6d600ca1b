// A fixture for the tests of design B's table on the screen model: the screen
// read back row by row, and the page turns the table asks for, each page seen
// as it was shown, with a number of turns to allow before answering "stop".
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/saida.h"
#include "console/tela.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/tabela.h"

inline std::string linha_da_tela(int y) {
  char texto[TELA_LINHA_BYTES];
  return std::string(texto, tela_texto_linha(y, texto));
}

inline std::vector<std::string> tela_inteira() {
  std::vector<std::string> t;
  t.reserve(tela_altura());
  for (int y = 0; y < tela_altura(); y++) t.push_back(linha_da_tela(y));
  return t;
}

class TabelaNoModelo {
 protected:
  // The screens at each page turn, and how many turns are answered "go on".
  static inline std::vector<std::vector<std::string>> paginas_vistas;
  static inline int viradas_permitidas = 1000;
  // Turns at which the screen changes size, as a resize during the key wait
  // does: the turn answers PAGINA_DE_NOVO, as the console's wait then does.
  struct NovoTamanho {
    size_t virada;  // 0: the first turn
    int linhas, colunas;
  };
  static inline std::vector<NovoTamanho> novos_tamanhos;

  static int vira_pagina() {
    paginas_vistas.push_back(tela_inteira());
    for (const NovoTamanho &n : novos_tamanhos)
      if (n.virada + 1 == paginas_vistas.size()) {
        tela_redimensiona(n.linhas, n.colunas);
        return PAGINA_DE_NOVO;
      }
    return --viradas_permitidas >= 0;
  }

  // A blank model, an empty factor list, no page turned yet.
  static void prepara() {
    saida_inicia(SAIDA_MODELO, nullptr);
    memset(fator_dist, 0, sizeof fator_dist);
    paginas_vistas.clear();
    novos_tamanhos.clear();
    viradas_permitidas = 1000;
  }

  static void confere_lista_vazia() {
    for (size_t k = 0; k < sizeof fator_dist; k++)
      EXPECT_EQ(fator_dist[k], 0) << "fator_dist[" << k << "]";
  }
};
