// The 80x25 screen model: wrapping, scrolling, cursor moves, UTF-8 cells, and
// the echo of control bytes in caret notation.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/saida.h"
#include "console/tela.h"

namespace {

std::vector<std::string> roladas;  // rows handed to the scroll callback

void guarda_rolada(const char *texto, int tamanho) { roladas.emplace_back(texto, tamanho); }

class Tela : public ::testing::Test {
 protected:
  void SetUp() override {
    tela_limpa();
    tela_ao_rolar(guarda_rolada);
    roladas.clear();
  }
  void TearDown() override { tela_ao_rolar(nullptr); }

  static void poe(const std::string &texto) {
    for (unsigned char b : texto) tela_poe(b);
  }
  static std::string linha(int y) {
    char texto[TELA_COLUNAS * 4];
    return std::string(texto, tela_texto_linha(y, texto));
  }
};

TEST_F(Tela, QuebraSoQuandoOProximoCaracterPassaDaColuna80) {
  poe(std::string(80, 'x'));
  EXPECT_EQ(linha(0), std::string(80, 'x'));
  EXPECT_EQ(tela_linha(), 0) << "a full row does not wrap by itself";
  EXPECT_EQ(tela_coluna(), 80);
  EXPECT_EQ(linha(1), "");
  poe("y");
  EXPECT_EQ(linha(1), "y");
  EXPECT_EQ(tela_linha(), 1);
  EXPECT_EQ(tela_coluna(), 1);
}

TEST_F(Tela, LinhaCheiaSeguidaDeQuebraDesceUmaLinhaSo) {
  poe(std::string(80, 'x') + "\nz");
  EXPECT_EQ(linha(1), "z");
  EXPECT_EQ(tela_linha(), 1);
}

TEST_F(Tela, RolaAbaixoDaLinha25) {
  for (int y = 0; y < TELA_LINHAS; y++) poe((y ? "\nL" : "L") + std::to_string(y));
  EXPECT_TRUE(roladas.empty());
  EXPECT_EQ(linha(24), "L24");
  poe("\nZ  ");
  EXPECT_EQ(roladas, std::vector<std::string>{"L0"});
  EXPECT_EQ(linha(0), "L1");
  EXPECT_EQ(linha(23), "L24");
  EXPECT_EQ(linha(24), "Z") << "trailing blanks removed";
  EXPECT_EQ(tela_linha(), 24);
  EXPECT_EQ(tela_coluna(), 3);

  // A row filled to column 80 on the last row scrolls only with the next character.
  tela_move(1, 25);
  poe(std::string(80, 'w'));
  EXPECT_EQ(roladas.size(), 1u);
  poe("v");
  EXPECT_EQ(roladas, (std::vector<std::string>{"L0", "L1"}));
  EXPECT_EQ(linha(23), std::string(80, 'w'));
  EXPECT_EQ(linha(24), "v");
}

TEST_F(Tela, MovimentosForaDaTelaSaoIgnorados) {
  ASSERT_EQ(tela_move(10, 5), 1);
  const int fora[][2] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-1, -1}, {100, 100}};
  for (const auto &p : fora) {
    EXPECT_EQ(tela_move(p[0], p[1]), 0) << p[0] << ", " << p[1];
    EXPECT_EQ(tela_coluna(), 9);
    EXPECT_EQ(tela_linha(), 4);
  }
  EXPECT_EQ(tela_move(80, 25), 1);
  poe("a");
  EXPECT_EQ(linha(24), std::string(79, ' ') + "a");
  EXPECT_TRUE(roladas.empty()) << "the bottom right cell does not scroll by itself";
  EXPECT_EQ(tela_move(1, 1), 1);
  EXPECT_EQ(tela_coluna(), 0);
  EXPECT_EQ(tela_linha(), 0);
}

TEST_F(Tela, LetraAcentuadaOcupaUmaColuna) {
  poe("a\xc3\xa9" "b");
  EXPECT_EQ(linha(0), "a\xc3\xa9" "b");
  EXPECT_EQ(tela_coluna(), 3);

  // é in column 80 still fits the row.
  tela_move(1, 2);
  poe(std::string(79, 'x') + "\xc3\xa9");
  EXPECT_EQ(tela_linha(), 1);
  EXPECT_EQ(tela_coluna(), 80);
  EXPECT_EQ(linha(1), std::string(79, 'x') + "\xc3\xa9");
  poe("z");
  EXPECT_EQ(linha(2), "z");
}

TEST_F(Tela, LinhasUsadas) {
  EXPECT_EQ(tela_linhas_usadas(), 0);
  tela_move(5, 3);
  poe("a");
  EXPECT_EQ(tela_linhas_usadas(), 3);
  tela_move(1, 7);
  poe("   ");
  EXPECT_EQ(tela_linhas_usadas(), 3) << "a row of blanks is not used";
  tela_limpa();
  EXPECT_EQ(tela_linhas_usadas(), 0);
  EXPECT_EQ(tela_coluna(), 0);
  EXPECT_EQ(tela_linha(), 0);
}

TEST(SaidaEco, ControlesEmNotacaoDeCircunflexo) {
  const struct {
    std::string teclado;
    std::string linha0;
    std::string linha1;
  } casos[] = {
      {"a\tb", "a^Ib", ""},
      {"\x1b[A", "^[[A", ""},
      {"x\x7fy", "x^?y", ""},
      {std::string("\x01\x00", 2), "^A^@", ""},
      {"\xc3\xa9\xe9", "\xc3\xa9\xe9", ""},
      {"ab\ncd", "ab", "cd"},
  };
  for (const auto &caso : casos) {
    saida_inicia(SAIDA_MODELO, nullptr);
    saida_eco(caso.teclado.data(), (int)caso.teclado.size(), 0, 0);
    char texto[TELA_COLUNAS * 4];
    EXPECT_EQ(std::string(texto, tela_texto_linha(0, texto)), caso.linha0) << caso.linha0;
    EXPECT_EQ(std::string(texto, tela_texto_linha(1, texto)), caso.linha1) << caso.linha0;
  }
}

TEST(SaidaEco, TabulacaoAvancaAteAParada) {
  saida_inicia(SAIDA_MODELO, nullptr);
  saida_eco("a\tb", 3, 0, 1);
  char texto[TELA_COLUNAS * 4];
  EXPECT_EQ(std::string(texto, tela_texto_linha(0, texto)), "a       b");
  EXPECT_EQ(tela_coluna(), 9);
}

}  // namespace
