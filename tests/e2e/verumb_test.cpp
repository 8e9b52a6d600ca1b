// verumb end to end, in an 80x25 pseudo-terminal read through libvterm: the
// legend screen, the verdicts, the two counts, the truth tables (paged when
// they are long), the overlong line, and the ways the program ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace {

constexpr int kPrazo = 10000;  // ms; generous, the tests run side by side

const std::string kValida = "Sentenca Valida";
const std::string kGrande = "Tabela grande demais para exibir: no maximo 9 fatores";
const std::string kContinua = "Pressione uma tecla para continuar";
const std::string kTitulo = "TABELA VERDADE";

using telas::kInvalidaB;
using telas::kLonga;
using telas::legenda_b;
using telas::Tela;

// Screen columns a UTF-8 text takes (all characters used here are one column wide).
int colunas(const std::string &s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) n++;
  return n;
}

// The legend, the typed line on row 11 and `abaixo` from row 12 down.
Tela apos_linha(const std::string &digitada, const Tela &abaixo) {
  Tela t = legenda_b();
  t.push_back(digitada);
  t.insert(t.end(), abaixo.begin(), abaixo.end());
  return tela_esperada(t);
}

// Rows 12 to 16 under a valid sentence.
Tela contagens(const std::string &fatores, const std::string &possibilidades) {
  return {kValida, "", fatores, "", possibilidades};
}

// Heading or combination row: each entry at columns 2, 4, 6 ...
std::string em_colunas(const std::string &letras) {
  std::string s;
  for (char ch : letras) {
    s += ' ';
    s += ch;
  }
  return s;
}

// Combination r (from 0) of n factors: V for 0, F for 1, first factor the most
// significant digit.
std::string combinacao(int n, int r) {
  std::string letras;
  for (int k = n - 1; k >= 0; k--) letras += ((r >> k) & 1) ? 'F' : 'V';
  return em_colunas(letras);
}

// Title, heading, and the combinations de .. ate-1 from row 5 down.
Tela pagina(const std::string &fatores, int de, int ate) {
  Tela t = {kTitulo, "", em_colunas(fatores), ""};
  for (int r = de; r < ate; r++) t.push_back(combinacao((int)fatores.size(), r));
  return tela_esperada(t);
}

// The letters from `primeira` to `ultima` joined by `ligacao`.
std::string juntas(char primeira, char ultima, const std::string &ligacao = "&") {
  std::string s(1, primeira);
  for (char ch = primeira + 1; ch <= ultima; ch++) s += ligacao + ch;
  return s;
}

std::string maiusculas(std::string s) {
  for (char &ch : s)
    if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 'a' + 'A');
  return s;
}

// Waits until the screen is `esperada` and, when `coluna` is not 0, the cursor
// stands at (coluna, linha). On a miss, tells which rows differ.
testing::AssertionResult mostra(TerminalTeste &t, const Tela &esperada, int coluna = 0,
                                int linha = 0) {
  auto pronto = [&] {
    return t.tela() == esperada &&
           (coluna == 0 || (t.cursor_coluna() == coluna && t.cursor_linha() == linha));
  };
  if (t.espera(pronto, kPrazo)) return testing::AssertionSuccess();
  testing::AssertionResult r = testing::AssertionFailure();
  for (int n = 1; n <= 25; n++)
    if (t.linha(n) != esperada[n - 1])
      r << "row " << n << ": expected \"" << esperada[n - 1] << "\", got \"" << t.linha(n)
        << "\"\n";
  if (coluna != 0)
    r << "cursor: expected (" << coluna << ", " << linha << "), got (" << t.cursor_coluna()
      << ", " << t.cursor_linha() << ")\n";
  r << "screen:\n" << t.tela_texto();
  return r;
}

// The legend screen, cursor at column 1 of row 11, the line read under way.
testing::AssertionResult na_legenda(TerminalTeste &t) {
  testing::AssertionResult r = mostra(t, tela_esperada(legenda_b()), 1, 11);
  if (!r) return r << "(waiting for the legend)";
  if (!t.espera_modo(true, kPrazo)) return testing::AssertionFailure() << "line read not reached";
  return testing::AssertionSuccess();
}

// Presses one key once the program waits for it.
testing::AssertionResult tecla(TerminalTeste &t) {
  if (!t.espera_modo(false, kPrazo))
    return testing::AssertionFailure() << "key wait not reached; screen:\n" << t.tela_texto();
  t.envia("k");
  return testing::AssertionSuccess();
}

testing::AssertionResult terminou_bem(TerminalTeste &t) {
  int status = 0;
  if (!t.espera_fim(&status, kPrazo)) return testing::AssertionFailure() << "still running";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return testing::AssertionFailure() << "status " << status;
  if (!t.canonico_com_eco()) return testing::AssertionFailure() << "terminal not given back";
  return testing::AssertionSuccess();
}

