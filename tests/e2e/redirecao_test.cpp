// Scripted use with one side on the terminal, in an 80x25 pseudo-terminal read
// through libvterm:
//  - input from a pipe or a file, screen on the terminal: the program shows each
//    line it reads where the terminal's echo would have put it, the key wait
//    passes at once, and the terminal's settings are never touched;
//  - keyboard on the terminal, output to a file: the terminal echoes what is
//    typed, the key wait takes one key, and the file gets the plain transcript
//    with the typed lines at the places where the screen had them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/tela_virtual.h"
#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

constexpr int kPrazo = 10000;  // ms; generous, the tests run side by side

using telas::kInvalidaB;
using telas::legenda_a;
using telas::legenda_b;
using telas::Tela;

const std::string kPrompt = telas::sem_brancos_finais(telas::kPromptA);  // as a row shows it

Tela junta(Tela a, const Tela &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows of design A's answer to A&B, from the acceptance row down (line builds).
Tela resposta_ab_linha() {
  return {" Sentenca valida", "", " Fatores", "-------", "", "AB", "",
          " Numero de possibilidades sao  4", "", "Tabela da Verdade", "AB",
          "VV", "VF", "FV", "FF"};
}

// The same for verum4, whose count line has six decimals.
Tela resposta_ab_palavra() {
  return {" Sentenca valida", "", " Fatores", "-------", "", "AB", "",
          " Numero de possibilidades 4.000000", "", "Tabela da Verdade", "AB",
          "VV", "VF", "FV", "FF"};
}

// verumb's counts screen for a&b, and its table screen.
Tela contagens_ab() {
  return junta(legenda_b(), {"a&b", "Sentenca Valida", "", "A Quantidade de fatores distintos é:  2",
                             "", "O numero de possibilidades é  4"});
}
Tela tabela_ab() { return {"TABELA VERDADE", "", " A B", "", " V V", " V F", " F V", " F F"}; }

std::string texto(const Tela &linhas) {
  std::string s;
  for (const std::string &l : linhas) s += l + "\n";
  return s;
}

// Whether the terminal, drawing `bruto` from a blank screen, showed `esperada` at
// some moment. A screen is complete just before a control sequence begins (the
// clear that takes it away is one) and at the end, so those are the moments looked at.
bool mostrou(const std::string &bruto, const Tela &esperada) {
  TelaVirtual tela;
  bool visto = false;
  size_t feito = 0;
  while (!visto && feito < bruto.size()) {
    size_t esc = bruto.find('\x1b', feito + 1);
    if (esc == std::string::npos) esc = bruto.size();
    tela.escreve(bruto.data() + feito, esc - feito);
    feito = esc;
    visto = tela.tela() == esperada;
  }
  return visto;
}

// The settings every new pseudo-terminal starts with, so those of the program's
// terminal before the program ran.
struct termios modo_inicial() {
  struct termios t = {};
  int mestre, escravo;
  if (openpty(&mestre, &escravo, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(escravo, &t);
    close(escravo);
    close(mestre);
  }
  return t;
}

testing::AssertionResult modo_intacto(const TerminalTeste &t, const struct termios &antes) {
  struct termios agora;
  if (!t.modo(&agora)) return testing::AssertionFailure() << "tcgetattr on the master failed";
  if (agora.c_lflag != antes.c_lflag || agora.c_iflag != antes.c_iflag ||
      agora.c_oflag != antes.c_oflag || agora.c_cc[VMIN] != antes.c_cc[VMIN] ||
      agora.c_cc[VTIME] != antes.c_cc[VTIME])
    return testing::AssertionFailure() << std::hex << "c_lflag " << antes.c_lflag << " -> " << agora.c_lflag
                                       << ", c_iflag " << antes.c_iflag << " -> " << agora.c_iflag
                                       << ", c_oflag " << antes.c_oflag << " -> " << agora.c_oflag;
  return testing::AssertionSuccess();
}

testing::AssertionResult terminou_com_zero(TerminalTeste &t) {
  int status = 0;
  if (!t.espera_fim(&status, kPrazo)) return testing::AssertionFailure() << "still running\n" << t.tela_texto();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return testing::AssertionFailure() << "wait status " << status;
  return testing::AssertionSuccess();
}

class Redirecao : public testing::Test {
 protected:
  void SetUp() override {
    char modelo[] = "/tmp/verum-redirecao-XXXXXX";
    ASSERT_NE(mkdtemp(modelo), nullptr);
    dir_ = modelo;
  }
  void TearDown() override {
    for (const std::string &f : criados_) unlink(f.c_str());
    if (!dir_.empty()) rmdir(dir_.c_str());
  }
  std::string caminho(const std::string &nome) {
    criados_.push_back(dir_ + "/" + nome);
    return criados_.back();
  }
  std::string arquivo(const std::string &nome, const std::string &conteudo) {
    std::string c = caminho(nome);
    std::ofstream(c, std::ios::binary) << conteudo;
    return c;
  }
  static std::string le(const std::string &c) {
    std::ifstream f(c, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  std::string dir_;
  std::vector<std::string> criados_;
};

// ---- input from a pipe or a file, screen on the terminal

TEST_F(Redirecao, LinhasDeUmPipeNaTelaDoTerminal_verum4l) {
  std::string fifo = caminho("entrada");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Held open for writing (and reading, so that neither open waits for the other).
  int escrita = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(escrita, 0);
  const struct termios antes = modo_inicial();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, fifo));

  ASSERT_EQ(write(escrita, "A&B\n", 4), 4);
  // The line is shown after the prompt, its line break moves to the next row, and
  // the answer follows as on a keyboard session.
  const Tela resposta = tela_esperada(
      junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab_linha()));
  // The key wait passes at once; the next pass waits for a line at the prompt.
  const Tela proxima = tela_esperada(junta(legenda_a(), {kPrompt}));
  ASSERT_TRUE(t.espera([&] { return t.tela() == proxima && mostrou(t.bruto(), resposta); }, kPrazo))
      << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 43);
  EXPECT_EQ(t.cursor_linha(), 7);
  EXPECT_TRUE(modo_intacto(t, antes)) << "after a key wait";

  ASSERT_EQ(write(escrita, "fim\n", 4), 4);
  close(escrita);
  ASSERT_TRUE(terminou_com_zero(t));
  // The exit word stands after the prompt, and the program left the screen as it was.
  EXPECT_EQ(t.tela(), tela_esperada(junta(legenda_a(), {kPrompt + " fim"}))) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 8);
  EXPECT_TRUE(modo_intacto(t, antes)) << "after the end";
}

