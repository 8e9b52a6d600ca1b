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

enum Quando { NO_PROMPT, NA_TECLA, NO_MEIO_DA_LINHA, COM_CARACTERES_LARGOS };

const char *nome_quando(Quando q) {
  switch (q) {
    case NO_PROMPT: return "NoPrompt";
    case NA_TECLA: return "NaTecla";
    case NO_MEIO_DA_LINHA: return "NoMeioDaLinha";
    case COM_CARACTERES_LARGOS: return "ComCaracteresLargos";
  }
  return "";
}

// Two characters two cells wide and one of one: a repaint that took them for
// one cell each would put the cursor and what follows in the wrong place.
const std::string kLargos =
    "\xe4\xb8\xad\xe6\x96\x87"
    "a";

using Param = std::tuple<Programa, Quando>;

std::string nome_param(const testing::TestParamInfo<Param> &i) {
  return std::get<0>(i.param).nome + "_" + nome_quando(std::get<1>(i.param));
}

// The row the cursor is on, as the shell's prompt "$ " leaves it.
bool shell_pronto(const TerminalTeste &t) { return t.linha(t.cursor_linha()) == "$"; }

// `prog` stopped, and the shell has seen it (it says so before its prompt): a
// `bg` or `fg` before that finds no stopped job.
testing::AssertionResult parado_no_shell(TerminalTeste &t, pid_t prog) {
  if (t.espera(
          [&] {
            return estado_de(prog) == 'T' && t.tela_texto().find("Stopped") != std::string::npos &&
                   shell_pronto(t);
          },
          kPrazo))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "not stopped; screen:\n" << t.tela_texto();
}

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
  return std::get<0>(i.param).nome + "_" + nome_quando(std::get<1>(i.param)) + "_" +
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
  if (quando == NO_MEIO_DA_LINHA) {
    t.envia("a&");  // half a sentence, which the suspensions must keep
    ASSERT_TRUE(espera_tela(t, tela_apos(p, "a&", {}), Modo::linha));
  }
  if (quando == COM_CARACTERES_LARGOS) {
    t.envia(kLargos);
    ASSERT_TRUE(espera_tela(t, tela_apos(p, kLargos, {}), Modo::linha,
                            {coluna_entrada(p) + 5, linha_entrada(p)}));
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

  if (quando == COM_CARACTERES_LARGOS) t.envia("\x15");  // the line taken back: the probe alone
  if (quando == NO_MEIO_DA_LINHA) {
    t.envia("b\r");  // the line is still there, whole
    EXPECT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
    return;
  }
  if (quando == NA_TECLA) {
    t.envia("x");  // one key ends the resumed key wait
    ASSERT_TRUE(espera_prompt(t, p));
  }
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, Suspensao,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA, NO_MEIO_DA_LINHA,
                                                          COM_CARACTERES_LARGOS),
                                          testing::ValuesIn(kShells)),
                         nome_shell);

// In the background (Ctrl-Z, then `bg`) the job stops at its next read, as any
// job reading the terminal does; bash's `kill %1` (which continues the job it
// signals) then ends it at once: it does not touch the terminal's settings from
// the background, which the shell owns. (dash's `kill` does not continue a
// stopped job, so there any stopped program stays stopped.)
class SegundoPlano : public Suspensao {};

