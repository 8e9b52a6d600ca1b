// Signals that must not end or disturb the dialog of the four programs:
// - Ctrl-Z, with the program run from an interactive shell that has job control
//   (bash, and dash, which does not put its own settings back, so what the
//   stopped program left is what the test reads): the program stops and the
//   shell takes the terminal as it was found; `fg` brings the
//   program's screen back as it was, in the mode it was in, and the dialog goes
//   on (a line read takes the next sentence whole, a key wait takes one key);
// - a resize (SIGWINCH) in the middle of a line read or of a key wait changes
//   nothing;
// - a signal whose handler does not restart reads (SIGCONT, sent while the
//   program runs) interrupts the line read or the key wait: the wait goes on.
#include <sys/ioctl.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

enum Quando { NO_PROMPT, NA_TECLA };

using Param = std::tuple<Programa, Quando>;

std::string nome_param(const testing::TestParamInfo<Param> &i) {
  return std::get<0>(i.param).nome + (std::get<1>(i.param) == NO_PROMPT ? "_NoPrompt" : "_NaTecla");
}

// The row the cursor is on, as the shell's prompt "$ " leaves it.
bool shell_pronto(const TerminalTeste &t) { return t.linha(t.cursor_linha()) == "$"; }

struct Shell {
  const char *nome;
  std::vector<std::string> argv;
  // bash puts its own saved settings back when a job stops, which would hide
  // what the program left; dash leaves the terminal as the job left it.
  bool repoe_o_modo;
};

const std::vector<Shell> kShells = {
    {"Bash", {"/bin/bash", "--norc", "--noprofile", "-i"}, true},
    {"Dash", {"/bin/dash", "-i"}, false},
};

void PrintTo(const Shell &s, std::ostream *os) { *os << s.nome; }

using ParamShell = std::tuple<Programa, Quando, Shell>;

std::string nome_shell(const testing::TestParamInfo<ParamShell> &i) {
  return std::get<0>(i.param).nome +
         (std::get<1>(i.param) == NO_PROMPT ? "_NoPrompt_" : "_NaTecla_") +
         std::get<2>(i.param).nome;
}

class Suspensao : public testing::TestWithParam<ParamShell> {
 protected:
  static void SetUpTestSuite() {
    setenv("PS1", "$ ", 1);
    setenv("HISTFILE", "", 1);  // an interactive shell keeps no history file then
    unsetenv("PROMPT_COMMAND");
    unsetenv("ENV");
  }

  void SetUp() override {
    ASSERT_TRUE(t.inicia(std::get<2>(GetParam()).argv));
    ASSERT_TRUE(t.espera([&] { return shell_pronto(t); }, kPrazo)) << "no shell prompt; screen:\n"
                                                                   << t.tela_texto();
  }

  void TearDown() override {
    if (prog > 0 && estado_de(prog) != '?') kill(prog, SIGKILL);
  }

  TerminalTeste t;  // runs the shell
  pid_t prog = 0;   // the program, a child of the shell
};

TEST_P(Suspensao, CtrlZParaEFgRetomaComATelaEOModo) {
  // Named references, not a structured binding: the lambdas below capture `p`.
  const Programa &p = std::get<0>(GetParam());
  const Quando quando = std::get<1>(GetParam());
  const Shell &shell = std::get<2>(GetParam());
  // The shell starts its commands on the terminal as it found it.
  const struct termios achado = esperas::modo_de_pty_novo();
  t.envia(programa(p.nome) + "\n");
  ASSERT_TRUE(espera_prompt(t, p));
  ASSERT_TRUE(t.espera([&] { return (prog = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo))
      << "no child of the shell runs " << p.nome;
  if (quando == NA_TECLA) {
    ASSERT_TRUE(vai_a_espera_tecla(t, p));
  }

  // Twice: the second suspension must work as the first one did.
  for (int vez = 1; vez <= 2; vez++) {
    SCOPED_TRACE("suspension " + std::to_string(vez));
    Tela antes = t.tela();
    int coluna = t.cursor_coluna(), linha = t.cursor_linha();

    t.envia("\x1a");
    ASSERT_TRUE(t.espera([&] { return estado_de(prog) == 'T'; }, kPrazo))
        << "program not stopped (state " << estado_de(prog) << ")";
    if (!shell.repoe_o_modo) {
      // Stopped, it has given the terminal back as it found it.
      struct termios agora;
      ASSERT_TRUE(t.modo(&agora));
      EXPECT_TRUE(esperas::mesmo_modo(achado, agora)) << "(while stopped)";
    }
    ASSERT_TRUE(t.espera(
        [&] { return t.tela_texto().find("Stopped") != std::string::npos && shell_pronto(t); },
        kPrazo))
        << "the shell did not take the terminal back; screen:\n"
        << t.tela_texto();

    // The shell reads and runs a command line as usual.
    t.envia("echo pronto-$((6*7))\n");
    ASSERT_TRUE(t.espera(
        [&] { return t.tela_texto().find("pronto-42") != std::string::npos && shell_pronto(t); },
        kPrazo))
        << "the shell does not answer; screen:\n"
        << t.tela_texto();

    t.envia("fg\n");
    ASSERT_TRUE(
        espera_tela(t, antes, quando == NA_TECLA ? Modo::tecla : Modo::linha, {coluna, linha}))
        << "(after fg: the screen from before the suspension, cursor and mode)";
    EXPECT_NE(estado_de(prog), 'T');
  }

  if (quando == NA_TECLA) {
    t.envia("x");  // one key ends the resumed key wait
    ASSERT_TRUE(espera_prompt(t, p));
  }
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, Suspensao,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA),
                                          testing::ValuesIn(kShells)),
                         nome_shell);

