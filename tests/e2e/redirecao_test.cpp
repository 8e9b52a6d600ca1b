// Scripted use with one side on the terminal, in an 80x25 pseudo-terminal read
// through libvterm:
//  - input from a pipe or a file, screen on the terminal: the program shows each
//    line it reads where the terminal's echo would have put it, each key wait
//    takes its key from the controlling terminal (and passes at once when there
//    is none), and the terminal's settings are given back at the end;
//  - keyboard on the terminal, output to a file: what is typed is shown on the
//    terminal as it is typed, the key wait takes one key, and the file gets the
//    plain transcript with the typed lines at the places where the screen had them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/esperas.h"
#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

using esperas::Fim;
using esperas::kPrazo;
using esperas::Modo;
using telas::kInvalidaB;
using telas::legenda_a;
using telas::legenda_b;
using telas::Tela;

const std::string kPrompt = telas::sem_brancos_finais(telas::kPromptA);  // as a row shows it

Tela junta(Tela a, const Tela &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows of design A's answer to A&B, from the acceptance row down: the line
// builds' count and title, or verum4's.
Tela resposta_ab(bool linhas) { return telas::aceite_a(linhas, "AB"); }

// verumb's counts screen for a&b, and its table screen.
Tela contagens_ab() { return junta(junta(legenda_b(), {"a&b"}), telas::contagens_b(2)); }
Tela tabela_ab() { return telas::pagina_b("AB", 0, 4); }

// Rows as a transcript has them: trailing blanks removed, each with its line end.
std::string texto(const Tela &linhas) {
  std::string s;
  for (const std::string &l : linhas) s += telas::sem_brancos_finais(l) + "\n";
  return s;
}

// Rows 1 to 25 as the screen shows them: trailing blanks removed, blank rows after.
std::vector<std::string> na_tela(const Tela &linhas) {
  std::vector<std::string> t;
  for (const std::string &l : linhas) t.push_back(telas::sem_brancos_finais(l));
  return tela_esperada(t);
}

// The terminal's settings as every new pseudo-terminal has them: the program
// gives them back when it ends.
testing::AssertionResult modo_intacto(const TerminalTeste &t) {
  struct termios agora;
  if (!t.modo(&agora)) return testing::AssertionFailure() << "tcgetattr on the master failed";
  return esperas::mesmo_modo(esperas::modo_de_pty_novo(), agora);
}

testing::AssertionResult terminou_com_zero(TerminalTeste &t) {
  return esperas::termina(t, Fim::status(0), nullptr);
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

// Each answer stays on the screen until a key is pressed on the terminal: the
// key waits take their keys from the controlling terminal, as `less` does.
TEST_F(Redirecao, LinhasDeUmPipeNaTelaDoTerminal_verum4l) {
  std::string fifo = caminho("entrada");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Held open for writing (and reading, so that neither open waits for the other).
  int escrita = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(escrita, 0);
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, fifo));

  ASSERT_EQ(write(escrita, "A&B\n", 4), 4);
  // The line is shown after the prompt, its line break moves to the next row, and
  // the answer follows as on a keyboard session, waiting for a key.
  const Tela resposta = junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab(true));
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, resposta, Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(esperas::espera_tela(t, junta(legenda_a(), {kPrompt}), Modo::tecla, {43, 7}))
      << "(the next prompt, waiting for a line from the pipe)";

  ASSERT_EQ(write(escrita, "fim\n", 4), 4);
  close(escrita);
  ASSERT_TRUE(terminou_com_zero(t));
  // The exit word stands after the prompt, and the program left the screen as it was.
  EXPECT_EQ(t.tela(), na_tela(junta(legenda_a(), {kPrompt + " fim"}))) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 8);
  EXPECT_TRUE(modo_intacto(t)) << "after the end";
}

// A word read shows a line only when it needs a new one: the word left on the line
// is taken without anything shown, so its answer follows the prompt.
TEST_F(Redirecao, PalavrasDeUmaLinhaDoArquivo_verum4) {
  const std::string entrada = arquivo("entrada", "A&B C\nfim\n");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4")}, entrada));
  ASSERT_TRUE(esperas::espera_tela_com_cursor(
      t, junta({kPrompt + " A&B C", ""}, resposta_ab(false)), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, junta({kPrompt}, telas::aceite_a(false, "C")),
                                              Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela({kPrompt + " fim"})) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 2);
  EXPECT_TRUE(modo_intacto(t));
}

TEST_F(Redirecao, LinhasDeUmArquivoNaTelaDoTerminal_verumb) {
  const std::string entrada = arquivo("entrada", "a&b\nfim\n");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb")}, entrada));
  // The sentence on row 11 under the prompt, then the counts; after a key the
  // table on a cleared screen; after another key the exit word and its verdict.
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, contagens_ab(), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(esperas::espera_tela(t, tabela_ab(), Modo::tecla, {5, 8}));
  t.envia("y");
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela(junta(legenda_b(), {"fim", kInvalidaB}))) << t.tela_texto();
  // The program ends its last row on the way out.
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 13);
  EXPECT_TRUE(modo_intacto(t));
}

// Sentences from a file, keys from the terminal: bracketed paste is on for
// that terminal, and a paste at a key wait is no key (the pasted text is
// dropped: the sentences come from the file), however it is cut between reads.
class ColagemNasTeclas : public Redirecao, public testing::WithParamInterface<bool> {};

