// The character-rule programs verum4, verum4l and verum1 in an 80x25
// pseudo-terminal: whole screens and the cursor after each step of the dialog,
// the ways out (exit word, end of input, Ctrl-C) and the terminal left behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

using telas::kLonga;
using telas::legenda_a;
const std::string &kPrompt = telas::kPromptA;
const std::string kGrande = "Tabela grande demais para exibir: no maximo 10 fatores";
const int kPrazo = 8000;

// One build of the character-rule checker.
struct Programa {
  std::string nome;
  bool linhas;  // reads whole lines and shows the legend box
};

const Programa kVerum4{"verum4", false};
const Programa kVerum4l{"verum4l", true};
const Programa kVerum1{"verum1", true};

std::string nome_do_caso(const ::testing::TestParamInfo<Programa> &info) { return info.param.nome; }

std::string repete(const std::string &s, int vezes) {
  std::string r;
  for (int k = 0; k < vezes; k++) r += s;
  return r;
}

// Screen columns taken by a UTF-8 text in which every character is one column wide.
int colunas(const std::string &s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

// The rows that one line of ASCII text fills when it runs past column 80.
std::vector<std::string> quebra(const std::string &s) {
  std::vector<std::string> r;
  for (size_t k = 0; k < s.size(); k += 80) r.push_back(s.substr(k, 80));
  if (r.empty()) r.push_back("");
  return r;
}

std::string mensagem(int codigo) {
  const std::string inicio = "Invalida, erro: " + std::to_string(codigo) + "-";
  switch (codigo) {
    case 0: return inicio + "sentenca comencando com )|<& ";
    case 2: return inicio + "ultimo caracter (|->& ";
    case 3: return inicio + "total de ( diferente de ) ";
    case 6: return inicio + "caracter depois de fator nao é )&|'<->";
    case 8: return inicio + "caracter depois & nao é fator ou (";
    case 10: return inicio + "caracter depois -> nao é fator ou (";
  }
  ADD_FAILURE() << "sem mensagem para o codigo " << codigo;
  return "";
}

// The rows above the typed text: the legend box of the line builds, then the
// prompt followed by what was typed (wrapping past column 80).
std::vector<std::string> topo(const Programa &p, const std::string &digitado) {
  std::vector<std::string> r;
  if (p.linhas) r = legenda_a();
  for (const std::string &l : quebra(kPrompt + digitado)) r.push_back(l);
  return r;
}

std::string contagem(const Programa &p, int n) {
  char valor[64];
  double possibilidades = 1;
  for (int k = 0; k < n; k++) possibilidades *= 2;
  if (p.linhas)
    snprintf(valor, sizeof valor, " Numero de possibilidades sao %2.0f", possibilidades);
  else
    snprintf(valor, sizeof valor, " Numero de possibilidades %f", possibilidades);
  return valor;
}

std::string titulo(const Programa &p) {
  return p.linhas ? "Tabela da Verdade" + std::string(15, ' ') : "Tabela da Verdade";
}

// Row r of the truth table over n factors: r in base 2, V for 0 and F for 1.
std::string linha_da_tabela(int r, int n) {
  std::string s;
  for (int d = n - 1; d >= 0; d--) s += ((r >> d) & 1) ? 'F' : 'V';
  return s;
}

// What an accepted sentence with the listed factors (1 to 10 of them) prints,
// from the row that " Sentenca valida" stands on to the last row of the table.
std::vector<std::string> aceite(const Programa &p, const std::string &fatores) {
  int n = (int)fatores.size();
  std::vector<std::string> r = {" Sentenca valida", "", " Fatores ", "------- ", "", fatores, " ",
                                contagem(p, n), "", titulo(p), fatores};
  for (int k = 0; k < (1 << n); k++) r.push_back(linha_da_tabela(k, n));
  return r;
}

std::vector<std::string> mais(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What the program wrote between the title's words and its line break; the
// trailing blanks of a row do not show on the screen.
std::string fim_do_titulo(const std::string &bruto) {
  const std::string palavras = "Tabela da Verdade";
  size_t k = bruto.find(palavras);
  if (k == std::string::npos) return "(sem titulo)";
  k += palavras.size();
  return bruto.substr(k, bruto.find_first_of("\r\n", k) - k);
}

struct Tela {
  std::vector<std::string> linhas;  // from row 1 down; trailing blanks do not count
  int linha;                        // cursor
  int coluna;
};

enum class Modo { leitura, tecla, qualquer };

std::vector<std::string> normaliza(std::vector<std::string> linhas) {
  for (std::string &l : linhas)
    while (!l.empty() && l.back() == ' ') l.pop_back();
  return tela_esperada(linhas);
}

bool no_modo(const TerminalTeste &t, Modo m) {
  if (m == Modo::qualquer) return true;
  struct termios tt;
  if (!t.modo(&tt)) return false;
  tcflag_t f = tt.c_lflag & (ICANON | ECHO);
  return m == Modo::leitura ? f == (ICANON | ECHO) : f == 0;
}

// Waits until the screen, the cursor and the terminal mode are the expected ones.
::testing::AssertionResult mostra(TerminalTeste &t, const Tela &e, Modo m = Modo::qualquer) {
  if (e.linhas.size() > 25) return ::testing::AssertionFailure() << "tela esperada com mais de 25 linhas";
  const std::vector<std::string> esperada = normaliza(e.linhas);
  bool ok = t.espera(
      [&] {
        return t.tela() == esperada && t.cursor_linha() == e.linha && t.cursor_coluna() == e.coluna &&
               no_modo(t, m);
      },
      kPrazo);
  if (ok) return ::testing::AssertionSuccess();
  ::testing::AssertionResult falha = ::testing::AssertionFailure();
  const std::vector<std::string> obtida = t.tela();
  for (int l = 0; l < 25; l++)
    if (obtida[l] != esperada[l])
      falha << "linha " << l + 1 << ": esperado \"" << esperada[l] << "\", obtido \"" << obtida[l] << "\"\n";
  if (t.cursor_linha() != e.linha || t.cursor_coluna() != e.coluna)
    falha << "cursor: esperado (" << e.linha << "," << e.coluna << "), obtido (" << t.cursor_linha() << ","
          << t.cursor_coluna() << ")\n";
  if (!no_modo(t, m)) falha << (m == Modo::leitura ? "terminal nao esta canonico com eco\n" : "sem espera de tecla\n");
  falha << "tela:\n" << t.tela_texto();
  return falha;
}

// The screen of a fresh pass: legend (line builds) and prompt, waiting for input.
Tela tela_do_prompt(const Programa &p) {
  std::vector<std::string> l = topo(p, "");
  return {l, (int)l.size(), 43};
}

::testing::AssertionResult comeca(TerminalTeste &t, const Programa &p) {
  if (!t.inicia({programa(p.nome)})) return ::testing::AssertionFailure() << "forkpty falhou";
  return mostra(t, tela_do_prompt(p), Modo::leitura);
}

// An accepted sentence typed on its own line at the prompt.
Tela tela_aceite(const Programa &p, const std::string &digitado, const std::string &fatores) {
  std::vector<std::string> l = mais(topo(p, digitado), {""});
  l = mais(l, aceite(p, fatores));
  return {l, (int)l.size(), (int)fatores.size() + 1};
}

// A rejected sentence typed on its own line at the prompt.
Tela tela_rejeicao(const Programa &p, const std::string &digitado, const std::string &texto) {
  std::vector<std::string> l = mais(topo(p, digitado), {texto});
  return {l, (int)l.size(), colunas(texto) + 1};
}

// A verum4 pass that took a word left pending on an earlier line: nothing echoed.
Tela tela_pendente_aceite(const std::string &fatores) {
  std::vector<std::string> l = mais(topo(kVerum4, ""), aceite(kVerum4, fatores));
  return {l, (int)l.size(), (int)fatores.size() + 1};
}

void termina_com_zero(TerminalTeste &t) {
  int status = 0;
  ASSERT_TRUE(t.espera_fim(&status, kPrazo)) << "o programa nao terminou\n" << t.tela_texto();
  EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(t.canonico_com_eco());
}

void morre_por_sigint(TerminalTeste &t) {
  int status = 0;
  ASSERT_TRUE(t.espera_fim(&status, kPrazo)) << "o programa nao terminou\n" << t.tela_texto();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
  EXPECT_TRUE(t.canonico_com_eco());
}

// ---------------------------------------------------------------------------
// All three builds.

class TodosOsProgramas : public ::testing::TestWithParam<Programa> {};

INSTANTIATE_TEST_SUITE_P(VerumA, TodosOsProgramas, ::testing::Values(kVerum4, kVerum4l, kVerum1), nome_do_caso);

TEST_P(TodosOsProgramas, PromptComCursorAposOBrancoFinal) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  const std::string prompt = telas::sem_brancos_finais(kPrompt);
  if (p.linhas)
    EXPECT_TRUE(mostra(t, {mais(legenda_a(), {prompt}), 7, 43}, Modo::leitura));
  else
    EXPECT_TRUE(mostra(t, {{prompt}, 1, 43}, Modo::leitura));
}

struct RejeicaoCaso {
  std::string sentenca;
  int codigo;
};

class Rejeicao : public ::testing::TestWithParam<std::tuple<Programa, RejeicaoCaso>> {};

INSTANTIATE_TEST_SUITE_P(VerumA, Rejeicao,
                         ::testing::Combine(::testing::Values(kVerum4, kVerum4l, kVerum1),
                                            ::testing::Values(RejeicaoCaso{"(A", 3},      // trailing blank
                                                              RejeicaoCaso{"A&&B", 8},    // é, one column
                                                              RejeicaoCaso{"A-->B", 10},  // two digits
                                                              RejeicaoCaso{"&", 0},       // code 0 before 2
                                                              RejeicaoCaso{"(A&", 2})),   // code 2 before 3
                         [](const auto &info) {
                           return std::get<0>(info.param).nome + "_codigo" +
                                  std::to_string(std::get<1>(info.param).codigo);
                         });

// The message starts on the row under the input, with the cursor right after
// it while the key is awaited; after the key the next sentence starts afresh.
TEST_P(Rejeicao, MensagemNaLinhaSobAEntradaESentencaSeguinteIndependente) {
  const Programa &p = std::get<0>(GetParam());
  const RejeicaoCaso &c = std::get<1>(GetParam());
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(c.sentenca + "\n");
  ASSERT_TRUE(mostra(t, tela_rejeicao(p, c.sentenca, mensagem(c.codigo)), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_do_prompt(p), Modo::leitura));
  t.envia("A\n");
  EXPECT_TRUE(mostra(t, tela_aceite(p, "A", "A"), Modo::tecla));
}

TEST(Verum4, AceitaAeBComContagemDecimalETituloCurto) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A&B\n");
  ASSERT_TRUE(mostra(t,
                     {{kPrompt + "A&B", "", " Sentenca valida", "", " Fatores ", "------- ", "", "AB", " ",
                       " Numero de possibilidades 4.000000", "", "Tabela da Verdade", "AB", "VV", "VF", "FV",
                       "FF"},
                      17, 3},
                     Modo::tecla));
  // The title is followed directly by its line break.
  EXPECT_EQ(fim_do_titulo(t.bruto()), "");
}

