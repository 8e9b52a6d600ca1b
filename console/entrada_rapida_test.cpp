// The readers' whole-run ways against the byte-by-byte loops their contracts
// describe, over texts with a byte of each kind at every place around the
// eight-byte steps: blanks and line ends, other bytes below '!', NUL, DEL and
// bytes of UTF-8.
#include "console/entrada_rapida.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/bytes_trocados.h"

namespace {

std::vector<std::string> textos() {
  std::vector<std::string> todos;
  // Two of each as well: the one after the first is found too.
  com_bytes_trocados(&todos, "A&B|C'->(D<->E)FGHIJKLMNOPQ",
                     {' ', '\t', '\n', '\v', '\f', '\r', 0x00, 0x01, 0x08, 0x0E, 0x1F, '!', 0x7F,
                      0x80, 0xA0, 0xC3, 0xFF},
                     false, true);
  todos.push_back(std::string(40, ' '));
  todos.push_back(std::string(40, '\0'));
  return todos;
}

TEST(EntradaRapida, FimDaPalavraEPulaEspacosComoByteAByte) {
  for (const std::string &t : textos()) {
    const unsigned char *p = (const unsigned char *)t.data();
    int n = (int)t.size(), fim = 0, pulo = 0;
    while (fim < n && !espaco(p[fim])) fim++;
    while (pulo < n && espaco(p[pulo])) pulo++;
    EXPECT_EQ(fim_da_palavra(p, n), fim) << t;
    EXPECT_EQ(pula_espacos(p, n), pulo) << t;
  }
}

TEST(EntradaRapida, GuardaCorridaComoGuardaByteAByte) {
  // Runs as long as a sentence and longer too, a NUL at each place.
  std::vector<std::string> corridas = textos();
  com_bytes_trocados(&corridas, std::string(70, 'a') + "\xc3\xa9", {0x00}, false, true);
  for (const std::string &t : corridas)
    for (int tamanho : {1, 2, 8, 16, 17, 30, 60, 64, 100})
      for (int antes : {0, 1, 7, 40}) {
        // `antes` bytes kept already (as many as fit), then the run.
        char rapido[120], lento[120];
        memset(rapido, '#', sizeof rapido);
        memset(lento, '#', sizeof lento);
        int n_rapido = 0, n_lento = 0, longa_rapido = 0, longa_lento = 0;
        for (int k = 0; k < antes; k++) {
          guarda_byte(rapido, tamanho, &n_rapido, &longa_rapido, 'x');
          guarda_byte(lento, tamanho, &n_lento, &longa_lento, 'x');
        }
        const unsigned char *p = (const unsigned char *)t.data();
        for (size_t k = 0; k < t.size(); k++)
          guarda_byte(lento, tamanho, &n_lento, &longa_lento, p[k]);
        guarda_corrida(rapido, tamanho, &n_rapido, &longa_rapido, p, (int)t.size());
        EXPECT_EQ(n_rapido, n_lento) << t << " " << tamanho << " " << antes;
        EXPECT_EQ(longa_rapido, longa_lento) << t << " " << tamanho << " " << antes;
        EXPECT_EQ(std::string(rapido, sizeof rapido), std::string(lento, sizeof lento))
            << t << " " << tamanho << " " << antes;
      }
}

// Each text in a buffer whose other bytes are line ends, blanks, letters or
// a mix of them (they must count for nothing); the whole text as the range,
// and cut one byte short.
TEST(EntradaRapida, CortaPalavraComoAsBuscasSimples) {
  // Lines of words: runs of blanks and words each side of the block bounds,
  // lines of blanks alone, words ended by another blank before the line end.
  std::vector<std::string> linhas = textos();
  for (int brancos : {0, 1, 15, 16, 17, 33})
    for (int letras : {0, 1, 7, 15, 16, 17, 40})
      for (const char *fim : {"", "\n", " \n", "\r\n", "\t x\n", "  \n  y\n", "\x7f\n"}) {
        std::string palavra(letras, 'w');
        linhas.push_back(std::string(brancos, ' ') + palavra + fim);
        linhas.push_back(std::string(brancos, '\t') + "\n" + palavra + fim);
        linhas.push_back(" \v\f\r" + std::string(brancos, ' ') + palavra + "\x80" + fim);
      }
  // At the buffer's start, and ending at its end and up to a block and more
  // before it (the fast way reads nothing past the buffer).
  unsigned char buffer[128];
  const int tamanho = (int)sizeof buffer;
  for (const std::string &t : linhas)
    for (const char *fora : {"\n", " ", "x", " \n", "x \n"})
      for (int lugar = -2; lugar < 18; lugar++)
        for (int corte : {0, 1}) {
          int n = (int)t.size() - corte;
          int de = lugar < 0 ? lugar + 2 : tamanho - n - lugar;
          if (n < 0 || de < 0 || de + n > tamanho) continue;
          for (int k = 0; k < tamanho; k++) buffer[k] = fora[k % strlen(fora)];
          t.copy((char *)buffer + de, n);
          CortePalavra rapido = corta_palavra(buffer, tamanho, de, de + n);
          CortePalavra simples = corta_palavra_simples(buffer, de, de + n);
          EXPECT_EQ(rapido.p, simples.p) << t << " " << de << " " << n;
          EXPECT_EQ(rapido.e, simples.e) << t << " " << de << " " << n;
          EXPECT_EQ(rapido.q, simples.q) << t << " " << de << " " << n;
        }
}

}  // namespace
