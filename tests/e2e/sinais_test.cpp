// Every way out gives the terminal back as it was found, and a signal that ends
// a program ends it by that same signal, so the parent sees it: the exit word,
// end of input (Ctrl-D), Ctrl-C and Ctrl-\, SIGTERM, SIGQUIT, SIGHUP (sent, or
// the terminal hung up), and standard output closed under it. This is the one
// place for the console's Ctrl-C and Ctrl-D cases.
//
// Each program is started by a small shell that first changes the terminal's
// settings and then execs it (same pid), so "as it was found" is told apart from
// "as a fresh terminal is" and from the program's own line mode.
#include <poll.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

// How the terminal was set when the program started.
struct Achado {
  const char *nome;
  const char *stty;     // arguments given to stty before the program runs
  tcflag_t desligados;  // c_lflag bits they turn off
};

// Line mode as usual, with two echo details changed that the program has no
// reason to touch.
const Achado kUsual = {"Usual", "-echoctl -echoke", ECHOCTL | ECHOKE};
// Echo off (as a script may leave it): the program turns it on for its line
// reads, and must turn it off again on the way out.
const Achado kSemEco = {"SemEco", "-echo", ECHO};
// Not canonical (as a program that crashed in raw mode may leave it).
const Achado kSemCanonico = {"SemCanonico", "-icanon", ICANON};

void PrintTo(const Achado &a, std::ostream *os) { *os << a.nome; }

struct termios modo_achado(const Achado &a) {
  struct termios m = esperas::modo_de_pty_novo();
  m.c_lflag &= ~a.desligados;
  return m;
}

std::vector<std::string> linha_de_comando(const Programa &p, const Achado &a) {
  // No core file for SIGQUIT: the tests run in the build tree.
  return {"/bin/sh", "-c", std::string("ulimit -c 0; stty ") + a.stty + " && exec \"$0\"",
          programa(p.nome)};
}

// Where the program is when it is made to end.
enum Quando {
  NO_PROMPT,          // the first line read
  NA_TECLA,           // the key wait after a rejected sentence
  NO_SEGUNDO_PROMPT,  // the line read of the pass after that key
};

enum Como { DIGITA, MANDA_SINAL, FECHA_TERMINAL };

struct Saida {
  const char *nome;
  Quando quando;
  std::string antes;  // typed first (and waited for on the screen): half a line
  Como como;
  std::string bytes;  // DIGITA: typed on the terminal
  int sinal;          // MANDA_SINAL: sent with kill()
  Fim fim;
};

const std::vector<Saida> kSaidas = {
    {"PalavraDeSaida", NO_PROMPT, "", DIGITA, "fim\n", 0, Fim::status(0)},
    {"CtrlDNoPrompt", NO_PROMPT, "", DIGITA, "\x04", 0, Fim::status(0)},
    {"CtrlDNoSegundoPrompt", NO_SEGUNDO_PROMPT, "", DIGITA, "\x04", 0, Fim::status(0)},
    {"CtrlCNoPrompt", NO_PROMPT, "", DIGITA, "\x03", 0, Fim::sinal(SIGINT)},
    {"CtrlCComMeiaLinha", NO_PROMPT, "a&", DIGITA, "\x03", 0, Fim::sinal(SIGINT)},
    {"CtrlCNaTecla", NA_TECLA, "", DIGITA, "\x03", 0, Fim::sinal(SIGINT)},
    {"CtrlBarraNaTecla", NA_TECLA, "", DIGITA, "\x1c", 0, Fim::sinal(SIGQUIT)},
    {"SigtermNoPrompt", NO_PROMPT, "", MANDA_SINAL, "", SIGTERM, Fim::sinal(SIGTERM)},
    {"SigtermNaTecla", NA_TECLA, "", MANDA_SINAL, "", SIGTERM, Fim::sinal(SIGTERM)},
    {"SigquitNoPrompt", NO_PROMPT, "", MANDA_SINAL, "", SIGQUIT, Fim::sinal(SIGQUIT)},
    {"SigquitNaTecla", NA_TECLA, "", MANDA_SINAL, "", SIGQUIT, Fim::sinal(SIGQUIT)},
    {"SighupNoPrompt", NO_PROMPT, "", MANDA_SINAL, "", SIGHUP, Fim::sinal(SIGHUP)},
    {"SighupNaTecla", NA_TECLA, "", MANDA_SINAL, "", SIGHUP, Fim::sinal(SIGHUP)},
    {"TerminalFechadoNoPrompt", NO_PROMPT, "", FECHA_TERMINAL, "", 0, Fim::sinal(SIGHUP)},
    {"TerminalFechadoNaTecla", NA_TECLA, "", FECHA_TERMINAL, "", 0, Fim::sinal(SIGHUP)},
};