class ProgramasDeLinha : public ::testing::TestWithParam<Programa> {};

INSTANTIATE_TEST_SUITE_P(VerumA, ProgramasDeLinha, ::testing::Values(kVerum4l, kVerum1), nome_do_caso);

TEST_P(ProgramasDeLinha, AceitaAeBComContagemInteiraETituloComQuinzeBrancos) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("a&b\n");
  ASSERT_TRUE(mostra(t,
                     {mais(legenda_a(), {kPrompt + "a&b", "", " Sentenca valida", "", " Fatores ", "------- ", "",
                                         "AB", " ", " Numero de possibilidades sao  4", "",
                                         "Tabela da Verdade               ", "AB", "VV", "VF", "FV", "FF"}),
                      23, 3},
                     Modo::tecla));
  // The 15 blanks of the title are written, then its line break.
  EXPECT_EQ(fim_do_titulo(t.bruto()), std::string(15, ' '));
}

// The exit word ends the program at once: no key wait, nothing printed, the
// screen left with the typed word, status 0 and the terminal canonical with echo.
class PalavraDeSaida : public ::testing::TestWithParam<std::tuple<Programa, std::string>> {};

INSTANTIATE_TEST_SUITE_P(VerumA, PalavraDeSaida,
                         ::testing::Combine(::testing::Values(kVerum4, kVerum4l, kVerum1),
                                            ::testing::Values("fim", "FIM", "fIm", "FIMBRA")),
                         [](const auto &info) { return std::get<0>(info.param).nome + "_" + std::get<1>(info.param); });

