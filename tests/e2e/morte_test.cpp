// The way out, whatever standard input and output are (a terminal, a regular
// file, a pipe), for both designs: a fatal signal ends the program within a
// moment, also with input that is always ready, with a key typed after Ctrl-C
// in the same read, and with a terminal that does not read; what was started
// is not cut mid-line nor spliced; bracketed paste is turned off and the
// terminal given back. And the ways in that must not spin or draw: a terminal
// that is not the controlling one, a start in the background.
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

enum Destino { TERMINAL, ARQUIVO, CANO };

const char *nome_destino(Destino d) {
  return d == TERMINAL ? "Terminal" : d == ARQUIVO ? "Arquivo" : "Cano";
}

// Standard output for `d`: the terminal itself, a file, or a pipe's writing
// end (the test holds the reading end).
struct Saida {
  Destino destino;
  Arquivo arquivo;
  Cano cano;
  explicit Saida(Destino d) : destino(d) {}
  std::string nome() const {
    return destino == ARQUIVO ? arquivo.nome : destino == CANO ? cano.nome_escrita() : "";
  }
  // After the start: the child holds its own copy of the writing end.
  void iniciado() { cano.fecha_escrita(); }
  // Everything the pipe holds now, without waiting.
  std::string esvazia_cano() {
    std::string lido;
    char buf[65536];
    for (;;) {
      int n = 0;
      if (ioctl(cano.le, FIONREAD, &n) != 0 || n <= 0) break;
      ssize_t r = read(cano.le, buf, sizeof buf);
      if (r <= 0) break;
      lido.append(buf, (size_t)r);
    }
    return lido;
  }
};

// True when process `pid` sleeps inside write(2): its output does not take
// what it writes.
bool bloqueado_escrevendo(pid_t pid) {
  std::string s = le_do_processo(pid, "syscall");
  return !s.empty() && std::strtol(s.c_str(), nullptr, 10) == SYS_write && estado_de(pid) == 'S';
}

// The terminal's output held and let go again, as Ctrl-S and Ctrl-Q do: the
// program's writes to it wait meanwhile.
struct SaidaDoTerminal {
  int fd = -1;
  explicit SaidaDoTerminal(const TerminalTeste &t) {
    const char *nome = ptsname(t.mestre());
    if (nome) fd = open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) ADD_FAILURE() << "cannot open the terminal's slave side";
  }
  ~SaidaDoTerminal() {
    if (fd >= 0) {
      tcflow(fd, TCOON);
      close(fd);
    }
  }
  void para() { tcflow(fd, TCOOFF); }
  void solta() { tcflow(fd, TCOON); }
};

using ParamDestino = std::tuple<Programa, Destino>;

std::string nome_param_destino(const testing::TestParamInfo<ParamDestino> &i) {
  return std::get<0>(i.param).nome + "_" + nome_destino(std::get<1>(i.param));
}

// A program of each design whose standard output is `d`, in the test terminal.
class ComSaida : public testing::TestWithParam<ParamDestino> {
 protected:
  const Programa &p = std::get<0>(GetParam());
  const Destino d = std::get<1>(GetParam());
  Saida s{d};
  TerminalTeste t;
  // Starts it with standard input `entrada` (the terminal when empty).
  bool inicia(const std::string &entrada) {
    if (!t.inicia({programa(p.nome)}, entrada, s.nome())) return false;
    s.iniciado();
    return true;
  }
};

// ---- input that is always ready

// Input that never ends and never waits (a line that never ends, shown as it
// comes): SIGTERM ends the program by SIGTERM within a moment whatever the
// output is, also a file, whose writes never wait either.
class EntradaSemprePronta : public ComSaida {};

TEST_P(EntradaSemprePronta, SigtermEncerra) {
  ASSERT_TRUE(inicia("/dev/zero"));
  // Until it has written a good deal.
  ASSERT_TRUE(t.espera(
      [&] {
        if (d == TERMINAL) return t.bruto().size() > 65536;
        if (d == ARQUIVO) return s.arquivo.conteudo().size() > 65536;
        return bloqueado_escrevendo(t.pid());
      },
      kPrazo));
  ASSERT_EQ(kill(t.pid(), SIGTERM), 0);
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::sinal(SIGTERM)));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, EntradaSemprePronta,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(TERMINAL, ARQUIVO, CANO)),
                         nome_param_destino);

// ---- a signal key with more keys behind it, in one read

struct TeclasDeSinal {
  const char *nome;
  std::string antes, depois;  // around the sentence (design A's, or B's)
  int sinal;
};

const TeclasDeSinal kTeclasDeSinal[] = {
    {"CtrlCCtrlD", "\x03\x04", "", SIGINT},
    {"CtrlCFim",
     "\x03"
     "fim\r",
     "", SIGINT},
    {"CtrlCSentenca", "\x03", "\r", SIGINT},
    {"CtrlBarraCtrlD", "\x1c\x04", "", SIGQUIT},
};

void PrintTo(const TeclasDeSinal &k, std::ostream *os) { *os << k.nome; }

using ParamTeclas = std::tuple<Programa, Destino, TeclasDeSinal>;

