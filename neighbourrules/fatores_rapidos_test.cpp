// The distinct factors by blocks against a character at a time: the same
// list, count and untouched rest of the list, for every length from empty to
// the longest the blocks take, letters on the edges of the blocks, every byte.
#include <gtest/gtest.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include "neighbourrules/fatores_rapidos.h"

namespace {

void compara(const std::string &s) {
  char esperada[64], obtida[64];
  memset(esperada, '#', sizeof esperada);
  memset(obtida, '#', sizeof obtida);
  int n = (int)s.size();
  // The bytes alone, with nothing after them, so that a read past them shows
  // under the address sanitizer.
  std::vector<char> bytes(s.begin(), s.end());
  int quantos = fatores_por_caracter(bytes.data(), n, esperada);
  ASSERT_EQ(fatores_em_blocos(bytes.data(), n, obtida), quantos) << '"' << s << '"';
  ASSERT_EQ(std::string(obtida, sizeof obtida), std::string(esperada, sizeof esperada))
      << '"' << s << '"';
}

TEST(FatoresEmBlocos, IgualAUmCaracterPorVez) {
  compara("");
  // Every byte, alone and on each side of a letter, at every place of a
  // sentence of each length (the letters on both sides of each block's edge).
  for (int n = 1; n <= FATORES_BLOCOS_MAXIMO; n++)
    for (int b = 1; b < 256; b++) {
      std::string s(n, '&');
      s[n - 1] = (char)b;
      compara(s);
      s[0] = (char)b;
      s[n / 2] = 'q';
      compara(s);
    }
  // All 26 letters, in two orders, once and again, and a letter's neighbours
  // in the code table and past ASCII ("a" + 128 among them).
  std::string alfabeto = "abcdefghijklmnopqrstuvwxyz",
              ao_contrario(alfabeto.rbegin(), alfabeto.rend());
  compara(alfabeto);
  compara(alfabeto + ao_contrario);
  compara(ao_contrario + "`{@[AZ\xe1\xfa\x80\xff" + alfabeto);
  // Sentences drawn at random, of every length, from few letters and many.
  std::mt19937 sorteio(20261224);
  const std::string pecas[] = {"ab&|()!", "abcdefghijklmnopqrstuvwxyz&()",
                               "xyz\xc3\xa9"
                               "A&`{"};
  for (int vez = 0; vez < 20000; vez++) {
    const std::string &p = pecas[vez % 3];
    int n = (int)(sorteio() % (FATORES_BLOCOS_MAXIMO + 1));
    std::string s;
    for (int k = 0; k < n; k++) s += p[sorteio() % p.size()];
    compara(s);
  }
}

}  // namespace
