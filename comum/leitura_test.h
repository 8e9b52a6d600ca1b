// Helpers for the tests of readings: a reading written out with every group in
// parentheses, and the sentence's column over all the combinations.
#pragma once

#include <gtest/gtest.h>
#include <string.h>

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

// One sentence of a design, its reading as `escrita` writes it ("(sem
// leitura)" when it forms no formula) and its column as `coluna` gives it.
struct CasoLeitura {
  const char *sentenca;
  const char *leitura;
  const char *coluna;
};

// The letters of `sentenca` from `de` to `ate` once each, in order of first appearance.
inline std::string lista_de(const std::string &sentenca, char de, char ate) {
  std::string l;
  for (char ch : sentenca)
    if (ch >= de && ch <= ate && l.find(ch) == std::string::npos) l += ch;
  return l;
}

// Reads each case with the design's reader `le`, over the list of its letters
// from `de` to `ate`: the reading, whether it read, and the column.
inline void confere_leituras(const std::vector<CasoLeitura> &casos,
                             int (*le)(const char *, const char *, Leitura *), char de, char ate,
                             const Grafia &g) {
  for (const CasoLeitura &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    std::string lista = lista_de(c.sentenca, de, ate);
    Leitura leitura;
    int lida = le(c.sentenca, lista.c_str(), &leitura);
    EXPECT_EQ(escrita(leitura, lista.c_str(), g), c.leitura);
    EXPECT_EQ(lida, strcmp(c.leitura, "(sem leitura)") != 0);
    if (lida) {
      EXPECT_EQ(coluna(leitura, (int)lista.size()), c.coluna);
    }
  }
}

// One sentence the rules accept and the place where its reading fails (-1
// when it reads).
struct CasoFalha {
  const char *sentenca;
  int falha;
};

// Reads each case with the design's reader `le`, over the list of its letters
// from `de` to `ate`: the place where the reading fails.
inline void confere_falhas(const std::vector<CasoFalha> &casos,
                           int (*le)(const char *, const char *, Leitura *), char de, char ate) {
  for (const CasoFalha &c : casos) {
    SCOPED_TRACE(std::string("sentence \"") + c.sentenca + "\"");
    std::string lista = lista_de(c.sentenca, de, ate);
    Leitura leitura;
    le(c.sentenca, lista.c_str(), &leitura);
    EXPECT_EQ(leitura.falha, c.falha);
  }
}

// Symbols of `notacao`, the notation of the shared reading's tests, one byte a
// symbol: letter x is factor x - 'a', then ! & | > = ( ); then the end.
inline void simbolos(const std::string &notacao, Simbolo *s) {
  ASSERT_LT(notacao.size(), (size_t)LEITURA_SIMBOLOS);
  const char *pecas = "!&|>=()";
  const int8_t tipos[] = {PECA_NEGA,     PECA_E,    PECA_OU,   PECA_IMPLICA,
                          PECA_EQUIVALE, PECA_ABRE, PECA_FECHA};
  size_t k = 0;
  for (; k < notacao.size(); k++) {
    char ch = notacao[k];
    s[k].fator = 0;
    s[k].lugar = (int8_t)k;
    if (ch >= 'a' && ch <= 'z') {
      s[k].peca = PECA_FATOR;
      s[k].fator = (int8_t)(ch - 'a');
    } else {
      const char *onde = strchr(pecas, ch);
      ASSERT_TRUE(onde != nullptr && ch != 0) << "not a symbol: " << ch;
      s[k].peca = tipos[onde - pecas];
    }
  }
  s[k].peca = PECA_FIM;
  s[k].fator = 0;
  s[k].lugar = (int8_t)k;
}