TEST_P(PalavraDeSaida, TerminaDeImediatoDeixandoATela) {
  const Programa &p = std::get<0>(GetParam());
  const std::string &palavra = std::get<1>(GetParam());
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(palavra + "\n");
  termina_com_zero(t);
  std::vector<std::string> l = topo(p, palavra);
  EXPECT_TRUE(mostra(t, {l, (int)l.size() + 1, 1}));
}

TEST_P(ProgramasDeLinha, FimDeTudoTermina) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("fim de tudo\n");
  termina_com_zero(t);
  EXPECT_TRUE(mostra(t, {topo(p, "fim de tudo"), 8, 1}));
}

// A leading blank keeps the line from being the exit word: the F at index 1
// is a factor followed by a factor.
TEST_P(ProgramasDeLinha, FimComBrancoAFrenteEhExaminado) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(" fim\n");
  EXPECT_TRUE(mostra(t, tela_rejeicao(p, " fim", mensagem(6)), Modo::tecla));
}

TEST_P(ProgramasDeLinha, LinhaComBrancosEhUmaSentencaSo) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("A & B\n");
  EXPECT_TRUE(mostra(t, tela_rejeicao(p, "A & B", mensagem(6)), Modo::tecla));
}

// The empty line is a sentence without factors: the notice continues the
// acceptance row, the count is 1 and the table has an empty header and one
// empty row, the cursor at its start.
TEST_P(ProgramasDeLinha, LinhaVaziaAceitaSemFatores) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("\n");
  EXPECT_TRUE(mostra(t,
                     {mais(legenda_a(), {kPrompt, "", " Sentenca validaSentenca nao possui fatores", " ",
                                         " Numero de possibilidades sao  1", "", "Tabela da Verdade               ",
                                         "", ""}),
                      15, 1},
                     Modo::tecla));
}

