// The table that teaches end to end, once per design and option, in an 80x25
// pseudo-terminal read through libvterm: -s puts a value under every
// connective and a caret under the main one, -c adds the verdict, -p shows
// where a reading fails; -f turns a program into a filter that leaves the
// terminal in its own line mode.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>
#include <vector>

#include "tests/pty/esperas.h"
#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

using esperas::kPrazo;
using telas::Tela;

testing::AssertionResult mostra(TerminalTeste &t, const Tela &linhas, int coluna, int linha,
                                bool lendo) {
  return esperas::espera_tela(t, linhas, lendo ? esperas::Modo::linha : esperas::Modo::tecla,
                              {coluna, linha});
}

Tela junta(Tela a, const Tela &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::string &kPromptA = telas::kPromptA;
const std::string kAviso = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

// verum4's answer to an accepted sentence of the factors AB, up to its title.
Tela aceita_ab(const std::string &digitada) {
  return {kPromptA + digitada,
          "",
          " Sentenca valida",
          "",
          " Fatores ",
          "------- ",
          "",
          "AB",
          " ",
          " Numero de possibilidades 4.000000",
          "",
          "Tabela da Verdade"};
}

TEST(EnsinaDesenhoA, SubformulasMarcaEValoresSobCadaConectivo) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), "-s"}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia("(a->b)&a->b\n");
  ASSERT_TRUE(
      mostra(t,
             junta(aceita_ab("(a->b)&a->b"), {"AB (A->B)&A->B", "           ^", "VV   V   V V",
                                              "VF   F   F V", "FV   V   F V", "FF   V   F V"}),
             13, 18, false));
}

TEST(EnsinaDesenhoA, VereditoDepoisDaUltimaLinha) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), "--classifica"}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia("a|b\n");
  ASSERT_TRUE(mostra(
      t, junta(aceita_ab("a|b"), {"AB", "VV", "VF", "FV", "FF", "Contingente: V em 3 de 4 linhas"}),
      32, 18, false));
}

TEST(EnsinaDesenhoA, SemLeituraOAvisoEOLugarOndeFalha) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), "-cp"}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia("a)&(b\n");
  ASSERT_TRUE(
      mostra(t, junta(aceita_ab("a)&(b"), {"AB", "VV", "VF", "FV", "FF", kAviso, "A)&(B", " ^"}), 3,
             20, false));
}

Tela apos_linha(const std::string &digitada, const Tela &abaixo) {
  return junta(junta(telas::legenda_b(), {digitada}), abaixo);
}

TEST(EnsinaDesenhoB, SubformulasEVereditoNaUltimaLinha) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb"), "-sc"}));
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  t.envia("(a>b)&a>b\n");
  ASSERT_TRUE(mostra(t, apos_linha("(a>b)&a>b", telas::contagens_b(2)), 32, 16, false));
  t.envia("k");
  Tela tabela = {telas::kTituloB,   "",
                 " A B  (a>b)&a>b", "             ^",
                 " V V    V  V V",  " V F    F  F V",
                 " F V    V  F V",  " F F    V  F V"};
  tabela.resize(24);
  tabela.push_back("Tautologia: V em todas as 4 linhas");
  ASSERT_TRUE(mostra(t, tabela, 35, 25, false));
}

TEST(EnsinaDesenhoB, SemLeituraOLugarOndeFalhaNasContagens) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb"), "-r", "-p"}));
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  t.envia("a)&(b\n");
  ASSERT_TRUE(
      mostra(t, apos_linha("a)&(b", junta(telas::contagens_b(2), {"a)&(b", " ^"})), 3, 18, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t,
                     {telas::kTituloB, "", " A B  " + kAviso, "", " V V", " V F", " F V", " F F"},
                     5, 8, false));
}

// With a format at a terminal: no legend, no prompt, no key wait; the terminal
// keeps its own line mode (its echo shows what is typed) and each answer
// follows its line; the exit word ends it with status 0.
TEST(EnsinaFiltro, NoTerminalOModoDeLinhaDoProprioTerminal) {
  const struct {
    const char *programa, *formato, *linha, *resposta, *saida;
  } casos[] = {
      {"verum4l", "json", "a&b",
       "{\"sentenca\":\"A&B\",\"aceita\":true,\"erro\":null,\"mensagem\":\"Sentenca valida\"",
       "FIM"},
      {"verumb", "markdown", "a&&b",
       "`a&&b` Sentenca Invalida\\!\\!\\! DIGITE COM ATENCAO\\!\\!\\!", "fim"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.programa);
    TerminalTeste t;
    ASSERT_TRUE(t.inicia({programa(c.programa), "-f", c.formato}));
    struct termios novo = esperas::modo_de_pty_novo(), visto;
    t.envia(std::string(c.linha) + "\n");
    ASSERT_TRUE(t.espera_texto(c.resposta, kPrazo)) << t.tela_texto();
    EXPECT_EQ(t.linha(1), c.linha) << "the terminal's echo, no prompt before it";
    ASSERT_TRUE(t.modo(&visto));
    EXPECT_TRUE(esperas::mesmo_modo(novo, visto));
    t.envia(std::string(c.saida) + "\n");
    EXPECT_TRUE(esperas::termina(t, esperas::Fim::status(0), &novo));
  }
}

TEST(EnsinaFiltro, FimDaEntradaTerminaODocumento) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), "-f", "latex"}));
  ASSERT_TRUE(t.espera_texto("\\begin{document}", kPrazo));
  t.envia("a b\n");
  ASSERT_TRUE(t.espera_texto("\\noindent \\texttt{B}", kPrazo)) << t.tela_texto();
  t.envia("\x04");  // Ctrl-D on an empty line: the end of input
  ASSERT_TRUE(t.espera_texto("\\end{document}", kPrazo)) << t.tela_texto();
  EXPECT_TRUE(esperas::termina(t, esperas::Fim::status(0), nullptr));
}

}  // namespace
