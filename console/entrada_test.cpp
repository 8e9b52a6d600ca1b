// The readers over piped input, whatever pieces it comes in: the same input
// read whole, one byte a read and cut in two at every place gives the same
// lines and words and the same echo (a word read and a line read in turn
// too); and lines taken whole (the fast way) give what the byte-by-byte way
// gives, the echo's place among the program's own output included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pedacos/pedacos.h"

namespace {

std::string mostra(const std::string &t) {
  std::string m;
  for (unsigned char c : t)
    if (c >= 0x20 && c < 0x7f && c != '\\')
      m += (char)c;
    else
      m += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
  return m;
}

std::string linhas_numeradas(int n) {
  std::string t;
  for (int k = 1; k <= n; k++) t += std::to_string(k) + "\n";
  return t;
}

const std::vector<std::string> &entradas() {
  static const std::vector<std::string> todas = {
      "", "\n", "\n\n\n", "A&B\nC|D\n",
      "A&B",  // no line end at the end
      "A&B\r\nC\r\n\r\n",
      "A\rB\n\r\r\nC\r",  // lone CRs, and one at the very end
      "\r", "  \t \n \r\n  A  B\t\tC \n\v\f D\n",
      "\xc3\x89&\xc3\x81\nc\xcc\xa7\xc3\xa3o\r\n\xe2\x82\xac\xf0\x9d\x84\x9e\n",
      "e\xcc\x81 \xe2\x82\xac\n\xf0\x9d\x84\x9e",
      "\xc3\n\xe2\x82\n\xff\xfe\x80\n\xe2\x82",              // cut and stray UTF-8
      "\xdf\xdf\xbe\xe2\x82\xe2\x82\xac\xf0\x9f\x98\x41\n",  // starts the next byte ends
      // A flag, a family joined by ZWJ, a syllable of jamo: characters of
      // several code points.
      std::string(
          "\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7 \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9 ") +
          "\xe1\x84\x80\xe1\x85\xa1\xe1\x86\xa8\n",
      std::string("A\0B\n\0\n", 6), "\x01\x1f\x7f\n\x1b[A\n",
      std::string(40, 'A') + "\n" + std::string(9, 'B') + " " + std::string(7, 'C') + "\n",
      std::string(100, 'x') + "\r\n" + std::string(85, 'y'),
      linhas_numeradas(30),  // more than a screen
  };
  return todas;
}

// Whole; one byte a read; three bytes a read; cut in two at every place.
std::vector<std::vector<size_t>> pedacos_de(const std::string &entrada) {
  std::vector<std::vector<size_t>> todos = {{},
                                            std::vector<size_t>(entrada.size() + 1, 1),
                                            std::vector<size_t>(entrada.size() / 3 + 1, 3)};
  for (size_t k = 1; k < entrada.size(); k++) todos.push_back({k});
  return todos;
}

std::string nome(const std::vector<size_t> &pedacos) {
  std::string n;
  for (size_t k : pedacos) n += std::to_string(k) + ",";
  return n;
}

class Leitores : public ::testing::TestWithParam<int> {};

TEST_P(Leitores, InteirasComoByteAByteEmQualquerPedaco) {
  for (const std::string &entrada : entradas())
    for (const std::vector<size_t> &pedacos : pedacos_de(entrada))
      for (int tamanho : {8, 256}) {
        SessaoLida rapida = sessao_em_pedacos(entrada, pedacos, GetParam(), tamanho, 1, 1);
        SessaoLida lenta = sessao_em_pedacos(entrada, pedacos, GetParam(), tamanho, 0, 1);
        EXPECT_EQ(rapida.lidos, lenta.lidos) << mostra(entrada) << " em " << nome(pedacos);
        EXPECT_EQ(rapida.transcricao, lenta.transcricao)
            << mostra(entrada) << " em " << nome(pedacos);
      }
}

// The echo gathered with the program's texts (as a dialog's pass gathers
// them) comes where and as it comes on its own, whatever pieces the input
// comes in and wherever a read waits for more.
TEST_P(Leitores, EcoJuntoComoSozinho) {
  for (const std::string &entrada : entradas())
    for (const std::vector<size_t> &pedacos : pedacos_de(entrada))
      for (int inteiras : {0, 1}) {
        SessaoLida junta = sessao_em_pedacos(entrada, pedacos, GetParam(), 8, inteiras, 1, 1);
        SessaoLida sozinha = sessao_em_pedacos(entrada, pedacos, GetParam(), 8, inteiras, 1, 0);
        EXPECT_EQ(junta.lidos, sozinha.lidos) << mostra(entrada) << " em " << nome(pedacos);
        EXPECT_EQ(junta.transcricao, sozinha.transcricao)
            << mostra(entrada) << " em " << nome(pedacos);
      }
}

TEST_P(Leitores, OsMesmosLidosEOMesmoEcoEmQualquerPedaco) {
  for (const std::string &entrada : entradas())
    for (int tamanho : {8, 256}) {
      SessaoLida inteira = sessao_em_pedacos(entrada, {}, GetParam(), tamanho, 1, 0);
      for (const std::vector<size_t> &pedacos : pedacos_de(entrada)) {
        SessaoLida s = sessao_em_pedacos(entrada, pedacos, GetParam(), tamanho, 1, 0);
        EXPECT_EQ(s.lidos, inteira.lidos) << mostra(entrada) << " em " << nome(pedacos);
        EXPECT_EQ(s.transcricao, inteira.transcricao) << mostra(entrada) << " em " << nome(pedacos);
      }
    }
}

// What the readers store and show, whole input and fast way, for a few inputs.
TEST(Leitores, LinhasEPalavrasComoChegam) {
  struct Caso {
    std::string entrada;
    int leitor;
    std::vector<std::string> lidos;
    std::string transcricao;
  };
  const Caso casos[] = {
      {"A&B\r\nC\n", LE_LINHAS, {"1:A&B", "1:C", "0:"}, "A&B\n|C\n|\n"},
      {"A\rB\n", LE_LINHAS, {"1:A\rB", "0:"}, "A^MB\n|\n"},
      {"0123456789\n", LE_LINHAS, {"2:0123456", "0:"}, "0123456789\n|\n"},
      {std::string("A\0B", 3),
       LE_LINHAS,
       {"1:A\x7f"
        "B",
        "0:"},
       "A^@B\n|\n"},
      {" A  B\r\n\n C\tD",
       LE_PALAVRAS,
       {"1:A", "1:B", "1:C", "1:D", "0:"},
       " A  B\n||\n C^ID|\n|\n"},
  };
  for (const Caso &c : casos) {
    SessaoLida s = sessao_em_pedacos(c.entrada, {}, c.leitor, 8, 1, 1);
    EXPECT_EQ(s.lidos, c.lidos) << mostra(c.entrada);
    EXPECT_EQ(s.transcricao, c.transcricao) << mostra(c.entrada);
  }
}

std::string nome_do_leitor(const ::testing::TestParamInfo<int> &info) {
  return info.param == LE_LINHAS ? "Linhas" : info.param == LE_PALAVRAS ? "Palavras" : "Alternados";
}

INSTANTIATE_TEST_SUITE_P(Leitor, Leitores, ::testing::Values(LE_LINHAS, LE_PALAVRAS, LE_ALTERNADOS),
                         nome_do_leitor);

}  // namespace
