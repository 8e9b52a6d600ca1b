// Output that never fails silently and never loses what was computed: an
// output that would block is waited for, a fatal signal first writes the
// screen not yet written to a file, a read error is said and ends with status
// 1; and a transcript breaks its rows where a terminal would, wide characters
// included.
#include <fcntl.h>
#include <limits.h>
#include <sys/ioctl.h>

#include <string>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

void saida_nao_bloqueante() { fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK); }

// Standard output a pipe set non-blocking, read only once it is full: the
// program waits for room each time, and the transcript is whole.
TEST(SaidaCheia, NaoBloqueanteEsperaERecomeca) {
  const std::string entrada = tabelas_de(kVerum4l, 30);
  const std::string esperado = transcrito_de(kVerum4l, entrada);
  ASSERT_GT(esperado.size(), 4u * 65536) << "the answers must fill the pipe several times";
  Arquivo in;
  { std::ofstream(in.nome, std::ios::binary) << entrada; }
  Cano cano;
  TerminalTeste t;
  t.antes_do_exec(saida_nao_bloqueante);
  ASSERT_TRUE(t.inicia({programa("verum4l")}, in.nome, cano.nome_escrita()));
  cano.fecha_escrita();
  int tamanho = fcntl(cano.le, F_GETPIPE_SZ);
  ASSERT_GT(tamanho, 0);
  // Wait until the pipe is full (a write of up to PIPE_BUF bytes is all or
  // nothing, so that much room may stay free) and the program waits for room.
  ASSERT_TRUE(t.espera(
      [&] {
        int n = 0;
        return ioctl(cano.le, FIONREAD, &n) == 0 && n > tamanho - PIPE_BUF &&
               estado_de(t.pid()) == 'S';
      },
      kPrazo));
  std::string lido;
  char buf[65536];
  for (;;) {
    ssize_t n = read(cano.le, buf, sizeof buf);
    if (n > 0) lido.append(buf, (size_t)n);
    if (n == 0) break;
    if (n < 0 && errno != EINTR) break;
  }
  EXPECT_TRUE(esperas::termina(t, Fim::status(0), nullptr));
  EXPECT_EQ(lido.size(), esperado.size());
  EXPECT_TRUE(lido == esperado) << "the transcript differs";
}

struct Fatal {
  const char *nome;
  std::string teclas;  // typed at the key wait, or
  int sinal;           // sent
  int termina_por;
};

const Fatal kFatais[] = {
    {"CtrlC", "\x03", 0, SIGINT},
    {"CtrlBarra", "\x1c", 0, SIGQUIT},
    {"Sigterm", "", SIGTERM, SIGTERM},
    {"Sighup", "", SIGHUP, SIGHUP},
};

class SinalFatal : public testing::TestWithParam<Fatal> {};

// The keyboard on the terminal, the transcript to a file: the answer on the
// screen is not in the file until the screen is cleared, so a fatal signal at
// the key wait must write it before the program ends by that signal.
TEST_P(SinalFatal, EscreveATelaAindaNaoEscrita) {
  const Fatal &f = GetParam();
  Arquivo saida;
  TerminalTeste t;
  t.antes_do_exec(sem_core);
  ASSERT_TRUE(t.inicia({programa("verum4l")}, "", saida.nome));
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  t.envia("a&b\r");
  ASSERT_TRUE(espera_modo(t, Modo::tecla));
  if (f.sinal)
    ASSERT_EQ(kill(t.pid(), f.sinal), 0);
  else
    t.envia(f.teclas);
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::sinal(f.termina_por)));
  std::string esperado;
  for (const std::string &l : tela_apos(kVerum4l, "a&b", abaixo_aceita(kVerum4l, "AB")))
    esperado += sem_brancos_finais(l) + "\n";
  EXPECT_EQ(saida.conteudo(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Transcrito, SinalFatal, testing::ValuesIn(kFatais),
                         [](const testing::TestParamInfo<Fatal> &i) {
                           return std::string(i.param.nome);
                         });

void fecha_entrada() { close(0); }

// A read that fails is no end of input: one line on standard error with the
// program's name and the reason, on a row of its own, and status 1.
TEST(ErroDeLeitura, DiretorioComoEntrada) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, "."));
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::status(1)));
  Tela tela = tela_prompt(kVerum4l);
  tela.push_back("verum4l: erro ao ler a entrada: " + std::string(strerror(EISDIR)));
  EXPECT_TRUE(espera_tela(t, tela, Modo::qualquer, {1, 9}));
}

