// The diary's scan sixteen bytes a step against its byte-by-byte loop, over
// texts of line ends, blanks and letters with a byte of another kind at every
// place, rows of every width around a step, and every start on the row.
#include "console/tela_diario.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/bytes_trocados.h"

namespace {

// `n` letters U+00E9, two bytes each.
std::string e_agudos(int n) {
  std::string s;
  for (int k = 0; k < n; k++) s += "\xc3\xa9";
  return s;
}

// Texts of 0 to 48 bytes of letters, blanks and line ends in a few patterns,
// with none or one byte of another kind at each place.
std::vector<std::string> textos() {
  const std::vector<std::string> bases = {
      std::string(48, 'a'),
      "ab \ncd  \n\n \nefghijklmnopqrstu v\nwxyz  \n0123456789ABC  ",
      "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
      "VV\nVF\nFV\nFF\n VV \n VF \n FV \n FF \n                ",
      "                \n               \n                 \n",
      // Accented letters, a letter cut short at the end, a lead byte before
      // another kind, another two-byte character.
      std::string("N\xc3\xa3o \xc3\xa9 fator\n") + e_agudos(5) + " \xc3\xa7\xc3\x81\xc3\xbf \n\xc3",
      std::string("\xc3\x41\xc3") + e_agudos(1) + "\xc2\xa0" + e_agudos(9),
  };
  std::vector<std::string> todos;
  for (const std::string &base : bases)
    com_bytes_trocados(&todos, base, {0x00, 0x01, 0x1F, 0x7F, 0x80, 0xC3, 0xFF}, true);
  return todos;
}

struct Varrido {
  int tomados, coluna, linhas, nmarcas;
  std::vector<int> marcas;
  bool operator==(const Varrido &o) const {
    return tomados == o.tomados && coluna == o.coluna && linhas == o.linhas &&
           nmarcas == o.nmarcas && marcas == o.marcas;
  }
};

Varrido varre(int rapido, const std::string &t, int largura, int coluna, int branco, int letras,
              int cabem) {
  // The text alone on the heap: a read past it is caught by the sanitizer.
  std::vector<unsigned char> p(t.begin(), t.end());
  int marcas[DIARIO_MARCAS];
  Varrido v;
  v.coluna = coluna;
  v.tomados =
      (rapido ? diario_varre : diario_varre_bytes)(p.data(), (int)t.size(), largura, branco, letras,
                                                   &v.coluna, &v.linhas, marcas, cabem, &v.nmarcas);
  v.marcas.assign(marcas, marcas + (v.nmarcas < cabem ? v.nmarcas : cabem));
  return v;
}

TEST(TelaDiario, VarreComoByteAByte) {
  for (const std::string &t : textos())
    for (int largura : {1, 2, 7, 15, 16, 17, 31, 63, 64, 65, 80})
      for (int coluna : {0, 1, largura - 1, largura})
        for (int branco : {0, 1})
          for (int letras : {0, 1})
            for (int cabem : {0, 3, (int)DIARIO_MARCAS}) {
              if (coluna < 0 || (branco && coluna == 0)) continue;
              Varrido rapido = varre(1, t, largura, coluna, branco, letras, cabem),
                      bytes = varre(0, t, largura, coluna, branco, letras, cabem);
              EXPECT_TRUE(rapido == bytes)
                  << "[" << t << "] width " << largura << " from " << coluna << " blank " << branco
                  << " letters " << letras << " room " << cabem << ": taken " << rapido.tomados
                  << "/" << bytes.tomados << " column " << rapido.coluna << "/" << bytes.coluna
                  << " rows " << rapido.linhas << "/" << bytes.linhas << " marks " << rapido.nmarcas
                  << "/" << bytes.nmarcas;
            }
}

// Texts longer than a row, for the scan of rows at least 64 wide that takes
// 64 bytes at a time: lines around 64 and 80 bytes, a blank at the end of a
// run of 64 just before a line end, lines longer than two rows, accented
// letters moving where the runs start.
std::vector<std::string> textos_longos() {
  const std::vector<std::string> bases = {
      std::string(63, 'a') + " \n" + std::string(80, 'b') + "\n" + std::string(81, 'c') + " \n" +
          std::string(64, ' ') + "\n\n" + std::string(130, 'd') + "\n",
      "Informe a expressao ou FIM para encerrar: B&B&A&A&B|A&A&B&B|B&B|A&B|B|B|A|A&B&A&A|A|A&B|B|B|"
      "B&A&B|A|B\n\n Sentenca valida\n\n Fatores \n------- \n\nBA\n \n Numero de "
      "possibilidades sao  4\n\nTabela da Verdade\nBA\nVV\nVF\nFV\nFF",
      std::string(70, 'x') + "\xc3\xa9" + std::string(20, 'y') + " \xc3\xa9\n" + e_agudos(90) +
          " \n" + std::string(66, 'z') + "\xc3\xa9 \n",
  };
  std::vector<std::string> todos;
  for (const std::string &base : bases) com_bytes_trocados(&todos, base, {0x01, 0xC3}, true);
  return todos;
}

TEST(TelaDiario, VarreTextosLongosComoByteAByte) {
  for (const std::string &t : textos_longos())
    for (int largura : {16, 63, 64, 65, 80, 100, 200})
      for (int coluna : {0, 1, 40, largura - 1, largura})
        for (int branco : {0, 1})
          for (int cabem : {3, (int)DIARIO_MARCAS}) {
            if (coluna > largura || (branco && coluna == 0)) continue;
            Varrido rapido = varre(1, t, largura, coluna, branco, 1, cabem),
                    bytes = varre(0, t, largura, coluna, branco, 1, cabem);
            ASSERT_TRUE(rapido == bytes)
                << "[" << t << "] width " << largura << " from " << coluna << " blank " << branco
                << " room " << cabem << ": taken " << rapido.tomados << "/" << bytes.tomados
                << " column " << rapido.coluna << "/" << bytes.coluna << " rows " << rapido.linhas
                << "/" << bytes.linhas << " marks " << rapido.nmarcas << "/" << bytes.nmarcas;
          }
}

// The byte-by-byte loop itself on a few texts: the rows it adds (line ends
// and wraps), the cursor's column and the marks where a row's text is not the
// line as it stands.
TEST(TelaDiario, VarreduraDeAlgunsTextos) {
  struct Caso {
    std::string texto;
    int largura, coluna, letras, tomados, linhas, fim;
    std::vector<int> marcas;
  };
  const std::vector<Caso> casos = {
      {"abc", 80, 0, 0, 3, 0, 3, {}},
      {"ab \ncd", 80, 0, 0, 6, 1, 2, {2 * 3 + MARCA_BRANCO}},
      {"abcd", 4, 0, 0, 4, 0, 4, {}},                       // a full row waits for the next byte
      {"abcd\ne", 4, 0, 0, 6, 1, 1, {}},                    // and a line end takes it
      {"abcde", 4, 0, 0, 5, 1, 1, {2 * 4 + MARCA_QUEBRA}},  // a fifth byte wraps
      {"x", 4, 4, 0, 1, 1, 1, {2 * 0 + MARCA_QUEBRA}},      // after a full row
      {"\n", 4, 4, 0, 1, 1, 0, {}},                         // a line end after a full row
      {"a\x01z", 80, 0, 0, 1, 0, 1, {}},                    // up to a byte of another kind
      {"a\xc3\xa9", 80, 5, 0, 1, 0, 6, {}},                 // a letter, unless asked for
      {"a\xc3\xa9"
       "b",
       80,
       5,
       1,
       4,
       0,
       8,
       {}},                                                       // one cell
      {"abc\xc3\xa9", 3, 0, 1, 5, 1, 1, {2 * 3 + MARCA_QUEBRA}},  // wrapping as any
      {"a\xc3", 80, 0, 1, 1, 0, 1, {}},                           // not a whole letter
      {"a\xc3\x41", 80, 0, 1, 1, 0, 1, {}},
  };
  for (const Caso &c : casos) {
    Varrido v = varre(0, c.texto, c.largura, c.coluna, 0, c.letras, DIARIO_MARCAS);
    EXPECT_EQ(v.tomados, c.tomados) << c.texto;
    EXPECT_EQ(v.linhas, c.linhas) << c.texto;
    EXPECT_EQ(v.coluna, c.fim) << c.texto;
    EXPECT_EQ(v.marcas, c.marcas) << c.texto;
  }
}

}  // namespace