void PrintTo(const Saida &s, std::ostream *os) { *os << s.nome; }

// Brings the program to where `quando` says.
testing::AssertionResult vai_a(TerminalTeste &t, const Programa &p, Quando quando) {
  if (quando == NO_PROMPT) return espera_prompt(t, p);
  testing::AssertionResult r = vai_a_espera_tecla(t, p);
  if (!r || quando == NA_TECLA) return r;
  t.envia("x");
  return espera_prompt(t, p) << "(after the key)";
}

// Closes the master side as a terminal window closing does.
testing::AssertionResult fecha_terminal(TerminalTeste &t) {
  if (!t.fecha_terminal())
    return testing::AssertionFailure() << "cannot close the master: " << strerror(errno);
  return testing::AssertionSuccess();
}

using ParamSaida = std::tuple<Programa, Saida, Achado>;

class Saidas : public testing::TestWithParam<ParamSaida> {};

TEST_P(Saidas, DevolvemOTerminalComoFoiAchado) {
  const auto &[p, s, a] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia(linha_de_comando(p, a)));
  ASSERT_TRUE(vai_a(t, p, s.quando));
  if (!s.antes.empty()) {
    t.envia(s.antes);
    ASSERT_TRUE(espera_tela(t, tela_apos(p, s.antes, {}), Modo::linha));
  }

  switch (s.como) {
    case DIGITA: t.envia(s.bytes); break;
    case MANDA_SINAL: ASSERT_EQ(kill(t.pid(), s.sinal), 0); break;
    case FECHA_TERMINAL: ASSERT_TRUE(fecha_terminal(t)); break;
  }

  // A closed terminal leaves no settings to read.
  const struct termios achado = modo_achado(a);
  EXPECT_TRUE(esperas::termina(t, s.fim, s.como == FECHA_TERMINAL ? nullptr : &achado));
}

std::string nome_saida(const testing::TestParamInfo<ParamSaida> &i) {
  return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome + "_" +
         std::get<2>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, Saidas,
                         testing::Combine(testing::ValuesIn(desenhos()), testing::ValuesIn(kSaidas),
                                          testing::Values(kUsual, kSemEco, kSemCanonico)),
                         nome_saida);

// Standard output is a pipe whose reader has gone; standard input is the
// terminal, so the dialog runs and reaches a key wait before anything is
// written (the first screen goes out when it is cleared). The key makes the
// program write: with SIGPIPE at its default it dies by SIGPIPE; with SIGPIPE
// ignored the write fails with EPIPE and it must end with a failure status.
// Either way the terminal is given back. The terminal is found with settings
// other than the program's own line mode, so a missing restore shows.
using ParamCano = std::tuple<Programa, bool, Achado>;

class SaidaFechada : public testing::TestWithParam<ParamCano> {};