// A word read shows a line only when it needs a new one: the word left on the line
// is taken without anything shown, so its answer follows the prompt.
TEST_F(Redirecao, PalavrasDeUmaLinhaDoArquivo_verum4) {
  const std::string entrada = arquivo("entrada", "A&B C\nfim\n");
  const struct termios antes = modo_inicial();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4")}, entrada));
  ASSERT_TRUE(terminou_com_zero(t));

  EXPECT_TRUE(mostrou(t.bruto(), tela_esperada(junta({kPrompt + " A&B C", ""}, resposta_ab_palavra()))))
      << t.tela_texto();
  EXPECT_TRUE(mostrou(t.bruto(), tela_esperada({kPrompt, " Sentenca valida", "", " Fatores", "-------", "",
                                                "C", "", " Numero de possibilidades 2.000000", "",
                                                "Tabela da Verdade", "C", "V", "F"})));
  EXPECT_EQ(t.tela(), tela_esperada({kPrompt + " fim"})) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 2);
  EXPECT_TRUE(modo_intacto(t, antes));
}

TEST_F(Redirecao, LinhasDeUmArquivoNaTelaDoTerminal_verumb) {
  const std::string entrada = arquivo("entrada", "a&b\nfim\n");
  const struct termios antes = modo_inicial();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb")}, entrada));
  ASSERT_TRUE(terminou_com_zero(t));

  // The sentence on row 11 under the prompt, then the counts; after the key wait
  // that passed at once, the table on a cleared screen.
  EXPECT_TRUE(mostrou(t.bruto(), tela_esperada(contagens_ab()))) << t.tela_texto();
  EXPECT_TRUE(mostrou(t.bruto(), tela_esperada(tabela_ab())));
  // The exit word on row 11, its verdict on row 12, and the program ended there.
  EXPECT_EQ(t.tela(), tela_esperada(junta(legenda_b(), {"fim", kInvalidaB}))) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 43);
  EXPECT_EQ(t.cursor_linha(), 12);
  EXPECT_TRUE(modo_intacto(t, antes));
}

// ---- keyboard on the terminal, output to a file

TEST_F(Redirecao, TecladoComSaidaEmArquivo_verum4l) {
  const std::string saida = caminho("saida");
  const struct termios antes = modo_inicial();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, "", saida));

  t.envia("A&B\n");
  ASSERT_TRUE(t.espera_modo(false, kPrazo)) << "no key wait after the answer";
  t.envia("\x1b[A");  // an arrow key: one key, nothing left for the next line read
  ASSERT_TRUE(t.espera_modo(true, kPrazo)) << "no line read after the key";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));

  // Only the terminal's echo of the typed lines reached the terminal.
  EXPECT_EQ(t.tela(), tela_esperada({"A&B", "fim"})) << t.tela_texto();
  EXPECT_TRUE(modo_intacto(t, antes));
  const std::string esperado = texto(junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab_linha())) +
                               "\f\n" + texto(junta(legenda_a(), {kPrompt + " fim"}));
  EXPECT_EQ(le(saida), esperado);
}

TEST_F(Redirecao, TecladoComSaidaEmArquivo_verumb) {
  const std::string saida = caminho("saida");
  const struct termios antes = modo_inicial();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb")}, "", saida));

  t.envia("a&b\n");
  ASSERT_TRUE(t.espera_modo(false, kPrazo)) << "no key wait after the counts";
  t.envia("x");
  // The counts screen goes to the file when the table's screen clears it, before
  // the key wait after the table begins.
  ASSERT_TRUE(t.espera([&] { return le(saida).find('\f') != std::string::npos; }, kPrazo))
      << "the counts screen never reached the file";
  ASSERT_TRUE(t.espera_modo(false, kPrazo)) << "no key wait after the table";
  t.envia("y");
  ASSERT_TRUE(t.espera_modo(true, kPrazo)) << "no line read after the table";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));

  EXPECT_EQ(t.tela(), tela_esperada({"a&b", "fim"})) << t.tela_texto();
  EXPECT_TRUE(modo_intacto(t, antes));
  const std::string esperado = texto(contagens_ab()) + "\f\n" + texto(tabela_ab()) + "\f\n" +
                               texto(junta(legenda_b(), {"fim", kInvalidaB}));
  EXPECT_EQ(le(saida), esperado);
}

}  // namespace