// Resizes the terminal twice (each TIOCSWINSZ sends SIGWINCH to the program,
// the foreground process) and sends one more SIGWINCH, then waits until the
// program has taken them all and sleeps again in its read.
testing::AssertionResult redimensiona(TerminalTeste &t) {
  struct winsize grande = {30, 100, 0, 0}, normal = {25, 80, 0, 0};
  if (ioctl(t.mestre(), TIOCSWINSZ, &grande) != 0 || ioctl(t.mestre(), TIOCSWINSZ, &normal) != 0)
    return testing::AssertionFailure() << "TIOCSWINSZ: " << errno;
  return sinaliza_e_espera_dormir(t, SIGWINCH);
}

class Redimensiona : public testing::TestWithParam<Param> {};

TEST_P(Redimensiona, NaoMudaNada) {
  const auto &[p, quando] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));

  if (quando == NO_PROMPT) {
    ASSERT_TRUE(espera_prompt(t, p));
    t.envia("a&");  // half a sentence
    Tela antes = tela_apos(p, "a&", {});
    ASSERT_TRUE(espera_tela(t, antes, Modo::linha));
    ASSERT_TRUE(redimensiona(t));
    EXPECT_EQ(descreve_tela(t.tela()), descreve_tela(antes));
    EXPECT_TRUE(esperas::no_modo(t, Modo::linha));
    // The rest of the sentence: it is judged whole.
    t.envia("b\n");
    EXPECT_TRUE(espera_tela_com_cursor(
        t, tela_apos(p, "a&b", abaixo_aceita(p, p.desenho_a ? "AB" : "ab")), Modo::tecla));
    return;
  }

  ASSERT_TRUE(vai_a_espera_tecla(t, p));
  Tela antes = t.tela();
  ASSERT_TRUE(redimensiona(t));
  // Still waiting for its key: same screen, same mode.
  EXPECT_EQ(descreve_tela(t.tela()), descreve_tela(antes));
  EXPECT_TRUE(esperas::no_modo(t, Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p));
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, Redimensiona,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA)),
                         nome_param);

// SIGCONT while the program runs: its handler does not restart the read, so
// the read is interrupted (twice here). The program stays in the same wait,
// with the same screen, and takes what comes next as usual.
class SinalQueInterrompe : public testing::TestWithParam<Param> {};

TEST_P(SinalQueInterrompe, NaoTerminaNemPerturbaAEspera) {
  const auto &[p, quando] = GetParam();
  const Modo modo = quando == NO_PROMPT ? Modo::linha : Modo::tecla;
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  if (quando == NO_PROMPT)
    ASSERT_TRUE(espera_prompt(t, p));
  else
    ASSERT_TRUE(vai_a_espera_tecla(t, p));
  const Tela antes = t.tela();
  const Cursor cursor = {t.cursor_coluna(), t.cursor_linha()};

  for (int vez = 1; vez <= 2; vez++) {
    SCOPED_TRACE("SIGCONT " + std::to_string(vez));
    ASSERT_TRUE(sinaliza_e_espera_dormir(t, SIGCONT));
    ASSERT_TRUE(espera_tela(t, antes, modo, cursor));
  }

  if (quando == NA_TECLA) {
    t.envia("x");
    ASSERT_TRUE(espera_prompt(t, p));
  }
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SinalQueInterrompe,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA)),
                         nome_param);

}  // namespace
