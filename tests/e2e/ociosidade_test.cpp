// No busy loops: with standard input at end of file a program ends at once with
// status 0, and while it waits for input (a sentence, or a key) it uses no CPU,
// also when it is handed a terminal whose open file is non-blocking.
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

// Well under the usual deadline: ending "at once" must not depend on a timeout.
constexpr int kPrazoFim = 3000;

enum Entrada { DEV_NULL, CANO_FECHADO };
enum Destino { TERMINAL, ARQUIVO };

struct SemEntrada {
  const char *nome;
  Entrada entrada;
  Destino destino;
};

const std::vector<SemEntrada> kSemEntrada = {
    {"DevNullParaOTerminal", DEV_NULL, TERMINAL},
    {"DevNullParaArquivo", DEV_NULL, ARQUIVO},
    {"CanoFechadoParaOTerminal", CANO_FECHADO, TERMINAL},
    {"CanoFechadoParaArquivo", CANO_FECHADO, ARQUIVO},
};

void PrintTo(const SemEntrada &s, std::ostream *os) { *os << s.nome; }

using ParamFim = std::tuple<Programa, SemEntrada>;

class FimDaEntrada : public testing::TestWithParam<ParamFim> {};

TEST_P(FimDaEntrada, TerminaLogoComStatusZero) {
  const auto &[p, s] = GetParam();
  Cano cano;  // its reading end is standard input for CANO_FECHADO
  Arquivo saida;
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)},
                       s.entrada == DEV_NULL ? std::string("/dev/null") : cano.nome_leitura(),
                       s.destino == ARQUIVO ? saida.nome : std::string()));
  cano.fecha_leitura();
  cano.fecha_escrita();  // nothing will ever be written: end of file
  int status = 0;
  ASSERT_TRUE(t.espera_fim(&status, kPrazoFim))
      << "still running (state " << estado_de(t.pid()) << ")";
  EXPECT_TRUE(esperas::terminou_como(status, Fim::status(0)));
  // Output on the terminal: the prompt screen, left as it was, and the
  // terminal's settings never touched.
  if (s.destino == TERMINAL) {
    EXPECT_EQ(descreve_tela(t.tela()), descreve_tela(tela_prompt(p)));
  }
  struct termios agora;
  ASSERT_TRUE(t.modo(&agora));
  EXPECT_TRUE(esperas::mesmo_modo(esperas::modo_de_pty_novo(), agora));
}

std::string nome_fim(const testing::TestParamInfo<ParamFim> &i) {
  return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, FimDaEntrada,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::ValuesIn(kSemEntrada)),
                         nome_fim);

// CPU time (user + system, in clock ticks) spent over ~300 ms of waiting. A
// program that spins takes about one tick per 10 ms; one that sleeps in its
// read takes none. The interval is measured, not waited for output: the
// harness keeps reading the terminal meanwhile.
long tiques_em_espera(TerminalTeste &t) {
  Processo antes, depois;
  if (!le_processo(t.pid(), &antes)) return -1;
  struct timespec inicio, agora;
  clock_gettime(CLOCK_MONOTONIC, &inicio);
  do {
    t.bombeia(20);
    clock_gettime(CLOCK_MONOTONIC, &agora);
  } while ((agora.tv_sec - inicio.tv_sec) * 1000L + (agora.tv_nsec - inicio.tv_nsec) / 1000000L <
           300);
  if (!le_processo(t.pid(), &depois)) return -1;
  return depois.tiques - antes.tiques;
}

enum Quando { NO_PROMPT, NA_TECLA };

using ParamCpu = std::tuple<Programa, Quando>;

// Sets O_NONBLOCK on standard input, the terminal, before the program runs: a
// parent may leave it so, and the flag belongs to the open file the program
// inherits. Its reads then fail with EAGAIN instead of waiting.
void entrada_nao_bloqueante() { fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK); }

// The program, at its prompt or at a key wait, sleeps without using CPU, and
// still waits for what it waited for.
void espera_sem_cpu(TerminalTeste &t, const Programa &p, Quando quando) {
  if (quando == NO_PROMPT)
    ASSERT_TRUE(espera_prompt(t, p));
  else
    ASSERT_TRUE(vai_a_espera_tecla(t, p));
  long gasto = tiques_em_espera(t);
  ASSERT_GE(gasto, 0) << "cannot read /proc";
  EXPECT_LE(gasto, 2) << "clock ticks used while waiting for input";
  EXPECT_EQ(estado_de(t.pid()), 'S');
  // And it still waits for what it waited for.
  if (quando == NA_TECLA) {
    t.envia("x");
    ASSERT_TRUE(espera_prompt(t, p));
  }
  EXPECT_TRUE(confere_sonda(t, p));
}

class SemCpu : public testing::TestWithParam<ParamCpu> {};

TEST_P(SemCpu, EsperaSemGastarCpu) {
  const auto &[p, quando] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  espera_sem_cpu(t, p, quando);
}

TEST_P(SemCpu, EntradaNaoBloqueanteEsperaComoAsOutras) {
  const auto &[p, quando] = GetParam();
  TerminalTeste t;
  t.antes_do_exec(entrada_nao_bloqueante);
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  espera_sem_cpu(t, p, quando);
}

std::string nome_cpu(const testing::TestParamInfo<ParamCpu> &i) {
  return std::get<0>(i.param).nome + (std::get<1>(i.param) == NO_PROMPT ? "_NoPrompt" : "_NaTecla");
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SemCpu,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA)),
                         nome_cpu);

}  // namespace