class Verumb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(t.inicia({programa("verumb")}));
    ASSERT_TRUE(na_legenda(t));
  }

  // A valid sentence of at most four factors, from the legend back to the legend:
  // counts, key, the whole table with the cursor after its last cell, key.
  void sentenca_valida(const std::string &sentenca, const std::string &fatores,
                       const std::string &linha_fatores, const std::string &linha_possib) {
    SCOPED_TRACE("sentence \"" + sentenca + "\"");
    t.envia(sentenca + "\n");
    ASSERT_TRUE(mostra(t, apos_linha(sentenca, contagens(linha_fatores, linha_possib)),
                       colunas(linha_possib) + 1, 16));
    ASSERT_TRUE(tecla(t));
    int n = (int)fatores.size();
    ASSERT_TRUE(mostra(t, pagina(fatores, 0, 1 << n), 2 * n + 1, (1 << n) + 4));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }

  // A malformed sentence: the verdict after it, then a key gives the legend.
  void sentenca_invalida(const std::string &sentenca) {
    SCOPED_TRACE("sentence \"" + sentenca + "\"");
    t.envia(sentenca + "\n");
    ASSERT_TRUE(mostra(t, apos_linha(sentenca, {kInvalidaB}), colunas(kInvalidaB) + 1, 12));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }

  TerminalTeste t;
};

TEST_F(Verumb, LegendaEPromptNasPosicoesFixas) {
  // SetUp has waited for the exact screen and cursor; check a few anchors by
  // position as well, so a miss shows plainly where a text landed.
  EXPECT_EQ(t.linha(1).find("Tabela"), 14u);  // column 15
  EXPECT_EQ(t.linha(2).find("Conectivos"), 19u);  // column 20
  EXPECT_EQ(t.linha(3), "");
  EXPECT_EQ(t.linha(9), "");
  for (int r = 4; r <= 8; r++) {
    EXPECT_EQ(t.linha(r).find_first_not_of(' '), 23u) << "row " << r;  // column 24
    EXPECT_EQ(t.linha(r).size(), 41u) << "row " << r;  // symbol in column 41
  }
  EXPECT_EQ(t.linha(10).find("Digite"), 0u);
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 11);
  EXPECT_TRUE(t.canonico_com_eco());
}

TEST_F(Verumb, SentencasValidasContagensETabela) {
  struct Caso {
    std::string sentenca, fatores, linha_fatores, linha_possib;
  };
  // One run, one sentence after the other: each heading also shows that the
  // factor list of the sentence before was emptied.
  const Caso casos[] = {
      {"a&b", "AB", "A Quantidade de fatores distintos é:  2", "O numero de possibilidades é  4"},
      {"f", "F", "A Quantidade de fatores distintos é:  1", "O numero de possibilidades é  2"},
      {"(a&b)>c", "ABC", "A Quantidade de fatores distintos é:  3",
       "O numero de possibilidades é  8"},
      {"a|a", "A", "A Quantidade de fatores distintos é:  1", "O numero de possibilidades é  2"},
      {"(b&a)>b", "BA", "A Quantidade de fatores distintos é:  2",
       "O numero de possibilidades é  4"},
      {"d!=(c|b)&a", "DCBA", "A Quantidade de fatores distintos é:  4",
       "O numero de possibilidades é 16"},
  };
  for (const Caso &c : casos) {
    sentenca_valida(c.sentenca, c.fatores, c.linha_fatores, c.linha_possib);
    if (HasFatalFailure()) return;
  }
}

TEST_F(Verumb, VereditoValidoTerminaEmDoisBrancos) {
  t.envia("a&b\n");
  ASSERT_TRUE(mostra(t,
                     apos_linha("a&b", contagens("A Quantidade de fatores distintos é:  2",
                                                 "O numero de possibilidades é  4")),
                     colunas("O numero de possibilidades é  4") + 1, 16));
  // The two blanks are invisible on a blank row: look for them in what was
  // written, right before the line end.
  const std::string &saida = t.bruto();
  size_t p = saida.find(kValida);
  ASSERT_NE(p, std::string::npos);
  std::string depois = saida.substr(p + kValida.size(), 3);
  EXPECT_TRUE(depois == "  \r" || depois == "  \n") << "after the verdict: \"" << depois << "\"";
}

TEST_F(Verumb, SentencasInvalidasEOProgramaSegue) {
  // Enter alone, a capital exit word, a blank before it, two letters in a row,
  // a capital factor, unbalanced parentheses.
  for (const std::string s : {"ab", "", "FIM", "Fim", "fi", " fim", "A&B", "(a", "a&"}) {
    sentenca_invalida(s);
    if (HasFatalFailure()) return;
  }
}

