// The formatted output: each conversion prints what printf prints, and a text
// of any length reaches the screen whole.
#include "console/escrita.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/saida.h"
#include "console/tela.h"

namespace {

std::string linha(int y) {
  char texto[TELA_LINHA_BYTES];
  return std::string(texto, tela_texto_linha(y, texto));
}

class Escreve : public ::testing::Test {
 protected:
  void SetUp() override { saida_inicia(SAIDA_MODELO, nullptr); }
};

TEST_F(Escreve, ConversoesComoAsDoPrintf) {
  char esperado[64];
  const double valores[] = {1, 2, 4, 1024, 67108864, 0.5, 1e20};
  for (double v : valores) {
    for (const char *formato : {"%lf", "%2.0lf", "x%6.2fy"}) {
      SCOPED_TRACE(std::string(formato) + " of " + std::to_string(v));
      limpa_tela();
      escreve(formato, v);
      snprintf(esperado, sizeof esperado, formato, v);
      EXPECT_EQ(linha(0), esperado);
    }
  }
  // The counts: every power of two a sentence's factors give, and others.
  std::vector<double> contagens = {0, 3, 0.5, 2.5, -4, 1e15, 1e20, 1e308, -1e308};
  for (int n = 0; n <= 26; n++) contagens.push_back((double)(1 << n));
  for (double v : contagens)
    for (const char *formato :
         {"%lf", "%2.0lf", "n %lf.", "possibilidades \xc3\xa9 %2.0lf", "%.0f", "%.7f", "%.9lf",
          "%.16f", "%3.17f", "%.99f", "%9.0f", "%10.0f", "%20.2f", "%60.0f"}) {
      SCOPED_TRACE(std::string(formato) + " of " + std::to_string(v));
      limpa_tela();
      escreve(formato, v);
      char longo[600];
      snprintf(longo, sizeof longo, formato, v);
      std::string lido;
      for (int y = 0; y < TELA_LINHAS; y++) lido += linha(y);
      EXPECT_EQ(lido, longo);
    }
  const int inteiros[] = {0, 7, -7, 59, 2147483647, -2147483647 - 1};
  for (int v : inteiros) {
    limpa_tela();
    escreve("[%i|%d|%5i|%c]", v, v, v, 'A' + (v & 7));
    snprintf(esperado, sizeof esperado, "[%i|%d|%5i|%c]", v, v, v, 'A' + (v & 7));
    EXPECT_EQ(linha(0), esperado);
  }
  limpa_tela();
  escreve("%s|%-4s|%4s|%*s|%.2s|100%%", "ab", "ab", "ab", 3, "", "abc");
  EXPECT_EQ(linha(0), "ab|ab  |  ab|   |ab|100%");
}

// The pieces of one escreve (runs of the format, values) gathered into one
// text give the cells that each piece put on its own gives, whatever the
// bytes on either side of a cut: accents, a combining mark or a joiner after
// a piece, a byte of a character cut off, a line end, a long value.
TEST_F(Escreve, PecasJuntasComoUmaAUma) {
  const std::string longa(300, 'x');
  const std::vector<std::vector<std::string>> casos = {
      {"Invalida, erro: ", "4", "-caracter depois de ( nao \xc3\xa9 fator"},
      {"e", "\xcc\x81", "x"},
      {"\xc3\xa9", "\xcc\x81", "\xe2\x80\x8d", "\xf0\x9f\x98\x80"},
      {"\xc3", "\xa9", "a\xe2\x80", "\x8d"},
      {"\xd8\x80", "x", "\xcc\x81"},
      {"a\n", "\n",
       "\xcc\x81"
       "b"},
      {"#", "\xef\xb8\x8f", "\x01", "\t", "z"},
      {"ab", longa, "cd", longa + "\xc3\xa9", "ef"},
  };
  for (const std::vector<std::string> &pecas : casos) {
    std::string todas;
    for (const std::string &peca : pecas) todas += peca + "|";
    SCOPED_TRACE(todas);
    saida_inicia(SAIDA_MODELO, nullptr);
    for (const std::string &peca : pecas) saida_texto(peca.data(), (int)peca.size());
    std::vector<Celula> uma_a_uma(TELA_LINHAS * TELA_COLUNAS);
    for (int k = 0; k < TELA_LINHAS * TELA_COLUNAS; k++)
      tela_celula(k / TELA_COLUNAS, k % TELA_COLUNAS, &uma_a_uma[k]);
    int linha_antes = tela_linha(), coluna_antes = tela_coluna();
    // The even pieces as runs of the format, the odd ones as values of "%s".
    saida_inicia(SAIDA_MODELO, nullptr);
    std::string formato;
    std::vector<const char *> valores;
    for (size_t k = 0; k < pecas.size(); k++)
      if (k % 2) {
        formato += "%s";
        valores.push_back(pecas[k].c_str());
      } else {
        formato += pecas[k];
      }
    valores.resize(4, "");
    escreve(formato.c_str(), valores[0], valores[1], valores[2], valores[3]);
    for (int k = 0; k < TELA_LINHAS * TELA_COLUNAS; k++) {
      Celula c;
      tela_celula(k / TELA_COLUNAS, k % TELA_COLUNAS, &c);
      const Celula &e = uma_a_uma[k];
      EXPECT_EQ(std::string(c.bytes, c.tamanho), std::string(e.bytes, e.tamanho)) << k;
      EXPECT_EQ(c.tipo, e.tipo) << k;
    }
    EXPECT_EQ(tela_linha(), linha_antes);
    EXPECT_EQ(tela_coluna(), coluna_antes);
  }
}

// The cells and the cursor of the whole model.
struct Quadro {
  std::vector<Celula> celulas;
  int linha, coluna;
};

Quadro quadro() {
  Quadro q{std::vector<Celula>(TELA_LINHAS * TELA_COLUNAS), tela_linha(), tela_coluna()};
  for (int k = 0; k < TELA_LINHAS * TELA_COLUNAS; k++)
    tela_celula(k / TELA_COLUNAS, k % TELA_COLUNAS, &q.celulas[k]);
  return q;
}

void confere_quadros(const Quadro &q, const Quadro &e) {
  for (int k = 0; k < TELA_LINHAS * TELA_COLUNAS; k++) {
    const Celula &c = q.celulas[k], &f = e.celulas[k];
    EXPECT_EQ(std::string(c.bytes, c.tamanho), std::string(f.bytes, f.tamanho)) << k;
    EXPECT_EQ(c.tipo, f.tipo) << k;
  }
  EXPECT_EQ(q.linha, e.linha);
  EXPECT_EQ(q.coluna, e.coluna);
}

// The texts of several calls gathered between escreve_junta and escreve_solta
// give the cells and the cursor that each call on its own gives: pieces cut
// inside a character or next to a mark that joins the one before, pieces that
// fill the gathering to its last byte, longer ones, a clear, a move and input
// bytes coming between them.
TEST_F(Escreve, ChamadasJuntasComoUmaAUma) {
  const std::string longa(1500, 'y'), cheia(1023, 'z');
  const std::vector<std::vector<std::string>> casos = {
      {"\n Sentenca valida", "\n\n Fatores \n------- \n\n", "AB", "\n \n Numero %lf",
       "\n\nTabela da Verdade\n", "AB", "\nVV\nVF\nFV\nFF"},
      {"e", "\xcc\x81", "x", "\xc3", "\xa9", "a\xe2\x80", "\x8d", "\n", "\xcc\x81"},
      {"#", "\xef\xb8\x8f", "\x01", "\t", "z", "%i."},
      {"a", cheia, "b", cheia.substr(1), "c", longa, "d", longa + "\xc3\xa9", "e"},
      {"ab", "MOVE", "cd", "ENTRADA", "ef", "LIMPA", "gh", "MOVE", "\xa9"},
      {"S:abcd", "ef", "MOVE", "S:ghij", "S:\xc3\xa9xyz", "S:" + longa},
  };
  for (const std::vector<std::string> &pecas : casos) {
    std::string todas;
    for (const std::string &peca : pecas) todas += peca.substr(0, 20) + "|";
    SCOPED_TRACE(todas);
    // Each piece by a way of its own, in turn: a format with no conversion, a
    // format with a number, "%s", escreve_pronto, "%3s"; from a buffer that is
    // overwritten once the call returns, as a caller's own buffer may be.
    auto escreve_todas = [&]() {
      for (size_t k = 0; k < pecas.size(); k++) {
        std::string buffer = pecas[k];
        const std::string &peca = buffer;
        if (peca == "MOVE")
          move_cursor(3, 2);
        else if (peca == "ENTRADA")
          escreve_texto("x\ty", 3);
        else if (peca == "LIMPA")
          limpa_tela();
        else if (peca.rfind("S:", 0) == 0)
          escreve("%3s", peca.c_str() + 2);  // a string given, on its own in its call
        else if (peca.find('%') != std::string::npos)
          escreve(peca.c_str(), 4.0, 7);
        else if (k % 3 == 0)
          escreve("%s", peca.c_str());
        else if (k % 3 == 1)
          escreve_pronto(peca.data(), (int)peca.size());
        else
          escreve(peca.c_str());
        buffer.assign(buffer.size(), '#');
      }
    };
    saida_inicia(SAIDA_MODELO, nullptr);
    escreve_todas();
    Quadro uma_a_uma = quadro();
    saida_inicia(SAIDA_MODELO, nullptr);
    escreve_junta();
    escreve_todas();
    escreve_solta();
    confere_quadros(quadro(), uma_a_uma);
    // After the gathering, each call is on the screen when it returns.
    escreve("!");
    EXPECT_EQ(tela_coluna(), uma_a_uma.coluna + 1);
  }
}

// formata_texto gives the text that escreve prints, whole or cut to its
// buffer, and the whole text's length.
TEST_F(Escreve, FormataTextoComoEscreve) {
  const std::string longa(1500, 'w');
  struct Caso {
    const char *formato;
    double v;
    int i;
    const char *s;
  };
  const Caso casos[] = {
      {"sem conversao", 0, 0, ""},
      {"\n \n Numero de possibilidades %lf", 67108864, 0, ""},
      {"\n \n Numero de possibilidades sao %2.0lf", 4, 0, ""},
      {"Invalida, erro: %i-caracter depois de ( nao \xc3\xa9 fator", 0, 4, ""},
      {"%s|%i|%.3f|%5s|%%", 0.25, -7, "ab"},
      {"<%s>", 0, 0, longa.c_str()},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.formato);
    limpa_tela();
    if (strstr(c.formato, "%s"))
      escreve(c.formato, c.s, c.i, c.v, c.s);
    else if (strstr(c.formato, "%i"))
      escreve(c.formato, c.i);
    else if (strchr(c.formato, '%'))
      escreve(c.formato, c.v);
    else
      escreve("%s", c.formato);
    std::string na_tela;
    for (int y = 0; y < TELA_LINHAS; y++) na_tela += linha(y) + "\n";
    for (int tamanho : {1, 8, 64, 4096}) {
      std::vector<char> texto(tamanho);
      int n;
      if (strstr(c.formato, "%s"))
        n = formata_texto(texto.data(), tamanho, c.formato, c.s, c.i, c.v, c.s);
      else if (strstr(c.formato, "%i"))
        n = formata_texto(texto.data(), tamanho, c.formato, c.i);
      else if (strchr(c.formato, '%'))
        n = formata_texto(texto.data(), tamanho, c.formato, c.v);
      else
        n = formata_texto(texto.data(), tamanho, "%s", c.formato);
      std::string inteiro = texto.data();
      if (tamanho == 4096) {
        // The whole text, put on the screen, gives the same screen.
        EXPECT_EQ(n, (int)inteiro.size());
        limpa_tela();
        saida_texto(inteiro.data(), n);
        std::string de_novo;
        for (int y = 0; y < TELA_LINHAS; y++) de_novo += linha(y) + "\n";
        EXPECT_EQ(de_novo, na_tela);
        continue;
      }
      EXPECT_EQ((int)inteiro.size(), n < tamanho - 1 ? n : tamanho - 1) << tamanho;
    }
  }
}

// Longer than any buffer a conversion uses: nothing is cut.
TEST_F(Escreve, TextoLongoChegaInteiro) {
  std::string longo;
  for (int k = 0; k < 1500; k++) longo += (char)('a' + k % 26);
  escreve("<%s>", longo.c_str());
  std::string lido;
  for (int y = 0; y < TELA_LINHAS; y++) lido += linha(y);
  EXPECT_EQ(lido, "<" + longo + ">");
}

}  // namespace