TEST_P(SaidaFechada, DevolveOTerminal) {
  const auto &[p, sigpipe_ignorado, a] = GetParam();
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

  // Nothing reaches the terminal but the echo: wait for the line read, then
  // for the key wait after the rejected sentence.
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  t.envia(rejeitada(p) + "\n");
  ASSERT_TRUE(espera_modo(t, Modo::tecla));
  t.envia("x");

  const struct termios achado = modo_achado(a);
  EXPECT_TRUE(esperas::termina(t, sigpipe_ignorado ? Fim::falha() : Fim::sinal(SIGPIPE), &achado));
}

std::string nome_cano(const testing::TestParamInfo<ParamCano> &i) {
  return std::get<0>(i.param).nome + (std::get<1>(i.param) ? "_SigpipeIgnorado_" : "_Sigpipe_") +
         std::get<2>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SaidaFechada,
                         testing::Combine(testing::ValuesIn(desenhos()), testing::Bool(),
                                          testing::Values(kSemEco, kSemCanonico)),
                         nome_cano);

// A hung-up terminal ends the program by SIGHUP even when the kernel sends it
// no SIGHUP: the kernel signals only the session leader. Here the leader is a
// parent that ignores SIGHUP, runs the program as its child (with SIGHUP at
// its default) and reports the program's wait status through a pipe. After the
// master side is closed, the program's read finds the terminal gone.
int fd_do_status = -1;  // the pipe's writing end, for the leader

void lider_que_ignora_sighup() {
  signal(SIGHUP, SIG_IGN);
  pid_t filho = fork();
  if (filho < 0) _exit(126);
  if (filho == 0) {
    signal(SIGHUP, SIG_DFL);
    return;  // the exec of the program follows
  }
  int status = 0;
  while (waitpid(filho, &status, 0) < 0 && errno == EINTR) {
  }
  ssize_t escrito = write(fd_do_status, &status, sizeof status);
  _exit(escrito == (ssize_t)sizeof status ? 0 : 125);
}

// The wait status written to the pipe, within the deadline.
testing::AssertionResult le_status(int fd, int *status) {
  struct pollfd p = {fd, POLLIN, 0};
  if (poll(&p, 1, kPrazo) != 1) return testing::AssertionFailure() << "no status reported";
  if (read(fd, status, sizeof *status) != (ssize_t)sizeof *status)
    return testing::AssertionFailure() << "the leader reported no status";
  return testing::AssertionSuccess();
}

using ParamDesligado = std::tuple<Programa, Quando>;

class TerminalDesligado : public testing::TestWithParam<ParamDesligado> {
 protected:
  void TearDown() override {
    if (filho > 0 && estado_de(filho) != '?') kill(filho, SIGKILL);
  }
  pid_t filho = 0;  // the program, a child of the leader
};

TEST_P(TerminalDesligado, TerminaPorSighupSemSerOLider) {
  // Named references, not a structured binding: the lambdas below capture `p`.
  const Programa &p = std::get<0>(GetParam());
  const Quando quando = std::get<1>(GetParam());
  Cano cano;
  fd_do_status = cano.escreve;
  TerminalTeste t;
  t.antes_do_exec(lider_que_ignora_sighup);
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  cano.fecha_escrita();  // the leader holds its own copy
  ASSERT_TRUE(t.espera([&] { return (filho = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo))
      << "the leader runs no " << p.nome;
  ASSERT_TRUE(vai_a(t, p, quando));

  ASSERT_TRUE(fecha_terminal(t));
  int status = 0;
  ASSERT_TRUE(le_status(cano.le, &status));
  EXPECT_TRUE(esperas::terminou_como(status, Fim::sinal(SIGHUP)));
  EXPECT_TRUE(esperas::termina(t, Fim::status(0), nullptr)) << "(the leader)";
}

std::string nome_desligado(const testing::TestParamInfo<ParamDesligado> &i) {
  return std::get<0>(i.param).nome + (std::get<1>(i.param) == NO_PROMPT ? "_NoPrompt" : "_NaTecla");
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, TerminalDesligado,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA)),
                         nome_desligado);

}  // namespace