std::string nome_param_teclas(const testing::TestParamInfo<ParamTeclas> &i) {
  return std::get<0>(i.param).nome + "_" + nome_destino(std::get<1>(i.param)) + "_" +
         std::get<2>(i.param).nome;
}

class TeclaDeSinal : public testing::TestWithParam<ParamTeclas> {};

// The signal key ends the line's processing at once: the program dies by its
// signal before anything typed after it is handled (no answer is shown), and
// the terminal is given back as it was found (here with echo off, which the
// program's line mode also has, so that a missing restore shows).
TEST_P(TeclaDeSinal, TerminaAntesDoQueVemDepois) {
  const Programa &p = std::get<0>(GetParam());
  const Destino d = std::get<1>(GetParam());
  const TeclasDeSinal &k = std::get<2>(GetParam());
  Saida s(d);
  TerminalTeste t;
  ASSERT_TRUE(t.inicia(
      {"/bin/sh", "-c", "ulimit -c 0; stty -echo && exec \"$0\"", programa(p.nome)}, "", s.nome()));
  s.iniciado();
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  const std::string sentenca = "a&b";  // accepted by both designs
  t.envia(k.antes + (k.depois.empty() ? "" : sentenca + k.depois));
  struct termios achado = esperas::modo_de_pty_novo();
  achado.c_lflag &= ~(tcflag_t)ECHO;
  EXPECT_TRUE(esperas::termina(t, Fim::sinal(k.sinal), &achado));
  std::string escrito = d == TERMINAL  ? t.bruto()
                        : d == ARQUIVO ? s.arquivo.conteudo()
                                       : s.esvazia_cano();
  EXPECT_EQ(escrito.find("possibilidades"), std::string::npos)
      << "a sentence typed after the signal key was answered";
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, TeclaDeSinal,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(TERMINAL, ARQUIVO, CANO),
                                          testing::ValuesIn(kTeclasDeSinal)),
                         nome_param_teclas);

// ---- a terminal that does not read

// The terminal holds its output (as after Ctrl-S) while the program writes to
// it: the screen on the terminal, or the echo of the line when the output goes
// to a file or a pipe. SIGTERM ends it all the same; bracketed paste is turned
// off when the terminal reads again a moment later (it is sent first, with a
// short wait), and the terminal is given back.
class TerminalQueNaoLe : public ComSaida {};

TEST_P(TerminalQueNaoLe, SigtermEncerraEDesligaAColagem) {
  t.antes_do_exec(sem_core);
  ASSERT_TRUE(inicia(""));
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  SaidaDoTerminal saida(t);
  saida.para();
  // Keys whose echo the terminal does not take (a whole line, so that a
  // transcript's writes follow too).
  t.envia(std::string(200, 'a'));
  ASSERT_TRUE(espera_sem_ler([&] { return bloqueado_escrevendo(t.pid()); }))
      << "the program does not wait on its write (state " << estado_de(t.pid()) << ")";
  ASSERT_EQ(kill(t.pid(), SIGTERM), 0);
  ASSERT_TRUE(espera_sem_ler([&] { return !pendente(t.pid(), SIGTERM); }))
      << "SIGTERM is not taken while the terminal does not read";
  saida.solta();
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::sinal(SIGTERM)));
  EXPECT_TRUE(t.colagem_desligada());
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, TerminalQueNaoLe,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(TERMINAL, ARQUIVO, CANO)),
                         nome_param_destino);

// The terminal takes nothing for longer than the way out waits (a connection
// that stalls) while tables fill what it holds: bracketed paste is still
// turned off once it reads again. What it never took of the tables is let go
// for that; nothing else would ever reach it before the sequence.
TEST(TerminalQueNaoLeMais, DesligaAColagemQuandoVoltaALer) {
  const Programa &p = kVerum4l;
  TerminalTeste t;
  t.antes_do_exec(sem_core);
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  const std::string tabela = "A&B&C&D&E&F&G&H&I&J\r";
  // Tables, each after the key of the one before, until a write waits: the
  // table's own, or what the key lets out (how much the terminal holds at a
  // given moment depends on how soon the kernel moves it along).
  bool cheio = false;
  auto espera_cheio_ou = [&](Modo m) {
    return espera_sem_ler(
        [&] { return (cheio = bloqueado_escrevendo(t.pid())) || esperas::no_modo(t, m); });
  };
  for (int k = 0; k < 8 && !cheio; k++) {
    t.envia(tabela);
    ASSERT_TRUE(espera_cheio_ou(Modo::tecla)) << "table " << k << ": no key wait";
    if (cheio) break;
    t.envia("x");
    ASSERT_TRUE(espera_cheio_ou(Modo::linha)) << "table " << k << ": no line read after the key";
  }
  ASSERT_TRUE(cheio) << "the tables do not fill what the terminal holds";
  ASSERT_EQ(kill(t.pid(), SIGTERM), 0);
  // Ended (or in its last moments) before the terminal reads again.
  ASSERT_TRUE(espera_sem_ler([&] { return estado_de(t.pid()) == 'Z'; }))
      << "the way out does not end while the terminal does not read";
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::sinal(SIGTERM)));
  EXPECT_TRUE(t.colagem_desligada());
}

