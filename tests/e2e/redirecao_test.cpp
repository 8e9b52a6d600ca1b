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

#include <algorithm>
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
using telas::junta;
using telas::kInvalidaB;
using telas::legenda_a;
using telas::legenda_b;
using telas::Tela;

const std::string kPrompt = telas::sem_brancos_finais(telas::kPromptA);  // as a row shows it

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

// The two designs, as the console's behaviours are tested: once each.
struct Desenho {
  const char *nome;
  bool a;  // design A (verum4l) or B (verumb)
};
const Desenho kDesenhos[] = {{"verum4l", true}, {"verumb", false}};
std::string nome_do_desenho(const testing::TestParamInfo<Desenho> &i) { return i.param.nome; }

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
  // Makes a named pipe at `c` and holds it open for writing (and reading, so
  // that neither open waits for the other): the descriptor, or -1.
  static int abre_fifo(const std::string &c) {
    if (mkfifo(c.c_str(), 0600) != 0) return -1;
    return open(c.c_str(), O_RDWR | O_CLOEXEC);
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
TEST_F(Redirecao, LinhasDeUmPipeNaTelaDoTerminal) {
  std::string fifo = caminho("entrada");
  const int escrita = abre_fifo(fifo);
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

// A character whose bytes come in two reads of the pipe is shown whole once
// its last byte comes, never as the bytes of a broken one (M-C M-)).
TEST_F(Redirecao, CaracterCortadoEntreLeiturasDoPipe) {
  std::string fifo = caminho("entrada");
  const int escrita = abre_fifo(fifo);
  ASSERT_GE(escrita, 0);
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l")}, fifo));
  ASSERT_EQ(write(escrita, "A&\xc3", 3), 3);
  ASSERT_TRUE(t.espera_linha(7, kPrompt + " A&")) << t.tela_texto();
  ASSERT_EQ(write(escrita,
                  "\xa9"
                  "B\n",
                  3),
            3);
  EXPECT_TRUE(t.espera_linha(7, kPrompt + " A&\xc3\xa9"
                                          "B"))
      << t.tela_texto();
  ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla));
  t.envia("x");
  ASSERT_EQ(write(escrita, "fim\n", 4), 4);
  close(escrita);
  ASSERT_TRUE(terminou_com_zero(t));
}

// A word read shows a line only when it needs a new one: the word left on the line
// is taken without anything shown, so its answer follows the prompt.
TEST_F(Redirecao, PalavrasDeUmaLinhaDoArquivo) {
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

// A file read to its end: each answer waits for its key from the terminal,
// and the exit word ends the program with the screen left as it was.
struct Passo {
  Tela tela;
  esperas::Cursor cursor;  // {0, 0}: right after the screen's last character
  std::string tecla;       // pressed once the screen is there
};
struct PeloArquivo {
  std::string entrada;
  std::vector<Passo> passos;
  Tela final;
  esperas::Cursor cursor_final;
};

PeloArquivo pelo_arquivo(const Desenho &d) {
  if (d.a)
    return {"A&B\nfim\n",
            {{junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab(true)), {}, "x"}},
            junta(legenda_a(), {kPrompt + " fim"}),
            {1, 8}};
  // The sentence on row 11 under the prompt, then the counts; after a key the
  // table on a cleared screen; after another key the exit word and its verdict.
  return {"a&b\nfim\n",
          {{contagens_ab(), {}, "x"}, {tabela_ab(), {5, 8}, "y"}},
          junta(legenda_b(), {"fim", kInvalidaB}),
          {1, 13}};  // the program ends its last row on the way out
}

class RedirecaoPorDesenho : public Redirecao, public testing::WithParamInterface<Desenho> {};