// Runs the program `alvo` with `opcoes` through a symbolic link named `nome`
// (in a folder of its own, removed once the program has ended), reading the
// directory "." as its input: the read fails, and the program ends with status 1.
testing::AssertionResult falha_pelo_atalho(TerminalTeste &t, const char *alvo,
                                           const std::string &nome,
                                           const std::vector<std::string> &opcoes) {
  char modelo[] = "/tmp/verum-nome-XXXXXX";
  if (mkdtemp(modelo) == nullptr) return testing::AssertionFailure() << "mkdtemp failed";
  const std::string atalho = std::string(modelo) + "/" + nome;
  if (symlink(programa(alvo).c_str(), atalho.c_str()) != 0) {
    rmdir(modelo);
    return testing::AssertionFailure() << "symlink failed";
  }
  std::vector<std::string> argv = {atalho};
  argv.insert(argv.end(), opcoes.begin(), opcoes.end());
  testing::AssertionResult r = testing::AssertionFailure() << "did not start";
  if (t.inicia(argv, ".")) r = esperas::termina(t, Fim::status(1), nullptr);
  unlink(atalho.c_str());
  rmdir(modelo);
  return r;
}

// The program's name in the message is shown in the safe form of typed text:
// an escape sequence in argv[0] does not reach the terminal.
TEST(ErroDeLeitura, NomeDoProgramaEmFormaSegura) {
  TerminalTeste t;
  EXPECT_TRUE(falha_pelo_atalho(t, "verum4l", "v\x1b[2J\x1b]0;X\a", {}));
  EXPECT_NE(t.bruto().find("v^[[2J^[]0;X^G: erro ao ler a entrada: "), std::string::npos)
      << t.tela_texto();
}

// With a format the program is a filter; its messages name it as the
// screen's do, by the name it was called by.
TEST(ErroDeLeitura, NoFiltroONomeComQueFoiChamado) {
  for (const char *nome : {"verum4l", "verumb"}) {
    SCOPED_TRACE(nome);
    TerminalTeste t;
    EXPECT_TRUE(falha_pelo_atalho(t, nome, "outro-nome", {"-f", "json"}));
    EXPECT_NE(t.bruto().find("outro-nome: erro ao ler a entrada: " + std::string(strerror(EISDIR))),
              std::string::npos)
        << t.tela_texto();
  }
}

TEST(ErroDeLeitura, EntradaFechada) {
  TerminalTeste t;
  t.antes_do_exec(fecha_entrada);
  ASSERT_TRUE(t.inicia({programa("verumb")}));
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::status(1)));
  EXPECT_TRUE(
      t.espera_texto("verumb: erro ao ler a entrada: " + std::string(strerror(EBADF)), kPrazo))
      << t.tela_texto();
}

// Wide characters take two cells: the transcript breaks the typed row where a
// terminal does (19 of them fit after the 42 columns of the prompt).
TEST(CaracteresLargos, TranscritoQuebraComoOTerminal) {
  std::string han;
  for (int k = 0; k < 20; k++) han += "\xe4\xb8\xad";
  const std::string transcrito = transcrito_de(kVerum4l, han + "\nfim\n");
  std::string dezenove;
  for (int k = 0; k < 19; k++) dezenove += "\xe4\xb8\xad";
  EXPECT_NE(transcrito.find(kPromptA + dezenove + "\n\xe4\xb8\xad\n"), std::string::npos)
      << transcrito;
}

}  // namespace
