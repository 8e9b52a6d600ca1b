// The character-rule programs in an 80x25 pseudo-terminal: whole screens and
// the cursor after each step of the dialog, and the exit word. verum4 reads
// words and verum4l lines, and their count and title differ, so what the
// dialog shows runs for both; verum1 is verum4l under another name and gets one
// smoke screen. (Ctrl-C, Ctrl-D, keys and overlong lines are the console's,
// tested with the console; verum4's word reader is tested here.)
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

using telas::aceite_a;
using telas::combinacao;
using telas::contagem_a;
using telas::kAceiteA;
using telas::kGrandeA;
using telas::titulo_a;

std::string repete(const std::string &s, int vezes) {
  std::string r;
  for (int k = 0; k < vezes; k++) r += s;
  return r;
}

// What the program wrote between the title's words and its line break; the
// trailing blanks of a row do not show on the screen.
std::string fim_do_titulo(const std::string &bruto) {
  const std::string palavras = "Tabela da Verdade";
  size_t k = bruto.find(palavras);
  if (k == std::string::npos) return "(no title)";
  k += palavras.size();
  return bruto.substr(k, bruto.find_first_of("\r\n", k) - k);
}

// The screen an exit leaves: the typed word, the cursor at the start of the
// row after it.
testing::AssertionResult deixou_a_tela(TerminalTeste &t, const Programa &p,
                                       const std::string &digitado) {
  Tela l = tela_apos(p, digitado, {});
  return espera_tela(t, l, Modo::qualquer, {1, (int)l.size() + 1});
}

// ---------------------------------------------------------------------------
// verum4 and verum4l.

class DesenhoA : public testing::TestWithParam<Programa> {};

INSTANTIATE_TEST_SUITE_P(VerumA, DesenhoA, testing::Values(kVerum4, kVerum4l), nome_do_programa);

TEST_P(DesenhoA, PromptComCursorAposOBrancoFinal) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  EXPECT_EQ(t.linha(linha_entrada(p)), "Informe a expressao ou FIM para encerrar:");
  EXPECT_EQ(t.cursor_coluna(), 43);
}

struct Rejeicao {
  const char *nome;
  std::string sentenca;
  int codigo;
};

void PrintTo(const Rejeicao &r, std::ostream *os) { *os << r.nome; }

const Rejeicao kRejeicoes[] = {
    {"Codigo3BrancoFinal", "(A", 3},         {"Codigo8EAgudo", "A&&B", 8},  // é takes one column
    {"Codigo10DoisAlgarismos", "A-->B", 10}, {"Codigo0AntesDo2", "&", 0},
    {"Codigo2AntesDo3", "(A&", 2},
};

class Rejeicoes : public testing::TestWithParam<std::tuple<Programa, Rejeicao>> {};

INSTANTIATE_TEST_SUITE_P(VerumA, Rejeicoes,
                         testing::Combine(testing::Values(kVerum4, kVerum4l),
                                          testing::ValuesIn(kRejeicoes)),
                         [](const auto &i) {
                           return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome;
                         });

// The message starts on the row under the input, with the cursor right after
// it while the key is awaited; after the key the next sentence starts afresh.
TEST_P(Rejeicoes, MensagemNaLinhaSobAEntradaESentencaSeguinteIndependente) {
  const auto &[p, r] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(r.sentenca + "\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, tela_apos(p, r.sentenca, abaixo_rejeitada(p, r.codigo)),
                                     Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia("A\n");
  EXPECT_TRUE(espera_aceita(t, p, "A", "A"));
}

// The exit word ends the program at once: no key wait, nothing printed, the
// screen left with the typed word, status 0 and the terminal given back.
class PalavraDeSaida : public testing::TestWithParam<std::tuple<Programa, std::string>> {};

INSTANTIATE_TEST_SUITE_P(VerumA, PalavraDeSaida,
                         testing::Combine(testing::Values(kVerum4, kVerum4l),
                                          testing::Values("fim", "FIM", "fIm", "FIMBRA")),
                         [](const auto &i) {
                           return std::get<0>(i.param).nome + "_" + std::get<1>(i.param);
                         });

TEST_P(PalavraDeSaida, TerminaDeImediatoDeixandoATela) {
  const auto &[p, palavra] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(palavra + "\n");
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
  EXPECT_TRUE(deixou_a_tela(t, p, palavra));
}

// The exit test looks at the first three characters even of an overlong input.
TEST_P(DesenhoA, SaidaEmEntradaLongaDemais) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = "fIm" + repete("A", 62);
  t.envia(s + "\n");
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
  EXPECT_TRUE(deixou_a_tela(t, p, s));
}