TEST_P(RedirecaoPorDesenho, LinhasDeUmArquivoNaTelaDoTerminal) {
  const PeloArquivo caso = pelo_arquivo(GetParam());
  const std::string entrada = arquivo("entrada", caso.entrada);
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(GetParam().nome)}, entrada));
  for (const Passo &passo : caso.passos) {
    if (passo.cursor.linha == 0)
      ASSERT_TRUE(esperas::espera_tela_com_cursor(t, passo.tela, Modo::tecla));
    else
      ASSERT_TRUE(esperas::espera_tela(t, passo.tela, Modo::tecla, passo.cursor));
    t.envia(passo.tecla);
  }
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela(caso.final)) << t.tela_texto();
  EXPECT_EQ(t.cursor_coluna(), caso.cursor_final.coluna);
  EXPECT_EQ(t.cursor_linha(), caso.cursor_final.linha);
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

TEST_F(Redirecao, SemTerminalDeControleAsEsperasPassam) {
  const std::string entrada = arquivo("entrada", "A&B\nfim\n");
  TerminalTeste t;
  t.antes_do_exec(sem_terminal_de_controle);
  ASSERT_TRUE(t.inicia({programa("verum4l")}, entrada));
  ASSERT_TRUE(terminou_com_zero(t));
  EXPECT_EQ(t.tela(), na_tela(junta(legenda_a(), {kPrompt + " fim"}))) << t.tela_texto();
}

// ---- keyboard on the terminal, output to a file

// The reverse search's row on the keyboard's terminal: the label before the
// sentence found while it runs; the sentence alone once it is taken, on the
// terminal and in the file.
TEST_F(Redirecao, BuscaComSaidaEmArquivo) {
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

// What is typed is shown on the terminal alone; the key waits take one key
// each (an arrow key too: nothing of it is left for the next line read); the
// file gets every screen, each put out when the next one clears it.
struct PeloTeclado {
  std::string sentenca;
  std::vector<std::string> teclas;  // one for each key wait after the sentence
  std::string transcrito;
};

PeloTeclado pelo_teclado(const Desenho &d) {
  if (d.a)
    return {"A&B",
            {"\x1b[A"},
            texto(junta(junta(legenda_a(), {kPrompt + " A&B", ""}), resposta_ab(true))) + "\f\n" +
                texto(junta(legenda_a(), {kPrompt + " fim"}))};
  return {"a&b",
          {"x", "y"},
          texto(contagens_ab()) + "\f\n" + texto(tabela_ab()) + "\f\n" +
              texto(junta(legenda_b(), {"fim", kInvalidaB}))};
}

TEST_P(RedirecaoPorDesenho, TecladoComSaidaEmArquivo) {
  const PeloTeclado caso = pelo_teclado(GetParam());
  const std::string saida = caminho("saida");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(GetParam().nome)}, "", saida));

  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(the first line read)";
  t.envia(caso.sentenca + "\n");
  for (size_t k = 0; k < caso.teclas.size(); k++) {
    ASSERT_TRUE(esperas::espera_modo(t, Modo::tecla)) << "(key wait " << k + 1 << ")";
    t.envia(caso.teclas[k]);
    // The key was taken when the screen it answered reaches the file.
    auto folhas = [&] {
      const std::string f = le(saida);
      return (size_t)std::count(f.begin(), f.end(), '\f');
    };
    ASSERT_TRUE(t.espera([&] { return folhas() > k; }, kPrazo))
        << "screen " << k + 1 << " never reached the file";
  }
  ASSERT_TRUE(esperas::espera_modo(t, Modo::linha)) << "(after the keys)";
  t.envia("fim\n");
  ASSERT_TRUE(terminou_com_zero(t));

  // Only the terminal's echo of the typed lines reached the terminal.
  EXPECT_EQ(t.tela(), na_tela({caso.sentenca, "fim"})) << t.tela_texto();
  EXPECT_TRUE(modo_intacto(t));
  EXPECT_EQ(le(saida), caso.transcrito);
}

INSTANTIATE_TEST_SUITE_P(Desenhos, RedirecaoPorDesenho, testing::ValuesIn(kDesenhos),
                         nome_do_desenho);

}  // namespace