TEST_P(SegundoPlano, KillEncerraOJobParado) {
  // Named references, not a structured binding: lambdas below capture them.
  const Programa &p = std::get<0>(GetParam());
  const Quando quando = std::get<1>(GetParam());
  t.envia(programa(p.nome) + "\n");
  ASSERT_TRUE(espera_prompt(t, p));
  ASSERT_TRUE(t.espera([&] { return (prog = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo));
  if (quando == NA_TECLA) {
    ASSERT_TRUE(vai_a_espera_tecla(t, p));
  }
  t.envia("\x1a");
  ASSERT_TRUE(parado_no_shell(t, prog));
  t.envia("bg\n");
  // Stopped again at its read, and bash has reaped that stop: before it has,
  // its `kill` sends no SIGCONT (the job is running, as far as it knows), and
  // the signal would wait in a stopped job for ever. `jobs` tells.
  bool visto = false;
  for (int k = 0; k < kPrazo / 200 && !visto; k++) {
    t.envia("jobs\n");
    visto = t.espera(
        [&] {
          const std::string tela = t.tela_texto();
          size_t ultimo = tela.rfind("$ jobs");
          return estado_de(prog) == 'T' && shell_pronto(t) && ultimo != std::string::npos &&
                 tela.find("Stopped", ultimo) != std::string::npos;
        },
        200);
  }
  ASSERT_TRUE(visto) << "the background job did not stop at its read; screen:\n" << t.tela_texto();
  t.envia("kill %1\n");
  ASSERT_TRUE(t.espera([&] { return estado_de(prog) == '?' || estado_de(prog) == 'Z'; }, kPrazo))
      << "the job was not ended (state " << estado_de(prog) << "); screen:\n"
      << t.tela_texto();
  // The shell still answers.
  t.envia("echo pronto-$((6*7))\n");
  EXPECT_TRUE(
      t.espera([&] { return t.tela_texto().find("pronto-42") != std::string::npos; }, kPrazo))
      << t.tela_texto();
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SegundoPlano,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(NO_PROMPT, NA_TECLA),
                                          testing::Values(kShells[0])),
                         nome_shell);

// Started without a job-control shell above it (a terminal emulator's own
// child, `tmux new-session`, `setsid`, as here: the harness's session leader),
// its process group is orphaned: a stop from the terminal would be thrown
// away, so Ctrl-Z is left alone and the program stays in the wait it was in.
class GrupoOrfao : public testing::TestWithParam<Programa> {};

TEST_P(GrupoOrfao, CtrlZNaoMudaAEspera) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(vai_a_espera_tecla(t, p));
  // A key right after it is still the one key of the wait (no line mode to
  // echo it and wait for Enter).
  t.envia("\x1a");
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p)) << "(after Ctrl-Z and a key)";
  // At the prompt too: the line goes on being typed.
  t.envia(sonda(p).substr(0, 1));
  t.envia("\x1a");
  t.envia(sonda(p).substr(1) + "\r");
  EXPECT_TRUE(espera_tela_com_cursor(t, tela_apos(p, sonda(p), abaixo_da_sonda(p)), Modo::tecla));
  EXPECT_NE(estado_de(t.pid()), 'T');
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, GrupoOrfao, testing::ValuesIn(desenhos()), nome_do_programa);

// Started in the background (`prog &`), a program draws nothing and changes
// no terminal setting: it stops (as a read of the terminal would stop it)
// before any of that, and once brought to the foreground it draws its first
// screen and goes on as usual.
class NoFundo : public Suspensao {};