// The last screen of a 1024-row table: the screen has scrolled, row 25 holds
// the last row and the cursor stands right after it.
TEST_P(TodosOsProgramas, UltimaTelaDaTabelaDeDezFatores) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("A&B&C&D&E&F&G&H&I&J\n");
  std::vector<std::string> l;
  for (int r = 1024 - 25; r < 1024; r++) l.push_back(linha_da_tabela(r, 10));
  ASSERT_EQ(l.back(), "FFFFFFFFFF");
  ASSERT_TRUE(mostra(t, {l, 25, 11}, Modo::tecla));
  // The next sentence gets a table of its own size.
  t.envia(" ");
  ASSERT_TRUE(mostra(t, tela_do_prompt(p), Modo::leitura));
  t.envia("B&A&B\n");
  EXPECT_TRUE(mostra(t, tela_aceite(p, "B&A&B", "BA"), Modo::tecla));
}

// Eleven factors: list and count in full, title and header as usual, then the
// notice on the next row in place of the rows, the cursor after it.
TEST_P(TodosOsProgramas, AvisoDeOnzeFatores) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = "A&B&C&D&E&F&G&H&I&J&K";
  t.envia(s + "\n");
  std::vector<std::string> l =
      mais(topo(p, s), {"", " Sentenca valida", "", " Fatores ", "------- ", "", "ABCDEFGHIJK", " ",
                        p.linhas ? " Numero de possibilidades sao 2048" : " Numero de possibilidades 2048.000000",
                        "", titulo(p), "ABCDEFGHIJK", kGrande});
  EXPECT_TRUE(mostra(t, {l, (int)l.size(), colunas(kGrande) + 1}, Modo::tecla));
}

// An arrow key (three bytes) is one key: the next pass prompts and waits, and
// the next sentence is judged alone (a leftover byte would join it).
TEST_P(TodosOsProgramas, TeclaDeSetaResponde) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("A&B\n");
  ASSERT_TRUE(mostra(t, tela_aceite(p, "A&B", "AB"), Modo::tecla));
  t.envia("\x1b[A");
  ASSERT_TRUE(mostra(t, tela_do_prompt(p), Modo::leitura));
  t.envia("B\n");
  EXPECT_TRUE(mostra(t, tela_aceite(p, "B", "B"), Modo::tecla));
}

// Exactly 59 characters are judged whole: the last one is the factor B, and
// without it the sentence would end with "&".
TEST_P(TodosOsProgramas, SentencaDe59CaracteresJulgadaInteira) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = repete("A&", 29) + "B";
  ASSERT_EQ(s.size(), 59u);
  t.envia(s + "\n");
  EXPECT_TRUE(mostra(t, tela_aceite(p, s, "AB"), Modo::tecla));
}

// The exit test looks at the first three characters even of an overlong input.
TEST_P(TodosOsProgramas, SaidaEmEntradaLongaDemais) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const std::string s = "fIm" + repete("A", 62);
  t.envia(s + "\n");
  termina_com_zero(t);
  std::vector<std::string> l = topo(p, s);
  EXPECT_TRUE(mostra(t, {l, (int)l.size() + 1, 1}));
}

// Ctrl-D at the start of a line: the program ends at once with status 0.
TEST_P(TodosOsProgramas, FimDaEntradaTermina) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("\x04");
  termina_com_zero(t);
}

TEST_P(TodosOsProgramas, CtrlCNoPromptRestauraOTerminal) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("\x03");
  morre_por_sigint(t);
}