// The last screen of a 1024-row table: the screen has scrolled, row 25 holds
// the last row and the cursor stands right after it.
TEST_P(DesenhoA, UltimaTelaDaTabelaDeDezFatores) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("A&B&C&D&E&F&G&H&I&J\n");
  Tela l;
  for (int r = 1024 - 25; r < 1024; r++) l.push_back(combinacao(r, 10));
  ASSERT_EQ(l.back(), "FFFFFFFFFF");
  ASSERT_TRUE(espera_tela_com_cursor(t, l, Modo::tecla));
  // The next sentence gets a table of its own size.
  t.envia(" ");
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia("B&A&B\n");
  EXPECT_TRUE(espera_aceita(t, p, "B&A&B", "BA"));
}

// Eleven factors: list and count in full, title and header as usual, then the
// notice on the next row in place of the rows, the cursor after it.
TEST_P(DesenhoA, AvisoDeOnzeFatores) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = "A&B&C&D&E&F&G&H&I&J&K";
  t.envia(s + "\n");
  const std::string f = "ABCDEFGHIJK";
  EXPECT_TRUE(espera_tela_com_cursor(
      t,
      tela_apos(p, s,
                {"", kAceiteA, "", " Fatores ", "------- ", "", f, " ", contagem_a(p.legenda, 11),
                 "", titulo_a(p.legenda), f, kGrandeA}),
      Modo::tecla));
}

// Exactly 59 characters are judged whole: the last one is the factor B, and
// without it the sentence would end with "&".
TEST_P(DesenhoA, SentencaDe59CaracteresJulgadaInteira) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = repete("A&", 29) + "B";
  ASSERT_EQ(s.size(), 59u);
  t.envia(s + "\n");
  EXPECT_TRUE(espera_aceita(t, p, s, "AB"));
}

// ---------------------------------------------------------------------------
// The two formats, written out as literal rows.

TEST(Verum4, AceitaAeBComContagemDecimalETituloCurto) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A&B\n");
  ASSERT_TRUE(espera_tela_com_cursor(
      t,
      {kPromptA + "A&B", "", " Sentenca valida", "", " Fatores ", "------- ", "", "AB", " ",
       " Numero de possibilidades 4.000000", "", "Tabela da Verdade", "AB", "VV", "VF", "FV", "FF"},
      Modo::tecla));
  // The title is followed directly by its line break.
  EXPECT_EQ(fim_do_titulo(t.bruto()), "");
}

TEST(Verum4l, AceitaAeBComContagemInteiraETituloComQuinzeBrancos) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4l));
  t.envia("a&b\n");
  Tela esperada = legenda_a();
  for (const char *l : {"Informe a expressao ou FIM para encerrar: a&b", "", " Sentenca valida", "",
                        " Fatores ", "------- ", "", "AB", " ", " Numero de possibilidades sao  4",
                        "", "Tabela da Verdade", "AB", "VV", "VF", "FV", "FF"})
    esperada.push_back(l);
  ASSERT_TRUE(espera_tela_com_cursor(t, esperada, Modo::tecla));
  // The 15 blanks of the title are written, then its line break.
  EXPECT_EQ(fim_do_titulo(t.bruto()), brancos(15));
}

// verum1 is verum4l under another name: one accepted sentence, the whole screen.
TEST(Verum1, AceitaAeBComoOVerum4l) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum1));
  t.envia("a&b\n");
  EXPECT_TRUE(espera_aceita(t, kVerum1, "a&b", "AB"));
}

// ---------------------------------------------------------------------------
// verum4l: a line is one sentence.

TEST(Verum4l, FimDeTudoTermina) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4l));
  t.envia("fim de tudo\n");
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
  EXPECT_TRUE(deixou_a_tela(t, kVerum4l, "fim de tudo"));
}

struct Linha {
  const char *nome;
  std::string linha;
  int codigo;
};

void PrintTo(const Linha &l, std::ostream *os) { *os << l.nome; }

class LinhaRejeitada : public testing::TestWithParam<Linha> {};

// A leading blank keeps the line from being the exit word: the F at index 1
// is a factor followed by a factor. Blanks are characters of the sentence: one
// may not follow a factor.
INSTANTIATE_TEST_SUITE_P(Verum4l, LinhaRejeitada,
                         testing::Values(Linha{"FimComBrancoAFrente", " fim", 6},
                                         Linha{"BrancosEntreOsFatores", "A & B", 6}),
                         [](const testing::TestParamInfo<Linha> &i) {
                           return std::string(i.param.nome);
                         });

