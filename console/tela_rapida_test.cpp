// The fast paths over runs of single-byte cells against the byte-by-byte
// loops their contracts describe, over texts with a byte that is not printable
// ASCII at every place around the word bounds.
#include "console/tela_rapida.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/bytes_trocados.h"

namespace {

int imprimivel(unsigned char b) { return b >= 0x20 && b < 0x7F; }

// Texts of 0 to 40 bytes, printable but for one byte (none, or each of a few
// kinds at each place).
std::vector<std::string> textos() {
  std::vector<std::string> todos;
  com_bytes_trocados(&todos, "abcdefghijklmnopqrstuvwxyz0123456789ABCD",
                     {0x00, 0x0A, 0x1F, 0x7F, 0x80, 0xC3, 0xFF});
  return todos;
}

TEST(TelaRapida, AsciiImprimivelComoByteAByte) {
  for (const std::string &t : textos()) {
    const unsigned char *p = (const unsigned char *)t.data();
    int n = (int)t.size(), esperado = 0;
    while (esperado < n && imprimivel(p[esperado])) esperado++;
    EXPECT_EQ(ascii_imprimivel(p, n), esperado) << t;
  }
}

// The run from p, with `antes` bytes of the text before it (readable, any
// kind), on rows with room for `resto` bytes from where it goes.
TEST(TelaRapida, CopiaCorridaComoByteAByte) {
  for (const std::string &corrida : textos())
    for (int antes : {0, 1, 5, 9})
      for (int resto : {61, 12})
        for (int espaco : {0, 1, 7, 8, 9, 15, 16, 17, 40}) {
          if (espaco > resto) continue;
          const std::string t = std::string(antes, '\n') + corrida;
          // A row of 64 bytes already holding text, the run put from column 64 - resto.
          char linha[64], esperada[64];
          memset(linha, '#', sizeof linha);
          memcpy(esperada, linha, sizeof linha);
          const unsigned char *inicio = (const unsigned char *)t.data(), *p = inicio + antes,
                              *fim = inicio + t.size();
          int x = 64 - resto, k = 0;
          while (k < espaco && p + k < fim && imprimivel(p[k])) esperada[x + k] = (char)p[k], k++;
          EXPECT_EQ(copia_corrida(linha + x, resto, inicio, p, fim, espaco), k)
              << corrida << " " << antes << " " << resto << " " << espaco;
          EXPECT_EQ(std::string(linha, 64), std::string(esperada, 64))
              << corrida << " " << antes << " " << resto << " " << espaco;
        }
}

TEST(TelaRapida, LinhaCurtaSoComMenosDe16ImprimiveisEFimDeLinha) {
  for (const std::string &t : textos()) {
    const unsigned char *p = (const unsigned char *)t.data(), *fim = p + t.size();
    int k = 0;
    while (p + k < fim && imprimivel(p[k])) k++;
    int curta = t.size() >= 17 && k < 16 && p[k] == '\n';
    char linha[64] = {};
    EXPECT_EQ(linha_curta(p, fim, linha), curta ? k : -1) << t;
    std::string esperada(64, '\0');
    if (curta) esperada.replace(0, k, t, 0, k);
    EXPECT_EQ(std::string(linha, 64), esperada) << t;
  }
}

// Texts of up to 40 bytes as in textos(), also after 30 printable bytes, each
// followed by nothing, by a line end and more, or by more printable bytes.
TEST(TelaRapida, LinhaMediaSoComMenosDe32Ou64ImprimiveisEFimDeLinha) {
  const std::string trinta(30, 'x');
  for (const std::string &t : textos())
    for (const std::string &antes : {std::string(), trinta})
      for (const std::string &depois : {std::string(), std::string("\nab"), std::string(40, 'y')}) {
        std::string texto = antes;
        texto += t;
        texto += depois;
        const unsigned char *p = (const unsigned char *)texto.data(), *fim = p + texto.size();
        int k = 0;
        while (p + k < fim && imprimivel(p[k])) k++;
        int limite = fim - p >= 65 ? 64 : fim - p >= 33 ? 32 : 0;
        int media = k < limite && p[k] == '\n';
        std::string esperada(64, '\0');
        if (media) esperada.replace(0, k, texto, 0, k);
        for (auto maneira : {linha_media, linha_media_palavras}) {
          char linha[64] = {};
          EXPECT_EQ(maneira(p, fim, linha), media ? k : -1) << texto;
          EXPECT_EQ(std::string(linha, 64), esperada) << texto;
        }
      }
}

TEST(TelaRapida, TextoCurtoSemBrancosNoFim) {
  const std::vector<std::string> linhas = {"",
                                           "a",
                                           "a  ",
                                           "   ",
                                           "ab cd",
                                           std::string(16, 'x'),
                                           std::string(17, 'y') + " ",
                                           std::string(31, 'w') + " ",
                                           std::string(32, 'v'),
                                           std::string(33, 'u') + "  ",
                                           std::string(63, 'z') + " "};
  for (const std::string &l : linhas)
    for (int n = 0; n <= (int)l.size(); n++) {
      char simples[64] = {}, destino[64];
      l.copy(simples, l.size());
      int fim = n;
      while (fim > 0 && simples[fim - 1] == ' ') fim--;
      EXPECT_EQ(texto_curto(destino, simples, n), fim) << l << " " << n;
      EXPECT_EQ(std::string(destino, fim), l.substr(0, fim)) << l << " " << n;
    }
}

TEST(TelaRapida, TextoCurtoComBuracosComoBrancos) {
  const std::vector<std::string> linhas = {std::string("\0a", 2),
                                           std::string("\0\0\0 V F", 7),
                                           std::string(14, '\0') + "Tabela",
                                           std::string("a\0b\0\0", 5),
                                           std::string("\0\0\0", 3),
                                           std::string(23, '\0') + std::string(40, 'x') + " ",
                                           std::string("\x01\0\x7f\xff\0 ", 6)};
  for (const std::string &l : linhas)
    for (int n = 0; n <= (int)l.size(); n++) {
      char simples[64] = {}, destino[64];
      l.copy(simples, l.size());
      std::string esperado(simples, n);
      for (char &c : esperado)
        if (c == 0) c = ' ';
      while (!esperado.empty() && esperado.back() == ' ') esperado.pop_back();
      int fim = texto_curto_com_buracos(destino, simples, n);
      EXPECT_EQ(std::string(destino, fim), esperado) << n;
    }
}

TEST(TelaRapida, ApagaBytesDeixaALinhaEmBranco) {
  for (int usado : {1, 16, 17, 32, 33, 64, 65, 200}) {
    char linha[256];
    memset(linha, 0, sizeof linha);
    memset(linha, 'x', usado);
    apaga_bytes(linha, usado);
    EXPECT_EQ(std::string(linha, sizeof linha), std::string(sizeof linha, '\0')) << usado;
  }
}

// Lines as the byte-by-byte loop of linhas_inteiras takes them, over texts of
// lines around a row's width, with a trailing blank, a byte that is not
// printable or no line end at every place, cut at every length.
TEST(TelaRapida, LinhasInteirasComoLinhaALinha) {
  std::vector<std::string> casos;
  for (const std::string &t : textos())
    casos.push_back(t + "\n" + t.substr(0, t.size() / 2) + "\n");
  for (int largura : {0, 1, 7, 8, 9, 15, 16, 17})
    casos.push_back(std::string(largura, 'V') + "\n" + std::string(largura, 'F') + "\nVF\n");
  casos.push_back("VV\nVF \nFV\n");
  casos.push_back("VV\n\n\nFF\n \n");
  casos.push_back("VVVVVVV\nVVVVVVF\nVVVVVFV\xc3\xa9\nVVVVVFF\n");
  std::vector<std::string> cortados;
  for (const std::string &todo : casos)
    for (size_t corte = 0; corte <= todo.size(); corte++) cortados.push_back(todo.substr(0, corte));
  // Twenty rows of a table, with a byte of each kind that stops the lines at
  // every place, across many steps of sixteen bytes.
  std::string tabela;
  for (int r = 0; r < 20; r++) tabela += "VVFVVFVVF" + std::string(1, r & 1 ? 'F' : 'V') + "\n";
  for (size_t k = 0; k < tabela.size(); k++)
    for (char outro : {'\x01', '\x7f', '\x80', ' ', '\n'}) {
      std::string t = tabela;
      t[k] = outro;
      cortados.push_back(t);
    }
  for (const std::string &t : cortados)
    for (int colunas : {1, 8, 10, 16, 80}) {
      int linhas = 0, depois = 0;
      for (size_t inicio = 0;;) {
        size_t q = inicio;
        while (q < t.size() && imprimivel((unsigned char)t[q])) q++;
        if (q == t.size() || t[q] != '\n' || (int)(q - inicio) > colunas ||
            (q > inicio && t[q - 1] == ' '))
          break;
        linhas++;
        inicio = q + 1;
        depois = (int)inicio;
      }
      const unsigned char *p = (const unsigned char *)t.data();
      for (auto forma : {linhas_inteiras, linhas_inteiras_palavras}) {
        int depois_rapido = -1;
        EXPECT_EQ(forma(p, p + t.size(), colunas, &depois_rapido), linhas) << t << " " << colunas;
        EXPECT_EQ(depois_rapido, depois) << t << " " << colunas;
      }
    }
}

}  // namespace
