// Every way out of the four programs gives the terminal back as it was found,
// and a signal that ends a program ends it by that same signal, so the parent
// sees it: the exit word, end of input, Ctrl-C and Ctrl-\, SIGTERM, SIGQUIT,
// SIGHUP (sent, or the terminal closed), and standard output closed under it.
//
// Each program is started by a small shell that first changes the terminal's
// settings and then execs it (same pid), so "as it was found" is told apart from
// "as a fresh terminal is" and from the program's own line mode.
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

// How the terminal was set when the program started.
struct Achado {
  const char *nome;
  const char *stty;      // arguments given to stty before the program runs
  tcflag_t desligados;   // c_lflag bits they turn off
};

const std::vector<Achado> kAchados = {
    // Line mode as usual, with two echo details changed that the program has no
    // reason to touch.
    {"Usual", "-echoctl -echoke", ECHOCTL | ECHOKE},
    // Echo off (as a script may leave it): the program turns it on for its line
    // reads, and must turn it off again on the way out.
    {"SemEco", "-echo", ECHO},
};

void PrintTo(const Achado &a, std::ostream *os) { *os << a.nome; }

struct termios modo_achado(const Achado &a) {
  struct termios m = modo_de_pty_novo();
  m.c_lflag &= ~a.desligados;
  return m;
}

std::vector<std::string> linha_de_comando(const Programa &p, const Achado &a) {
  // No core file for SIGQUIT: the tests run in the build tree.
  return {"/bin/sh", "-c", std::string("ulimit -c 0; stty ") + a.stty + " && exec \"$0\"",
          programa(p.nome)};
}

enum Quando { NO_PROMPT, NA_TECLA };
enum Como { DIGITA, MANDA_SINAL, FECHA_TERMINAL };

struct Saida {
  const char *nome;
  Quando quando;
  Como como;
  std::string bytes;  // DIGITA: typed on the terminal
  int sinal;          // MANDA_SINAL: sent with kill()
  int termina_por;    // the signal that must end the program; 0: exit status 0
};

const std::vector<Saida> kSaidas = {
    {"PalavraDeSaida", NO_PROMPT, DIGITA, "fim\n", 0, 0},
    {"CtrlDNoPrompt", NO_PROMPT, DIGITA, "\x04", 0, 0},
    {"CtrlCNoPrompt", NO_PROMPT, DIGITA, "\x03", 0, SIGINT},
    {"CtrlCNaTecla", NA_TECLA, DIGITA, "\x03", 0, SIGINT},
    {"CtrlBarraNaTecla", NA_TECLA, DIGITA, "\x1c", 0, SIGQUIT},
    {"SigtermNoPrompt", NO_PROMPT, MANDA_SINAL, "", SIGTERM, SIGTERM},
    {"SigtermNaTecla", NA_TECLA, MANDA_SINAL, "", SIGTERM, SIGTERM},
    {"SigquitNoPrompt", NO_PROMPT, MANDA_SINAL, "", SIGQUIT, SIGQUIT},
    {"SigquitNaTecla", NA_TECLA, MANDA_SINAL, "", SIGQUIT, SIGQUIT},
    {"SighupNoPrompt", NO_PROMPT, MANDA_SINAL, "", SIGHUP, SIGHUP},
    {"SighupNaTecla", NA_TECLA, MANDA_SINAL, "", SIGHUP, SIGHUP},
    {"TerminalFechadoNoPrompt", NO_PROMPT, FECHA_TERMINAL, "", 0, SIGHUP},
    {"TerminalFechadoNaTecla", NA_TECLA, FECHA_TERMINAL, "", 0, SIGHUP},
};

void PrintTo(const Saida &s, std::ostream *os) { *os << s.nome; }

// Closes the master side as a terminal window closing does. The descriptor
// number stays valid (on /dev/null) for the harness, which closes it later.
void fecha_terminal(TerminalTeste &t) {
  int nulo = open("/dev/null", O_RDWR);
  ASSERT_GE(nulo, 0);
  ASSERT_GE(dup2(nulo, t.mestre()), 0);
  close(nulo);
}

testing::AssertionResult terminou_como(int status, int termina_por) {
  bool certo = termina_por == 0
                   ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                   : WIFSIGNALED(status) && WTERMSIG(status) == termina_por;
  if (certo) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "expected " << (termina_por ? std::string("signal ") + strsignal(termina_por)
                                        : std::string("exit 0"))
         << ", got " << descreve_status(status);
}

