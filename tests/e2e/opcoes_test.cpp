// The self-study options end to end, once per design, in an 80x25
// pseudo-terminal read through libvterm: -r gives the truth table the
// sentence's own column; -p shows a rejected sentence again with a caret;
// -s puts a value under every connective and a caret under the main one, -c
// adds the verdict, -p with them shows where a reading fails; -f turns a
// program into a filter that leaves the terminal in its own line mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pty/esperas.h"
#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

using esperas::kPrazo;

using telas::junta;
using telas::Tela;

// Waits until the screen reads `linhas` (from row 1) with the cursor at
// (coluna, linha) and the program reading a line (`lendo`) or waiting for a key.
testing::AssertionResult mostra(TerminalTeste &t, const Tela &linhas, int coluna, int linha,
                                bool lendo) {
  return esperas::espera_tela(t, linhas, lendo ? esperas::Modo::linha : esperas::Modo::tecla,
                              {coluna, linha});
}

testing::AssertionResult terminou_bem(TerminalTeste &t) {
  return esperas::termina(t, esperas::Fim::status(0), nullptr);
}

const std::string &kPromptA = telas::kPromptA;

TEST(OpcoesDesenhoA, ResultadoColunaDaSentencaEmMaiusculas) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4l"), "--resultado"}));
  const Tela topo = telas::legenda_a();
  ASSERT_TRUE(mostra(t, junta(topo, {kPromptA}), 43, 7, true));
  t.envia("a->b\n");
  ASSERT_TRUE(mostra(t,
                     junta(topo, {kPromptA + "a->b", "", " Sentenca valida", "", " Fatores ",
                                  "------- ", "", "AB", " ", " Numero de possibilidades sao  4", "",
                                  "Tabela da Verdade", "AB A->B", "VV V", "VF F", "FV V", "FF V"}),
                     5, 23, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, junta(topo, {kPromptA}), 43, 7, true));
  // Accepted without a reading: the table as without the option, then the notice.
  t.envia("A>B\n");
  ASSERT_TRUE(mostra(
      t,
      junta(topo,
            {kPromptA + "A>B", "", " Sentenca valida", "", " Fatores ", "------- ", "", "AB", " ",
             " Numero de possibilidades sao  4", "", "Tabela da Verdade", "AB", "VV", "VF", "FV",
             "FF", "Sem resultado: valida pelas regras, mas nao forma uma expressao"}),
      64, 24, false));
}

