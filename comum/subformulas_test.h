// Helpers for the tests of subformulas over a design's reader: the rows under
// the sentence, the main connective's place and the texts of the subformulas.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/leitura_test.h"
#include "comum/subformulas.h"

// A sentence, the place of its main connective, the texts of its subformulas in
// the order the reading builds them, and each row as design A shows it: the
// factors' values, a blank, the values under the sentence.
struct CasoSubformulas {
  const char *sentenca;
  int principal;
  std::vector<std::string> textos;
  std::vector<std::string> linhas;
};

inline void confere_subformulas(const std::vector<CasoSubformulas> &casos,
                                int (*le)(const char *, const char *, Leitura *), char de,
                                char ate) {
  for (const CasoSubformulas &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    std::string lista = lista_de(c.sentenca, de, ate);
    Leitura leitura;
    ASSERT_EQ(le(c.sentenca, lista.c_str(), &leitura), 1);
    Subformulas s;
    monta_subformulas(&leitura, c.sentenca, &s);
    EXPECT_EQ(lugar_principal(&leitura), c.principal);
    std::vector<std::string> textos;
    for (int k = 0; k < s.quantas; k++) {
      int ins = s.instrucao[k];
      textos.push_back(std::string(c.sentenca + s.inicio[ins], c.sentenca + s.fim[ins]));
    }
    EXPECT_EQ(textos, c.textos);
    int n = (int)lista.size();
    std::vector<std::string> linhas;
    for (int r = 0; r < (1 << n); r++) {
      std::string valores;
      for (int k = 0; k < n; k++) valores += (r >> (n - 1 - k)) & 1 ? 'F' : 'V';
      char linha[SENTENCA_BYTES];
      int tamanho = linha_subformulas(&leitura, &s, valores.c_str(), linha);
      EXPECT_EQ(tamanho, (int)strlen(linha));
      linhas.push_back(valores + " " + linha);
    }
    EXPECT_EQ(linhas, c.linhas);
  }
}