TEST(VerumbSaida, PalavraDeSaidaMostraVereditoEEncerraSemTecla) {
  for (const std::string s : {"fim", "fimx", "fim&a"}) {
    SCOPED_TRACE("sentence \"" + s + "\"");
    TerminalTeste t;
    ASSERT_TRUE(t.inicia({programa("verumb")}));
    ASSERT_TRUE(na_legenda(t));
    t.envia(s + "\n");
    const Tela fim = apos_linha(s, {kInvalidaB});
    ASSERT_TRUE(mostra(t, fim, colunas(kInvalidaB) + 1, 12));
    ASSERT_TRUE(terminou_bem(t));  // no key was pressed
    // Nothing more was drawn on the way out.
    EXPECT_TRUE(mostra(t, fim, colunas(kInvalidaB) + 1, 12));
  }
}

TEST(VerumbSaida, PalavraDeSaidaDepoisDeOutrasSentencas) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verumb")}));
  ASSERT_TRUE(na_legenda(t));
  t.envia("a\n");
  ASSERT_TRUE(mostra(t,
                     apos_linha("a", contagens("A Quantidade de fatores distintos é:  1",
                                               "O numero de possibilidades é  2")),
                     colunas("O numero de possibilidades é  2") + 1, 16));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(mostra(t, pagina("A", 0, 2), 3, 6));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
  t.envia("fim\n");
  ASSERT_TRUE(mostra(t, apos_linha("fim", {kInvalidaB}), colunas(kInvalidaB) + 1, 12));
  ASSERT_TRUE(terminou_bem(t));
}

TEST_F(Verumb, TabelaDeTresFatoresNaOrdemDeAparicao) {
  t.envia("b!=(c&a)\n");
  ASSERT_TRUE(mostra(t,
                     apos_linha("b!=(c&a)", contagens("A Quantidade de fatores distintos é:  3",
                                                      "O numero de possibilidades é  8")),
                     colunas("O numero de possibilidades é  8") + 1, 16));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(mostra(t,
                     tela_esperada({
                         "TABELA VERDADE",
                         "",
                         " B C A",
                         "",
                         " V V V",
                         " V V F",
                         " V F V",
                         " V F F",
                         " F V V",
                         " F V F",
                         " F F V",
                         " F F F",
                     }),
                     7, 12));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
}

TEST_F(Verumb, TabelaDeCincoFatoresEmDuasPaginas) {
  const std::string s = "a&b&c&d&e";
  t.envia(s + "\n");
  ASSERT_TRUE(mostra(t,
                     apos_linha(s, contagens("A Quantidade de fatores distintos é:  5",
                                             "O numero de possibilidades é 32")),
                     colunas("O numero de possibilidades é 32") + 1, 16));
  ASSERT_TRUE(tecla(t));

  Tela primeira = pagina("ABCDE", 0, 20);
  primeira[24] = kContinua;
  ASSERT_TRUE(mostra(t, primeira));
  EXPECT_EQ(t.linha(5), " V V V V V");
  EXPECT_EQ(t.linha(24), " F V V F F");  // combination 20 (19 from 0)
  ASSERT_TRUE(tecla(t));

  Tela segunda = pagina("ABCDE", 20, 32);
  EXPECT_EQ(segunda[4], " F V F V V");  // combination 21
  EXPECT_EQ(segunda[15], " F F F F F");
  ASSERT_TRUE(mostra(t, segunda, 11, 16));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
}

TEST_F(Verumb, DezFatoresSoAvisoEListaEsvaziada) {
  const std::string s = juntas('a', 'j');
  ASSERT_EQ(s, "a&b&c&d&e&f&g&h&i&j");
  t.envia(s + "\n");
  ASSERT_TRUE(mostra(t,
                     apos_linha(s, contagens("A Quantidade de fatores distintos é: 10",
                                             "O numero de possibilidades é 1024")),
                     colunas("O numero de possibilidades é 1024") + 1, 16));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(mostra(t, tela_esperada({kTitulo, "", " A B C D E F G H I J", "", kGrande}),
                     colunas(kGrande) + 1, 5));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
  // The next table has only its own factors in the heading.
  sentenca_valida("c&b", "CB", "A Quantidade de fatores distintos é:  2",
                  "O numero de possibilidades é  4");
}