TEST(OpcoesDesenhoA, PosicaoCircunflexoSobOCaracter) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), "-p"}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  // Code 8 speaks of the character after the first "&"; the sentence is shown
  // as the rules left it, in upper case.
  const std::string msg8 = "Invalida, erro: 8-caracter depois & nao é fator ou (";
  t.envia("a&&b\n");
  ASSERT_TRUE(mostra(t, {kPromptA + "a&&b", msg8, "A&&B", "  ^"}, 4, 4, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  // Code 10 looks two places past the "-", beyond the end: the caret stands
  // where the missing character would be.
  t.envia("A-B\n");
  ASSERT_TRUE(mostra(
      t,
      {kPromptA + "A-B", "Invalida, erro: 10-caracter depois -> nao é fator ou (", "A-B", "   ^"},
      5, 4, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  // Code 3 has no single place: the message alone.
  t.envia("(A\n");
  ASSERT_TRUE(
      mostra(t, {kPromptA + "(A", "Invalida, erro: 3-total de ( diferente de ) "}, 45, 2, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia("fim\n");
  EXPECT_TRUE(terminou_bem(t));
}

// A sentence wider than the row is shown cut to one row around the named
// character, the caret on the row right under it; a byte inside a character of
// several bytes, or a combining mark, puts the caret under that character.
TEST(OpcoesDesenhoA, PosicaoNumaLinhaMaisLargaQueATela) {
  TerminalTeste t(25, 50);
  ASSERT_TRUE(t.inicia({programa("verum4"), "-p"}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  const std::string alfabeto = "A&&B&C&D&E&F&G&H&I&J&K&L&M&N&O&P&Q&R&S&T&U&V&W&X&Y&Z";
  const std::string msg8 = "Invalida, erro: 8-caracter depois & nao é fator ou (";
  t.envia(alfabeto + "\n");
  ASSERT_TRUE(mostra(t,
                     {kPromptA + alfabeto.substr(0, 8), alfabeto.substr(8), msg8.substr(0, 51),
                      msg8.substr(51), alfabeto.substr(0, 47) + "...", "  ^"},
                     4, 6, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  const std::string menos = "A<\xe2\x88\x92>B";  // U+2212 for "-"
  const std::string msg11 = "Invalida, erro: 11-caracter depois <-> nao é fator ou (";
  t.envia(menos + "\n");
  ASSERT_TRUE(mostra(t, {kPromptA + menos, msg11.substr(0, 51), msg11.substr(51), menos, "  ^"}, 4,
                     5, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  const std::string acento = "A&e\xcc\x81|B";  // U+0301 on the e
  t.envia(acento + "\n");
  ASSERT_TRUE(mostra(t,
                     {kPromptA + acento, "Invalida, erro: 6-caracter depois de fator nao é )",
                      "&|'<->", "A&E\xcc\x81|B", "  ^"},
                     4, 5, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia("fim\n");
  EXPECT_TRUE(terminou_bem(t));
}

// Design B's legend, the typed line on row 11, and `abaixo` from row 12 on.
Tela apos_linha(const std::string &digitada, const Tela &abaixo) {
  return junta(junta(telas::legenda_b(), {digitada}), abaixo);
}

TEST(OpcoesDesenhoB, ResultadoSentencaEValoresNaColuna2cMais3) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb"), "-r"}));
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  t.envia("b!>a\n");
  ASSERT_TRUE(mostra(t, apos_linha("b!>a", telas::contagens_b(2)), 32, 16, false));
  t.envia("k");
  ASSERT_TRUE(
      mostra(t, {telas::kTituloB, "", " B A  b!>a", "", " V V  V", " V F  V", " F V  V", " F F  F"},
             8, 8, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  // Valid by the rules but no formula: the notice in place of the sentence.
  t.envia("a)&(b\n");
  ASSERT_TRUE(mostra(t, apos_linha("a)&(b", telas::contagens_b(2)), 32, 16, false));
  t.envia("k");
  ASSERT_TRUE(mostra(
      t,
      {telas::kTituloB, "", " A B  Sem resultado: valida pelas regras, mas nao forma uma expressao",
       "", " V V", " V F", " F V", " F F"},
      5, 8, false));
}

TEST(OpcoesDesenhoB, PosicaoCircunflexoOndeAVarreduraParou) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb"), "--posicao"}));
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  t.envia("(a&&b)\n");
  ASSERT_TRUE(mostra(t, apos_linha("(a&&b)", {telas::kInvalidaB, "(a&&b)", "   ^"}), 5, 14, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  // Only the totals of the parentheses differ: the verdict alone.
  t.envia("(a\n");
  ASSERT_TRUE(mostra(t, apos_linha("(a", {telas::kInvalidaB}), 43, 12, false));
  t.envia("k");
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  // The exit word still ends the program, after its caret, with no key.
  t.envia("fim\n");
  ASSERT_TRUE(terminou_bem(t));
  EXPECT_EQ(t.tela(), tela_esperada(apos_linha("fim", {telas::kInvalidaB, "fim", " ^"})));
}

// A typed line wider than the row: the sentence shown again is cut to one row
// ending in "..." after the last whole ^A that fits, the caret right under it.
TEST(OpcoesDesenhoB, PosicaoNumaLinhaMaisLargaQueATela) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb"), "-p"}));
  ASSERT_TRUE(mostra(t, telas::legenda_b(), 1, 11, true));
  std::string controles, mostrados;
  for (int k = 0; k < 50; k++) controles += "\x16\x01", mostrados += "^A";
  t.envia("a&" + controles + "\n");
  const std::string linha = "a&" + mostrados;
  ASSERT_TRUE(mostra(t,
                     apos_linha(linha.substr(0, 80), {linha.substr(80), telas::kInvalidaB,
                                                      linha.substr(0, 76) + "...", "  ^"}),
                     4, 15, false));
}

// The table that teaches.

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

// An option of verum4's and a sentence: the rows its answer shows after the
// factors' title, and where the cursor stands at the key wait.
struct Ensino {
  const char *nome;
  const char *opcao;
  std::string sentenca;
  Tela depois;
  int coluna, linha;
};

void PrintTo(const Ensino &e, std::ostream *os) { *os << e.nome; }

const Ensino kEnsinosA[] = {
    {"SubformulasMarcaEValoresSobCadaConectivo",
     "-s",
     "(a->b)&a->b",
     {"AB (A->B)&A->B", "           ^", "VV   V   V V", "VF   F   F V", "FV   V   F V",
      "FF   V   F V"},
     13,
     18},
    {"VereditoDepoisDaUltimaLinha",
     "--classifica",
     "a|b",
     {"AB", "VV", "VF", "FV", "FF", "Contingente: V em 3 de 4 linhas"},
     32,
     18},
    {"SemLeituraOAvisoEOLugarOndeFalha",
     "-cp",
     "a)&(b",
     {"AB", "VV", "VF", "FV", "FF", kAviso, "A)&(B", " ^"},
     3,
     20},
};

class EnsinaDesenhoA : public testing::TestWithParam<Ensino> {};

TEST_P(EnsinaDesenhoA, MostraATabela) {
  const Ensino &e = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4"), e.opcao}));
  ASSERT_TRUE(mostra(t, {kPromptA}, 43, 1, true));
  t.envia(e.sentenca + "\n");
  ASSERT_TRUE(mostra(t, junta(aceita_ab(e.sentenca), e.depois), e.coluna, e.linha, false));
}

INSTANTIATE_TEST_SUITE_P(Opcoes, EnsinaDesenhoA, testing::ValuesIn(kEnsinosA),
                         [](const testing::TestParamInfo<Ensino> &i) { return i.param.nome; });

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

// A terminal narrower than the sentence's row: the sentence ends in "..." in
// the last column, and the values under it are cut there too, so no row wraps
// onto the next one's cells.
TEST(EnsinaDesenhoB, SubformulasNumTerminalMaisEstreitoQueASentenca) {
  const std::string s = "a&b&c&d&e&f&g&h&i|a&b&c&d&e&f&g&h&i|a&b&c&d&e&f&g&h&i|a&b";
  TerminalTeste t(24, 60);
  ASSERT_TRUE(t.inicia({programa("verumb"), "-s"}));
  ASSERT_TRUE(esperas::espera_modo(t, esperas::Modo::linha));
  t.envia(s + "\n");
  ASSERT_TRUE(esperas::espera_modo(t, esperas::Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(t.espera_linha(24, telas::kContinuaB, kPrazo)) << t.tela_texto();
  ASSERT_TRUE(esperas::espera_modo(t, esperas::Modo::tecla));
  const std::string celulas = " A B C D E F G H I  ", visivel = s.substr(0, 37);
  EXPECT_EQ(t.linha(3), celulas + visivel + "...");
  EXPECT_EQ(t.linha(4), "") << "the main connective is not shown";
  // All true: V under every connective shown.
  std::string valores;
  for (char ch : visivel) valores += ch == '&' || ch == '|' ? 'V' : ' ';
  while (valores.back() == ' ') valores.pop_back();
  EXPECT_EQ(t.linha(5), " V V V V V V V V V  " + valores);
  for (int r = 0; r < 19; r++) {
    SCOPED_TRACE(r);
    EXPECT_EQ(t.linha(5 + r).substr(0, 18), telas::em_colunas(telas::combinacao(r, 9)));
    EXPECT_LE(t.linha(5 + r).size(), 57u);
  }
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
      {"verumb", "markdown", "a&&b", "`a&&b` Sentenca Invalida!!! DIGITE COM ATENCAO!!!", "fim"},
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