using ParamSaida = std::tuple<Programa, Saida, Achado>;

class Saidas : public testing::TestWithParam<ParamSaida> {};

TEST_P(Saidas, DevolvemOTerminalComoFoiAchado) {
  const auto &[p, s, a] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia(linha_de_comando(p, a)));
  if (s.quando == NO_PROMPT)
    ASSERT_TRUE(espera_prompt(t, p));
  else
    ASSERT_TRUE(vai_a_espera_tecla(t, p));

  switch (s.como) {
    case DIGITA:
      t.envia(s.bytes);
      break;
    case MANDA_SINAL:
      ASSERT_EQ(kill(t.pid(), s.sinal), 0);
      break;
    case FECHA_TERMINAL:
      fecha_terminal(t);
      break;
  }

  int status = 0;
  ASSERT_TRUE(t.espera_fim(&status, kPrazo)) << "still running; screen:\n" << t.tela_texto();
  EXPECT_TRUE(terminou_como(status, s.termina_por));
  if (s.como == FECHA_TERMINAL) return;  // nothing left to read the settings from
  struct termios agora;
  ASSERT_TRUE(t.modo(&agora));
  EXPECT_TRUE(mesmo_modo(modo_achado(a), agora));
  if (a.desligados & ECHO) return;
  EXPECT_TRUE(t.canonico_com_eco());
}

std::string nome_saida(const testing::TestParamInfo<ParamSaida> &i) {
  return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome + "_" +
         std::get<2>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(Todos, Saidas,
                         testing::Combine(testing::ValuesIn(programas()),
                                          testing::ValuesIn(kSaidas),
                                          testing::ValuesIn(kAchados)),
                         nome_saida);

// Standard output is a pipe whose reader has gone; standard input is the
// terminal, so the dialog runs and reaches a key wait before anything is
// written (the first screen goes out when it is cleared). The key makes the
// program write: with SIGPIPE at its default it dies by SIGPIPE; with SIGPIPE
// ignored the write fails with EPIPE and it must end with a failure status.
// Either way the terminal is given back.
using ParamCano = std::tuple<Programa, bool>;

class SaidaFechada : public testing::TestWithParam<ParamCano> {};

TEST_P(SaidaFechada, DevolveOTerminal) {
  const auto &[p, sigpipe_ignorado] = GetParam();
  const Achado &a = kAchados[0];
  Cano cano;
  TerminalTeste t;
  {
    // An ignored signal stays ignored across fork and exec: that is how the
    // program gets it ignored from its parent.
    struct sigaction ignora = {}, antes;
    ignora.sa_handler = SIG_IGN;
    if (sigpipe_ignorado) sigaction(SIGPIPE, &ignora, &antes);
    bool iniciou = t.inicia(linha_de_comando(p, a), "", cano.nome_escrita());
    if (sigpipe_ignorado) sigaction(SIGPIPE, &antes, nullptr);
    ASSERT_TRUE(iniciou);
  }
  cano.fecha_escrita();
  cano.fecha_leitura();  // no reader is left

  t.envia(rejeitada(p) + "\n");
  ASSERT_TRUE(t.espera([&] { return modo_tecla(t); }, kPrazo))
      << "key wait not reached; terminal shows:\n"
      << t.tela_texto();
  t.envia("x");

  int status = 0;
  ASSERT_TRUE(t.espera_fim(&status, kPrazo)) << "still running";
  if (sigpipe_ignorado)
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0)
        << "expected a failure exit status, got " << descreve_status(status);
  else
    EXPECT_TRUE(terminou_como(status, SIGPIPE));
  struct termios agora;
  ASSERT_TRUE(t.modo(&agora));
  EXPECT_TRUE(mesmo_modo(modo_achado(a), agora));
  EXPECT_TRUE(t.canonico_com_eco());
}

std::string nome_cano(const testing::TestParamInfo<ParamCano> &i) {
  return std::get<0>(i.param).nome + (std::get<1>(i.param) ? "_SigpipeIgnorado" : "_Sigpipe");
}

INSTANTIATE_TEST_SUITE_P(Todos, SaidaFechada,
                         testing::Combine(testing::ValuesIn(programas()), testing::Bool()),
                         nome_cano);

}  // namespace
