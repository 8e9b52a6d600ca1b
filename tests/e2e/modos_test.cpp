// Terminal settings the program finds and works with, once per design: a
// terminal that does not turn a line feed into a carriage return and a line
// feed on output (stty -onlcr) still gets every row from its first column.
#include <termios.h>

#include <string>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

void sem_onlcr() {
  struct termios modo;
  if (tcgetattr(0, &modo) != 0) return;
  modo.c_oflag &= ~(tcflag_t)ONLCR;
  tcsetattr(0, TCSANOW, &modo);
}

class SemOnlcr : public testing::TestWithParam<Programa> {};

TEST_P(SemOnlcr, CadaLinhaComecaNaPrimeiraColuna) {
  const Programa &p = GetParam();
  TerminalTeste t;
  t.antes_do_exec(sem_onlcr);
  ASSERT_TRUE(comeca(t, p)) << "(the legend and the prompt, each row from column 1)";
  t.envia("a&b\r");
  ASSERT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SemOnlcr, testing::ValuesIn(desenhos()), nome_do_programa);

}  // namespace
