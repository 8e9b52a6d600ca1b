// The rules' scan by blocks against the scan a character at a time: the same
// verdict, stop and index for sentences of every length, from one byte to the
// longest the blocks take, across the edges of the blocks, over every byte.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "neighbourrules/regras_rapidas.h"

namespace {

void compara(const std::string &s) {
  int n = (int)s.size();
  // The bytes alone, with nothing after them, so that a read past them shows
  // under the address sanitizer.
  std::vector<char> bytes(s.begin(), s.end());
  Exame esperado = examina_por_caracter(bytes.data(), n),
        obtido = examina_em_blocos(bytes.data(), n);
  ASSERT_EQ(obtido.valida, esperado.valida) << '"' << s << '"';
  ASSERT_EQ(obtido.parada.regra, esperado.parada.regra) << '"' << s << '"';
  ASSERT_EQ(obtido.parada.lugar, esperado.parada.lugar) << '"' << s << '"';
  ASSERT_EQ(obtido.indice, esperado.indice) << '"' << s << '"';
}

// Letters joined by connectives, n characters (n odd).
std::string juntas(int n) {
  std::string s = "a";
  for (int k = 1; (int)s.size() < n; k++) s += std::string(1, "&|>="[k % 4]) + (char)('a' + k % 26);
  return s;
}

// A valid sentence of n characters: letters joined by connectives in
// parentheses, and a "!" after them when n is even ("a" and "a!" below 3).
std::string valida_de(int n) {
  if (n < 3) return n == 1 ? "a" : "a!";
  std::string s = "(";
  s += juntas(n % 2 ? n - 2 : n - 3);
  s += n % 2 ? ")" : ")!";
  return s;
}

TEST(RegrasEmBlocos, IgualAUmCaracterPorVez) {
  // Every byte first, last, and on each side of the middle of a valid
  // sentence of every length the blocks take.
  for (int n = EXAME_BLOCOS_MINIMO; n <= EXAME_BLOCOS_MAXIMO; n++)
    for (int b = 1; b < 256; b++)
      for (int k : {0, n / 2 - 1, n / 2, n - 1}) {
        std::string s = valida_de(n);
        s[k] = (char)b;
        compara(s);
      }
  // Valid sentences of every length up to the longest the blocks take (the
  // stop, the last character and the parentheses on either side of each
  // block's edge), each also with every character in turn changed.
  for (int n = 1; n <= EXAME_BLOCOS_MAXIMO; n++) {
    std::string s = valida_de(n);
    ASSERT_EQ((int)s.size(), n);
    ASSERT_EQ(examina_por_caracter(s.c_str(), n).valida, 1) << s;
    compara(s);
    for (int k = 0; k < n; k++)
      for (char troca : {'(', ')', '!', '&', 'a', 'A', ' ', '\xc3', '\x01'}) {
        std::string t = s;
        t[k] = troca;
        compara(t);
      }
  }
  // Sentences drawn at random from the rules' bytes, of every length.
  std::mt19937 sorteio(20261224);
  const char pecas[] = "abz()!&|>=";
  for (int vez = 0; vez < 20000; vez++) {
    int n = 1 + (int)(sorteio() % EXAME_BLOCOS_MAXIMO);
    std::string s;
    for (int k = 0; k < n; k++) s += pecas[sorteio() % (sizeof pecas - 1)];
    compara(s);
  }
}

}  // namespace