TEST_P(NoFundo, NaoDesenhaAteOPrimeiroPlano) {
  const Programa &p = std::get<0>(GetParam());
  t.bombeia(0);
  const size_t inicio = t.bruto().size();
  struct termios antes;
  ASSERT_TRUE(t.modo(&antes));
  t.envia(programa(p.nome) + " &\n");
  ASSERT_TRUE(t.espera([&] { return (prog = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo));
  ASSERT_TRUE(t.espera([&] { return estado_de(prog) == 'T' && shell_pronto(t); }, kPrazo))
      << "the background job did not stop; screen:\n"
      << t.tela_texto();
  // Nothing of the program's reached the terminal: no clear, no text, no mode.
  const std::string depois = t.bruto().substr(inicio);
  EXPECT_EQ(depois.find("\x1b[2J"), std::string::npos) << "the screen was cleared";
  EXPECT_EQ(depois.find("\x1b[?2004h\x1b[H"), std::string::npos);
  EXPECT_EQ(t.tela_texto().find(p.desenho_a ? "Informe" : "Legenda"), std::string::npos)
      << t.tela_texto();
  struct termios agora;
  ASSERT_TRUE(t.modo(&agora));
  EXPECT_TRUE(esperas::mesmo_modo(antes, agora)) << "(while in the background)";

  t.envia("fg\n");
  ASSERT_TRUE(espera_prompt(t, p)) << "(the first screen, once in the foreground)";
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, NoFundo,
                         testing::Combine(testing::ValuesIn(desenhos()), testing::Values(NO_PROMPT),
                                          testing::Values(kShells[0])),
                         nome_shell);

// Ctrl-Z while the terminal has not yet shown a long table the program wrote
// (it waits for its key, the table still unread in the terminal's queue): the
// table is not thrown away with the stop, and after `fg` every combination has
// reached the terminal, in order (its scrollback has them all), before the
// screen is drawn again.
class TabelaNaoLida : public Suspensao {};

TEST_P(TabelaNaoLida, CtrlZNaoPerdeLinhas) {
  const Programa &p = std::get<0>(GetParam());
  t.envia(programa(p.nome) + "\n");
  ASSERT_TRUE(espera_prompt(t, p));
  ASSERT_TRUE(t.espera([&] { return (prog = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo));
  t.bombeia(0);
  const size_t inicio = t.bruto().size();
  t.envia("A&B&C&D&E&F&G&H&I&J\r");
  // The answer written, not read: the program reaches its key wait.
  ASSERT_TRUE(espera_sem_ler([&] { return esperas::no_modo(t, Modo::tecla); }))
      << "no key wait after the table";
  t.envia("\x1a");
  ASSERT_TRUE(parado_no_shell(t, prog));
  t.envia("fg\n");
  ASSERT_TRUE(t.espera([&] { return esperas::no_modo(t, Modo::tecla); }, kPrazo));
  ASSERT_TRUE(t.espera_texto("FFFFFFFFFF"));
  const std::string escrito = t.bruto().substr(inicio);
  size_t onde = 0;
  for (int r = 0; r < 1024; r++) {
    std::string linha;
    for (int b = 9; b >= 0; b--) linha += (r >> b) & 1 ? 'F' : 'V';
    size_t achado = escrito.find(linha, onde);
    ASSERT_NE(achado, std::string::npos)
        << "combination " << r + 1 << " (" << linha << ") never reached the terminal";
    onde = achado + linha.size();
  }
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p));
}

INSTANTIATE_TEST_SUITE_P(DesenhoA, TabelaNaoLida,
                         testing::Combine(testing::Values(kVerum4l), testing::Values(NO_PROMPT),
                                          testing::Values(kShells[0])),
                         nome_shell);

// Started in a session of its own (`setsid`, as here: a child of the
// terminal's session leader that calls setsid before the exec), the program's
// terminal is not its controlling terminal: there is no job control, and it
// works there as on any other terminal (modes set and given back, the editor,
// the key wait), using no CPU while it waits.

void em_outra_sessao() {
  pid_t filho = fork();
  if (filho < 0) _exit(126);
  if (filho == 0) {
    setsid();
    return;  // the exec of the program follows
  }
  int status = 0;
  while (waitpid(filho, &status, 0) < 0 && errno == EINTR) {
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

class SemTerminalDeControle : public testing::TestWithParam<Programa> {};

TEST_P(SemTerminalDeControle, FuncionaSemControleDeJobs) {
  const Programa &p = GetParam();
  TerminalTeste t;
  t.antes_do_exec(em_outra_sessao);
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  pid_t prog = 0;
  ASSERT_TRUE(t.espera([&] { return (prog = filho_rodando(t.pid(), p.nome)) > 0; }, kPrazo));
  ASSERT_TRUE(espera_prompt(t, p));
  Processo antes;
  ASSERT_TRUE(le_processo(prog, &antes));
  t.envia("a&");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a&", {}), Modo::linha));
  t.envia("b\r");
  ASSERT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
  Processo depois;
  ASSERT_TRUE(le_processo(prog, &depois));
  EXPECT_LT(depois.tiques - antes.tiques, 50) << "CPU time spent while waiting";
  t.envia("x");
  if (!p.desenho_a) {
    ASSERT_TRUE(espera_modo(t, Modo::tecla));  // the table, after the counts
    t.envia("x");
  }
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia("fim\r");
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
}

// Ctrl-C and Ctrl-\ at the key wait end the program by their signal there too:
// the terminal's own signals would go to the group in front on it (the one
// that started the program), never to the program.
TEST_P(SemTerminalDeControle, TeclaDeSinalNaEsperaEncerra) {
  const Programa &p = GetParam();
  const struct {
    const char *tecla;
    int sinal;
  } casos[] = {{"\x03", SIGINT}, {"\x1c", SIGQUIT}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.sinal);
    TerminalTeste t;
    t.antes_do_exec(em_outra_sessao);
    ASSERT_TRUE(t.inicia({programa(p.nome)}));
    ASSERT_TRUE(espera_prompt(t, p));
    t.envia("a&b\r");
    ASSERT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
    ASSERT_TRUE(espera_modo(t, Modo::tecla));
    t.envia(c.tecla);
    // The parent reports the program's signal as a shell does, 128 + its number.
    EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::status(128 + c.sinal)));
    EXPECT_TRUE(t.colagem_desligada());
  }
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SemTerminalDeControle, testing::ValuesIn(desenhos()),
                         nome_do_programa);

// Stopped and continued from outside (SIGSTOP, which cannot be caught, then
// SIGCONT) while a line is half typed: the screen and the mode are right after
// it, and the line is whole.
TEST_P(GrupoOrfao, ParadoEContinuadoDeFora) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("a&");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a&", {}), Modo::linha));
  ASSERT_EQ(kill(t.pid(), SIGSTOP), 0);
  ASSERT_TRUE(t.espera([&] { return estado_de(t.pid()) == 'T'; }, kPrazo));
  ASSERT_EQ(kill(t.pid(), SIGCONT), 0);
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a&", {}), Modo::linha));
  t.envia("b\r");
  EXPECT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
}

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
    EXPECT_TRUE(espera_aceita(t, p, "a&b", p.desenho_a ? "AB" : "ab"));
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