TEST_P(ColagemNasTeclas, NaoRespondeAEspera) {
  const bool desenho_a = GetParam();
  const std::string nome = desenho_a ? "verum4l" : "verumb";
  // Three sentences the program rejects, each shown as it is read.
  const std::vector<std::string> sentencas = desenho_a ? std::vector<std::string>{"A&", "B&", "C&"}
                                                       : std::vector<std::string>{"A", "B", "C"};
  std::string conteudo;
  for (const std::string &f : sentencas) conteudo += f + "\n";
  const std::string entrada = arquivo("entrada", conteudo + "fim\n");
  auto resposta = [&](const std::string &f) {
    return desenho_a ? junta(legenda_a(), {kPrompt + " " + f, telas::mensagem_a(2)})
                     : junta(legenda_b(), {f, kInvalidaB});
  };
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(nome)}, entrada));
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, resposta(sentencas[0]), Modo::tecla));
  EXPECT_NE(t.bruto().find("\x1b[?2004h"), std::string::npos) << "bracketed paste is not on";
  // A paste, its end mark cut between two writes, then one real key.
  t.envia("\x1b[200~echo LEAKED\r\n");
  t.envia("fim\r\x1b[20");
  t.bombeia(20);
  t.envia("1~");
  t.envia("x");
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, resposta(sentencas[1]), Modo::tecla))
      << "(the paste answered a wait)";
  t.envia("x");
  ASSERT_TRUE(esperas::espera_tela_com_cursor(t, resposta(sentencas[2]), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_TRUE(modo_intacto(t));
  EXPECT_TRUE(t.colagem_desligada());
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, ColagemNasTeclas, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &i) {
                           return std::string(i.param ? "verum4l" : "verumb");
                         });

// Without a controlling terminal there is nobody to press a key: the waits
// return at once and the whole file is answered.
void sem_terminal_de_controle() {
  signal(SIGHUP, SIG_IGN);  // giving up the terminal hangs up its foreground group: this one
  ioctl(2, TIOCNOTTY);
  signal(SIGHUP, SIG_DFL);
}

TEST_F(Redirecao, SemTerminalDeControleAsEsperasPassam_verum4l) {
  const std::string entrada = arquivo("entrada", "A&B\nfim\n");
  TerminalTeste t;
  t.antes_do_exec(sem_terminal_de_controle);
  ASSERT_TRUE(t.inicia({programa("verum4l")}, entrada));
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela(junta(legenda_a(), {kPrompt + " fim"}))) << t.tela_texto();
}

// ---- keyboard on the terminal, output to a file

TEST_F(Redirecao, TecladoComSaidaEmArquivo_verum4l) {
  const std::string saida = caminho("saida");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, "", saida));

  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(the first line read)";
  t.envia("A&B\n");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(after the answer)";
  t.envia("\x1b[A");  // an arrow key: one key, nothing left for the next line read
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(after the key)";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));

  // Only the terminal's echo of the typed lines reached the terminal.
  EXPECT_EQ(t.tela(), na_tela({"A&B", "fim"})) << t.tela_texto();
  EXPECT_TRUE(modo_intacto(t));
  const std::string esperado =
      texto(junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab(true))) + "\f\n" +
      texto(junta(legenda_a(), {kPrompt + " fim"}));
  EXPECT_EQ(le(saida), esperado);
}

// The reverse search's row on the keyboard's terminal: the label before the
// sentence found while it runs; the sentence alone once it is taken, on the
// terminal and in the file.
TEST_F(Redirecao, BuscaComSaidaEmArquivo_verum4l) {
  const std::string saida = caminho("saida");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, "", saida));
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(the first line read)";
  t.envia("A&B\n");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(after the answer)";
  t.envia("k");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(after the key)";
  t.envia("\x12&");
  ASSERT_TRUE(t.espera([&] {
    return t.tela() == na_tela({"A&B", "(busca)'&': A&B"}) && t.cursor_coluna() == 14 &&
           t.cursor_linha() == 2;
  })) << t.tela_texto();
  t.envia("\n");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(after the answer)";
  t.envia("k");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(after the key)";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela({"A&B", "A&B", "fim"})) << t.tela_texto();
  const std::string resposta =
      texto(junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab(true)));
  EXPECT_EQ(le(saida),
            resposta + "\f\n" + resposta + "\f\n" + texto(junta(legenda_a(), {kPrompt + " fim"})));
}

TEST_F(Redirecao, TecladoComSaidaEmArquivo_verumb) {
  const std::string saida = caminho("saida");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb")}, "", saida));

  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(the first line read)";
  t.envia("a&b\n");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(after the counts)";
  t.envia("x");
  // The counts screen goes to the file when the table's screen clears it, before
  // the key wait after the table begins.
  ASSERT_TRUE(t.espera([&] { return le(saida).find('\f') != std::string::npos; }, kPrazo))
      << "the counts screen never reached the file";
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(after the table)";
  t.envia("y");
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(after the table)";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));

  EXPECT_EQ(t.tela(), na_tela({"a&b", "fim"})) << t.tela_texto();
  EXPECT_TRUE(modo_intacto(t));
  const std::string esperado = texto(contagens_ab()) + "\f\n" + texto(tabela_ab()) + "\f\n" +
                               texto(junta(legenda_b(), {"fim", kInvalidaB}));
  EXPECT_EQ(le(saida), esperado);
}

}  // namespace