// ---- a signal during the last writes

// The exit word typed, the transcript's last screen goes to a pipe that is
// full (nobody reads it): SIGTERM comes while that last write waits. The way
// out still gives the terminal back (the end of the session is finished only
// once it has), and the program ends by SIGTERM.
class SinalNoFim : public testing::TestWithParam<Programa> {};

TEST_P(SinalNoFim, DevolveOTerminal) {
  const Programa &p = GetParam();
  Saida s(CANO);
  // The pipe full before the program writes anything.
  fcntl(s.cano.escreve, F_SETFL, fcntl(s.cano.escreve, F_GETFL) | O_NONBLOCK);
  const std::string enche(4096, 'x');
  while (write(s.cano.escreve, enche.data(), enche.size()) > 0) {
  }
  TerminalTeste t;
  t.antes_do_exec(sem_core);
  ASSERT_TRUE(
      t.inicia({"/bin/sh", "-c", "stty -echo && exec \"$0\"", programa(p.nome)}, "", s.nome()));
  s.iniciado();
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  t.envia("fim\r");
  ASSERT_TRUE(t.espera([&] { return bloqueado_escrevendo(t.pid()); }, kPrazo))
      << "the last screen does not wait on the full pipe";
  ASSERT_EQ(kill(t.pid(), SIGTERM), 0);
  struct termios achado = esperas::modo_de_pty_novo();
  achado.c_lflag &= ~(tcflag_t)ECHO;
  EXPECT_TRUE(esperas::termina(t, Fim::sinal(SIGTERM), &achado));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, SinalNoFim, testing::ValuesIn(desenhos()), nome_do_programa);

// ---- a transcript into a slow pipe

// Runs `p` on `entrada` into a pipe read slowly: `leituras` reads of a page,
// each once the program waits on its write; then SIGTERM, which comes inside
// a write, and everything is read. What was read must end on a whole line and
// hold only lines that `linhas` (the whole transcript's) has.
testing::AssertionResult morre_num_cano_lento(const Programa &p, const std::string &entrada,
                                              const std::set<std::string> &linhas, int leituras) {
  Arquivo in;
  { std::ofstream(in.nome, std::ios::binary) << entrada; }
  Saida s(CANO);
  TerminalTeste t;
  if (!t.inicia({programa(p.nome)}, in.nome, s.nome()))
    return testing::AssertionFailure() << "not started";
  s.iniciado();
  std::string lido;
  char buf[4096];
  for (int k = 0; k <= leituras; k++) {
    if (!t.espera([&] { return bloqueado_escrevendo(t.pid()); }, kPrazo))
      return testing::AssertionFailure() << "the program does not wait on its write";
    if (k == leituras) break;
    ssize_t n = read(s.cano.le, buf, sizeof buf);
    if (n <= 0) return testing::AssertionFailure() << "nothing to read";
    lido.append(buf, (size_t)n);
  }
  if (kill(t.pid(), SIGTERM) != 0) return testing::AssertionFailure() << "kill failed";
  for (;;) {
    ssize_t n = read(s.cano.le, buf, sizeof buf);
    if (n > 0) {
      lido.append(buf, (size_t)n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  testing::AssertionResult fim = esperas::termina(t, Fim::sinal(SIGTERM), nullptr);
  if (!fim) return fim;
  if (lido.empty() || lido.back() != '\n')
    return testing::AssertionFailure()
           << "the transcript ends mid-line, after " << lido.size() << " bytes";
  for (size_t i = 0, f; (f = lido.find('\n', i)) != std::string::npos; i = f + 1)
    if (!linhas.count(lido.substr(i, f - i)))
      return testing::AssertionFailure()
             << "a line no screen had, at byte " << i << ": \"" << lido.substr(i, f - i) << "\"";
  return testing::AssertionSuccess();
}

class CanoLento : public testing::TestWithParam<Programa> {};

// The reader takes the transcript slowly, so the program mostly waits inside
// a write; SIGTERM comes there, at a few different places. The transcript
// still ends on a whole line, and every line of it is a line the whole
// transcript has (nothing cut, nothing spliced): the rest of the write under
// way goes out first, then what is left.
TEST_P(CanoLento, SinalFatalTerminaEmLinhaInteira) {
  const Programa &p = GetParam();
  const std::string entrada = tabelas_de(p, 40);
  const std::string inteiro = transcrito_de(p, entrada);
  std::set<std::string> linhas;
  for (size_t i = 0, f; (f = inteiro.find('\n', i)) != std::string::npos; i = f + 1)
    linhas.insert(inteiro.substr(i, f - i));
  ASSERT_GT(linhas.size(), 100u);
  for (int leituras = 20; leituras < 50; leituras += 5)
    EXPECT_TRUE(morre_num_cano_lento(p, entrada, linhas, leituras))
        << "(SIGTERM after " << leituras << " reads)";
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, CanoLento, testing::ValuesIn(desenhos()), nome_do_programa);

}  // namespace