TEST_P(LinhaRejeitada, EhUmaSentencaSo) {
  const Linha &l = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4l));
  t.envia(l.linha + "\n");
  EXPECT_TRUE(espera_tela_com_cursor(
      t, tela_apos(kVerum4l, l.linha, abaixo_rejeitada(kVerum4l, l.codigo)), Modo::tecla));
}

// The empty line is a sentence without factors: the notice continues the
// acceptance row, the count is 1 and the table has an empty header and one
// empty row, the cursor at its start.
TEST(Verum4l, LinhaVaziaAceitaSemFatores) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4l));
  t.envia("\n");
  EXPECT_TRUE(espera_tela(t,
                          tela_apos(kVerum4l, "",
                                    {"", " Sentenca validaSentenca nao possui fatores", " ",
                                     contagem_a(true, 0), "", titulo_a(true), "", ""}),
                          Modo::tecla, {1, 15}));
}

// ---------------------------------------------------------------------------
// verum4 reads words: several on one line give one pass each.

// A pass that took a word left pending on an earlier line: nothing echoed, so
// the acceptance starts from the cursor after the prompt.
Tela pendente_aceite(const std::string &fatores) {
  return junta({kPromptA}, aceite_a(false, fatores));
}

// The second pass takes C without waiting. The third pass waits for typing.
TEST(Verum4, DuasPalavrasNumaLinhaDuasPassagens) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A&B C\n");
  ASSERT_TRUE(espera_aceita(t, kVerum4, "A&B C", "AB"));
  t.envia("x");
  ASSERT_TRUE(espera_tela_com_cursor(t, pendente_aceite("C"), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, kVerum4));
  t.envia("B\n");
  EXPECT_TRUE(espera_aceita(t, kVerum4, "B", "B"));
}

// "A & B": A accepted; "&" fails with code 0, the message right after the
// prompt on the same row (running past column 80); B accepted.
TEST(Verum4, TresPalavrasComFalhaLogoAposOPrompt) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A & B\n");
  ASSERT_TRUE(espera_aceita(t, kVerum4, "A & B", "A"));
  t.envia("x");
  const Tela falha = quebra(kPromptA + mensagem_a(0));
  ASSERT_EQ(falha.size(), 2u);
  ASSERT_TRUE(espera_tela_com_cursor(t, falha, Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_tela_com_cursor(t, pendente_aceite("B"), Modo::tecla));
  t.envia("x");
  EXPECT_TRUE(espera_prompt(t, kVerum4));
}

// A pending exit word ends the program with the prompt just shown, unechoed.
TEST(Verum4, PalavraDeSaidaPendente) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A Fim\n");
  ASSERT_TRUE(espera_aceita(t, kVerum4, "A Fim", "A"));
  t.envia("x");
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
  // The prompt's row is ended on the way out, for the shell's prompt.
  EXPECT_TRUE(esperas::espera_tela(t, tela_prompt(kVerum4), Modo::qualquer, {1, 2}));
}

// An empty line is no word: the read keeps waiting on the next row.
TEST(Verum4, LinhaVaziaNaoEhSentenca) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("\n");
  ASSERT_TRUE(espera_tela(t, {kPromptA}, Modo::linha, {1, 2}));
  t.envia("  A\n");
  EXPECT_TRUE(
      espera_tela_com_cursor(t, junta({kPromptA, "  A", ""}, aceite_a(false, "A")), Modo::tecla));
}

// End of input while the word reader skips blank lines: the program ends at
// once with status 0.
TEST(Verum4, FimDaEntradaEntreLinhasVazias) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("\n  \n");
  ASSERT_TRUE(espera_tela(t, {kPromptA, "  "}, Modo::linha, {1, 3}));
  t.envia("\x04");
  EXPECT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
}

// An overlong word: the notice under the input, the rest of the word thrown
// away, and the word after it on the line taken by the next pass at once.
TEST(Verum4, PalavraLongaDemaisDeixaAsSeguintesPendentes) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  const std::string palavra = repete("A&", 29) + "B" + "&C&D";
  const std::string linha = palavra + " Z";
  t.envia(linha + "\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, tela_apos(kVerum4, linha, {kLonga}), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_tela_com_cursor(t, pendente_aceite("Z"), Modo::tecla));
  t.envia("x");
  EXPECT_TRUE(espera_prompt(t, kVerum4));
}

}  // namespace
