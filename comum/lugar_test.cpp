// The part of a rejected sentence shown on one row around the named character,
// and the caret's column under it.
#include "comum/lugar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string vezes(int n, const std::string &s) {
  std::string r;
  for (int k = 0; k < n; k++) r += s;
  return r;
}

// The row as shown, the sentence's bytes as they are (the tests' sentences
// are printable but for ^A, which escreve_texto shows in two cells).
std::string mostrada(const std::string &s, const Recorte &r) {
  return (r.de > 0 ? "..." : "") + s.substr(r.de, r.ate - r.de) +
         (r.ate < (int)s.size() ? "..." : "");
}

TEST(RecorteDoLugar, LinhaQueCabeOuCortadaEmCaracteresInteiros) {
  const std::string alfabeto = "A&&B&C&D&E&F&G&H&I&J&K&L&M&N&O&P&Q&R&S&T&U&V&W&X&Y&Z";
  const std::string ctrl_a = "\x01", agudo = "\xcc\x81", menos = "\xe2\x88\x92",
                    largo = "\xe4\xb8\xad";  // U+0301, U+2212, U+4E2D
  const struct {
    const char *nome;
    std::string sentenca;
    int lugar, colunas;
    std::string linha;
    int coluna;
  } casos[] = {
      {"Cabe", "A&&B", 2, 80, "A&&B", 2},
      {"CaretDepoisDoFim", "A-B", 3, 80, "A-B", 3},
      {"CortadaSoNoFim", alfabeto, 2, 50, alfabeto.substr(0, 47) + "...", 2},
      {"CortadaNosDoisLados", alfabeto, 26, 20, "..." + alfabeto.substr(20, 14) + "...", 9},
      {"ControlesCortadosNoFim", "A&" + vezes(50, ctrl_a), 2, 80, "A&" + vezes(37, ctrl_a) + "...",
       2},
      // The caret after the last character takes a cell of the row too.
      {"CaretNoFimDeUmaLinhaLarga", "A&" + vezes(50, ctrl_a), 52, 80, "..." + vezes(38, ctrl_a),
       79},
      {"CaretNoFimDeUmaLinhaJusta", "ABCDEFGHIJ", 10, 10, "...EFGHIJ", 9},
      // A byte inside a character of several bytes names that character; a
      // combining mark names the letter it is on.
      {"ByteNoMeioDeUmCaracter", "A<" + menos + ">B", 4, 80, "A<" + menos + ">B", 2},
      {"AcentoCombinante", "A&e" + agudo + "|B", 3, 80, "A&e" + agudo + "|B", 2},
      // The rest of a side goes in whole where it takes no more than its "...".
      {"AcentoCombinanteCortado", "A&e" + agudo + "|BCDEFGHIJ", 3, 8, "A&e" + agudo + "|B...", 2},
      // A wide character in the last column would move to the next row: the
      // row is cut so that it stays on it, with the caret under it.
      {"LargoNaUltimaColuna", "ABCDEFGHI" + largo, 9, 10, "...EFGHI" + largo, 8},
      {"LargoComVizinhos", "ABCDEFGHI" + largo + "J", 9, 10, "...FGHI" + largo + "J", 7},
  };
  for (const auto &c : casos) {
    Recorte r = recorta_lugar(c.sentenca.data(), (int)c.sentenca.size(), c.lugar, c.colunas);
    EXPECT_EQ(mostrada(c.sentenca, r), c.linha) << c.nome;
    EXPECT_EQ(r.coluna, c.coluna) << c.nome;
  }
}

}  // namespace
