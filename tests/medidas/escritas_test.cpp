// Output is gathered: a whole 1024-row truth table reaches standard output in
// a handful of write calls, on a terminal and in a transcript alike. Every
// write() of the console is counted through the linker's --wrap.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include "charrules/estado.h"
#include "charrules/tabela.h"
#include "console/escrita.h"
#include "console/saida.h"

static int escritas;

// The linker's names for the real write and its wrapper.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __real_write(int fd, const void *buf, size_t n);
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __wrap_write(int fd, const void *buf, size_t n) {
  if (fd == 1) escritas++;
  return __real_write(fd, buf, n);
}

class Escritas : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    fflush(stdout);
    guardado_ = dup(1);
    int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, 1);
    close(nulo);
  }
  void TearDown() override {
    dup2(guardado_, 1);
    close(guardado_);
  }
  int guardado_ = -1;
};

TEST_P(Escritas, TabelaDeDezFatoresEmPoucasEscritas) {
  saida_inicia(GetParam(), nullptr);
  programa_atual = PROGRAMA_LINHA;
  memset(vetfatores, 0, sizeof vetfatores);
  strcpy(vetfatores, "ABCDEFGHIJ");
  escritas = 0;
  exibetabela();
  saida_final();
  EXPECT_GE(escritas, 1);
  EXPECT_LE(escritas, 3);
}

INSTANTIATE_TEST_SUITE_P(Destinos, Escritas, ::testing::Values(SAIDA_TERMINAL, SAIDA_TEXTO),
                         [](const auto &info) {
                           return std::string(info.param == SAIDA_TERMINAL ? "Terminal" : "Texto");
                         });
