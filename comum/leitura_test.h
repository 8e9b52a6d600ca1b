// Helpers for the tests of readings: a reading written out with every group in
// parentheses, and the sentence's column over all the combinations.
#pragma once

#include <string>
#include <vector>

#include "comum/leitura.h"

// The spelling of negation and of the four connectives in one notation.
struct Grafia {
  const char *nega, *e, *ou, *implica, *equivale;
};

inline const Grafia kGrafiaA = {"'", "&", "|", "->", "<->"};
inline const Grafia kGrafiaB = {"!", "&", "|", ">", "="};

// The reading as a formula with each connective's two operands in one pair of
// parentheses, a negation right after what it negates, factor k as nomes[k]:
// a|b&c! reads "(a|(b&c!))". "(sem leitura)" for tamanho 0.
inline std::string escrita(const Leitura &leitura, const char *nomes, const Grafia &g) {
  if (leitura.tamanho == 0) return "(sem leitura)";
  std::vector<std::string> pilha;
  for (int k = 0; k < leitura.tamanho; k++) {
    const Simbolo &s = leitura.instrucoes[k];
    if (s.peca == PECA_FATOR) {
      pilha.push_back(std::string(1, nomes[s.fator]));
      continue;
    }
    if (pilha.empty()) return "(programa sem operando)";
    if (s.peca == PECA_NEGA) {
      pilha.back() += g.nega;
      continue;
    }
    if (pilha.size() < 2) return "(programa sem operando)";
    std::string b = pilha.back();
    pilha.pop_back();
    const char *c = s.peca == PECA_E          ? g.e
                    : s.peca == PECA_OU       ? g.ou
                    : s.peca == PECA_IMPLICA  ? g.implica
                    : s.peca == PECA_EQUIVALE ? g.equivale
                                              : "?";
    pilha.back() = "(" + pilha.back() + c + b + ")";
  }
  return pilha.size() == 1 ? pilha[0] : "(programa com sobras)";
}

// The value of the reading in each of the 2^n combinations of n factors, top
// to bottom: in combination r factor k is F when bit n-1-k of r is set.
inline std::string coluna(const Leitura &leitura, int n) {
  std::string s;
  for (int r = 0; r < (1 << n); r++) {
    char valores[32];
    for (int k = 0; k < n; k++) valores[k] = (r >> (n - 1 - k)) & 1 ? 'F' : 'V';
    s += avalia_formula(&leitura, valores);
  }
  return s;
}