TEST_P(TodosOsProgramas, CtrlCNaEsperaDeTeclaRestauraOTerminal) {
  const Programa &p = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("(A\n");
  ASSERT_TRUE(mostra(t, tela_rejeicao(p, "(A", mensagem(3)), Modo::tecla));
  t.envia("\x03");
  morre_por_sigint(t);
}

// ---------------------------------------------------------------------------
// Overlong lines in the line builds: the notice stands where an error message
// would, the rest of the line is thrown away, and the next pass waits for a
// new line. The first 59 characters alone would be an accepted sentence.

class LinhaLongaDemais : public ::testing::TestWithParam<std::tuple<Programa, int>> {};

INSTANTIATE_TEST_SUITE_P(VerumA, LinhaLongaDemais,
                         ::testing::Combine(::testing::Values(kVerum4l, kVerum1), ::testing::Values(60, 67, 150)),
                         [](const auto &info) {
                           return std::get<0>(info.param).nome + "_" + std::to_string(std::get<1>(info.param));
                         });

TEST_P(LinhaLongaDemais, AvisoComoMensagemEORestoDescartado) {
  const Programa &p = std::get<0>(GetParam());
  const int tamanho = std::get<1>(GetParam());
  const std::string s = (repete("A&", 29) + "B" + repete("&C", 60)).substr(0, tamanho);
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(s + "\n");
  ASSERT_TRUE(mostra(t, tela_rejeicao(p, s, kLonga), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_do_prompt(p), Modo::leitura));
  t.envia("A\n");
  EXPECT_TRUE(mostra(t, tela_aceite(p, "A", "A"), Modo::tecla));
}

// ---------------------------------------------------------------------------
// verum4 reads words: several on one line give one pass each.

// The second pass takes C without waiting: nothing is echoed, so the acceptance
// starts from the cursor after the prompt. The third pass waits for typing.
TEST(Verum4, DuasPalavrasNumaLinhaDuasPassagens) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A&B C\n");
  ASSERT_TRUE(mostra(t, tela_aceite(kVerum4, "A&B C", "AB"), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_pendente_aceite("C"), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_do_prompt(kVerum4), Modo::leitura));
  t.envia("B\n");
  EXPECT_TRUE(mostra(t, tela_aceite(kVerum4, "B", "B"), Modo::tecla));
}

// "A & B": A accepted; "&" fails with code 0, the message right after the
// prompt on the same row (running past column 80); B accepted.
TEST(Verum4, TresPalavrasComFalhaLogoAposOPrompt) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A & B\n");
  ASSERT_TRUE(mostra(t, tela_aceite(kVerum4, "A & B", "A"), Modo::tecla));
  t.envia("x");
  const std::string linha = kPrompt + mensagem(0);
  ASSERT_GT(linha.size(), 80u);
  ASSERT_TRUE(mostra(t, {quebra(linha), 2, (int)linha.size() - 80 + 1}, Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_pendente_aceite("B"), Modo::tecla));
  t.envia("x");
  EXPECT_TRUE(mostra(t, tela_do_prompt(kVerum4), Modo::leitura));
}

// A pending exit word ends the program with the prompt just shown, unechoed.
TEST(Verum4, PalavraDeSaidaPendente) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("A Fim\n");
  ASSERT_TRUE(mostra(t, tela_aceite(kVerum4, "A Fim", "A"), Modo::tecla));
  t.envia("x");
  termina_com_zero(t);
  EXPECT_TRUE(mostra(t, tela_do_prompt(kVerum4)));
}

// An empty line is no word: the read keeps waiting on the next row.
TEST(Verum4, LinhaVaziaNaoEhSentenca) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  t.envia("\n");
  ASSERT_TRUE(mostra(t, {{kPrompt}, 2, 1}, Modo::leitura));
  t.envia("  A\n");
  EXPECT_TRUE(mostra(t, {mais({kPrompt, "  A", ""}, aceite(kVerum4, "A")), 16, 2}, Modo::tecla));
}

// An overlong word: the notice under the input, the rest of the word thrown
// away, and the word after it on the line taken by the next pass at once.
TEST(Verum4, PalavraLongaDemaisDeixaAsSeguintesPendentes) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4));
  const std::string palavra = repete("A&", 29) + "B" + "&C&D";
  const std::string linha = palavra + " Z";
  t.envia(linha + "\n");
  ASSERT_TRUE(mostra(t, tela_rejeicao(kVerum4, linha, kLonga), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(mostra(t, tela_pendente_aceite("Z"), Modo::tecla));
  t.envia("x");
  EXPECT_TRUE(mostra(t, tela_do_prompt(kVerum4), Modo::leitura));
}

}  // namespace