TEST_F(Verumb, ContagensExatasParaQuinzeEVinteESeisFatores) {
  struct Caso {
    std::string sentenca, linha_fatores, linha_possib;
  };
  const Caso casos[] = {
      {juntas('a', 'o'), "A Quantidade de fatores distintos é: 15",
       "O numero de possibilidades é 32768"},
      {juntas('a', 'z'), "A Quantidade de fatores distintos é: 26",
       "O numero de possibilidades é 67108864"},
  };
  ASSERT_EQ(casos[1].sentenca.size(), 51u);
  for (const Caso &c : casos) {
    SCOPED_TRACE("sentence \"" + c.sentenca + "\"");
    t.envia(c.sentenca + "\n");
    ASSERT_TRUE(mostra(t, apos_linha(c.sentenca, contagens(c.linha_fatores, c.linha_possib)),
                       colunas(c.linha_possib) + 1, 16));
    ASSERT_TRUE(tecla(t));
    std::string cabecalho = em_colunas(maiusculas(juntas(c.sentenca[0], c.sentenca.back(), "")));
    ASSERT_TRUE(mostra(t, tela_esperada({kTitulo, "", cabecalho, "", kGrande}),
                       colunas(kGrande) + 1, 5));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }
}

TEST_F(Verumb, LinhaLongaDemaisNaoEJulgadaEORestoEDescartado) {
  // 60 characters: valid as a whole and also when cut to 59, so a silent cut
  // would show up as a verdict.
  std::string sessenta;
  for (int n = 0; n < 29; n++) sessenta += "a&";
  sessenta += "a!";
  ASSERT_EQ(sessenta.size(), 60u);
  t.envia(sessenta + "\n");
  ASSERT_TRUE(mostra(t, apos_linha(sessenta, {kLonga}), colunas(kLonga) + 1, 12));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));

  // 100 characters wrap onto row 12; the notice goes on the row below them.
  std::string cem;
  for (int n = 0; n < 49; n++) cem += "b|";
  cem += "b!";
  ASSERT_EQ(cem.size(), 100u);
  t.envia(cem + "\n");
  ASSERT_TRUE(mostra(t, apos_linha(cem.substr(0, 80), {cem.substr(80), kLonga}),
                     colunas(kLonga) + 1, 13));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));

  // Nothing of the long line is left over for the next read.
  sentenca_valida("c", "C", "A Quantidade de fatores distintos é:  1",
                  "O numero de possibilidades é  2");
}

TEST_F(Verumb, SentencaDeCinquentaENoveCaracteresJulgadaInteira) {
  // Each one would be judged otherwise if its last character were dropped.
  const std::string vinte_e_cinco = juntas('a', 'y') + std::string(8, '!') + "&z";
  const std::string com_negacoes = juntas('a', 'z') + std::string(8, '!');
  const std::string conectivo_no_fim = juntas('a', 'z') + std::string(7, '!') + "&";
  for (const std::string *s : {&vinte_e_cinco, &com_negacoes, &conectivo_no_fim})
    ASSERT_EQ(s->size(), 59u) << *s;

  for (const std::string *s : {&vinte_e_cinco, &com_negacoes}) {
    SCOPED_TRACE("sentence \"" + *s + "\"");
    t.envia(*s + "\n");
    ASSERT_TRUE(mostra(t,
                       apos_linha(*s, contagens("A Quantidade de fatores distintos é: 26",
                                                "O numero de possibilidades é 67108864")),
                       colunas("O numero de possibilidades é 67108864") + 1, 16));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(mostra(t, tela_esperada({kTitulo, "", em_colunas(maiusculas(juntas('a', 'z', ""))),
                                         "", kGrande})));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }
  sentenca_invalida(conectivo_no_fim);
}

TEST(VerumbFimDaEntrada, CtrlDNoInicioDaLinhaEncerra) {
  {
    SCOPED_TRACE("at the first prompt");
    TerminalTeste t;
    ASSERT_TRUE(t.inicia({programa("verumb")}));
    ASSERT_TRUE(na_legenda(t));
    t.envia("\x04");
    ASSERT_TRUE(terminou_bem(t));
  }
  {
    SCOPED_TRACE("after an invalid sentence and its key");
    TerminalTeste t;
    ASSERT_TRUE(t.inicia({programa("verumb")}));
    ASSERT_TRUE(na_legenda(t));
    t.envia("ab\n");
    ASSERT_TRUE(mostra(t, apos_linha("ab", {kInvalidaB}), colunas(kInvalidaB) + 1, 12));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
    t.envia("\x04");
    ASSERT_TRUE(terminou_bem(t));
  }
}

TEST(VerumbInterrupcao, CtrlCNoPromptMorrePorSigintComTerminalDevolvido) {
  for (const std::string antes : {"", "a&"}) {
    SCOPED_TRACE("typed before Ctrl-C: \"" + antes + "\"");
    TerminalTeste t;
    ASSERT_TRUE(t.inicia({programa("verumb")}));
    ASSERT_TRUE(na_legenda(t));
    if (!antes.empty()) {
      t.envia(antes);
      ASSERT_TRUE(t.espera_linha(11, antes, kPrazo));
    }
    t.envia("\x03");
    int status = 0;
    ASSERT_TRUE(t.espera_fim(&status, kPrazo));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
    EXPECT_TRUE(t.canonico_com_eco());
  }
}

}  // namespace
