// verumb end to end, in an 80x25 pseudo-terminal read through libvterm: the
// legend screen, the verdicts, the two counts, the truth tables (paged when
// they are long), sentences of the largest size, and the exit word. (Ctrl-C,
// Ctrl-D, keys and overlong lines are the console's, tested with the console.)
#include <string>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

using telas::contagens_b;
using telas::em_colunas;
using telas::kContinuaB;
using telas::kGrandeB;
using telas::kTituloB;
using telas::maiusculas;
using telas::pagina_b;

const Programa &p = kVerumb;

// The legend, the typed line on row 11 and `abaixo` from row 12 down.
Tela apos_linha(const std::string &digitada, const Tela &abaixo) {
  return tela_apos(p, digitada, abaixo);
}

// The letters from `primeira` to `ultima` joined by `ligacao`.
std::string juntas(char primeira, char ultima, const std::string &ligacao = "&") {
  std::string s(1, primeira);
  for (char ch = primeira + 1; ch <= ultima; ch++) s += ligacao + ch;
  return s;
}

// The legend screen, cursor at column 1 of row 11, the line read under way.
testing::AssertionResult na_legenda(TerminalTeste &t) { return espera_prompt(t, p); }

// Presses one key once the program waits for it.
testing::AssertionResult tecla(TerminalTeste &t) {
  testing::AssertionResult r = espera_modo(t, Modo::tecla);
  if (r) t.envia("k");
  return r;
}

class Verumb : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(comeca(t, p)); }

  // A valid sentence of at most four factors, from the legend back to the legend:
  // counts, key, the whole table with the cursor after its last cell, key.
  void sentenca_valida(const std::string &sentenca, const std::string &fatores) {
    SCOPED_TRACE("sentence \"" + sentenca + "\"");
    t.envia(sentenca + "\n");
    int n = (int)fatores.size();
    ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(sentenca, contagens_b(n)), Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(espera_tela_com_cursor(t, pagina_b(fatores, 0, 1 << n), Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }

  // A malformed sentence: the verdict after it, then a key gives the legend.
  void sentenca_invalida(const std::string &sentenca) {
    SCOPED_TRACE("sentence \"" + sentenca + "\"");
    t.envia(sentenca + "\n");
    ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(sentenca, {kInvalidaB}), Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }

  TerminalTeste t;
};

TEST_F(Verumb, LegendaEPromptNasPosicoesFixas) {
  // SetUp has waited for the exact screen and cursor; check a few anchors by
  // position as well, so a miss shows plainly where a text landed.
  EXPECT_EQ(t.linha(1).find("Tabela"), 14u);      // column 15
  EXPECT_EQ(t.linha(2).find("Conectivos"), 19u);  // column 20
  EXPECT_EQ(t.linha(3), "");
  EXPECT_EQ(t.linha(9), "");
  for (int r = 4; r <= 8; r++) {
    EXPECT_EQ(t.linha(r).find_first_not_of(' '), 23u) << "row " << r;  // column 24
    EXPECT_EQ(t.linha(r).size(), 41u) << "row " << r;                  // symbol in column 41
  }
  EXPECT_EQ(t.linha(10).find("Digite"), 0u);
  EXPECT_EQ(t.cursor_coluna(), 1);
  EXPECT_EQ(t.cursor_linha(), 11);
  EXPECT_TRUE(esperas::no_modo(t, Modo::linha));
}

TEST_F(Verumb, SentencasValidasContagensETabela) {
  struct Caso {
    std::string sentenca, fatores;
  };
  // One run, one sentence after the other: each heading also shows that the
  // factor list of the sentence before was emptied.
  const Caso casos[] = {
      {"a&b", "AB"}, {"f", "F"},        {"(a&b)>c", "ABC"},
      {"a|a", "A"},  {"(b&a)>b", "BA"}, {"d!=(c|b)&a", "DCBA"},
  };
  for (const Caso &c : casos) {
    sentenca_valida(c.sentenca, c.fatores);
    if (HasFatalFailure()) return;
  }
}

// The verdict and the counts for a&b written out as literal rows, so the shared
// builders are checked against them once.
TEST_F(Verumb, VereditoValidoTerminaEmDoisBrancos) {
  t.envia("a&b\n");
  ASSERT_TRUE(espera_tela_com_cursor(
      t,
      apos_linha("a&b", {"Sentenca Valida", "", "A Quantidade de fatores distintos é:  2", "",
                         "O numero de possibilidades é  4"}),
      Modo::tecla));
  // The two blanks are invisible on a blank row: look for them in what was
  // written, right before the line end.
  const std::string &saida = t.bruto();
  size_t k = saida.find("Sentenca Valida");
  ASSERT_NE(k, std::string::npos);
  std::string depois = saida.substr(k + 15, 3);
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

// A sentence beginning with "fim" is invalid by the neighbour rules: its verdict
// is shown, and then the program ends without a key, drawing nothing more.
struct Saida {
  const char *nome;
  std::string sentenca;
};

void PrintTo(const Saida &s, std::ostream *os) { *os << s.nome; }

class PalavraDeSaida : public testing::TestWithParam<Saida> {};

TEST_P(PalavraDeSaida, MostraOVereditoEEncerraSemTecla) {
  const std::string &s = GetParam().sentenca;
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(s + "\n");
  const Tela fim = apos_linha(s, {kInvalidaB});
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));  // no key was pressed
  // Nothing more was drawn on the way out; the last row is ended, so that the
  // shell's prompt stands on a row of its own.
  EXPECT_TRUE(esperas::espera_tela(t, fim, Modo::qualquer, {1, 13}));
}

INSTANTIATE_TEST_SUITE_P(Verumb, PalavraDeSaida,
                         testing::Values(Saida{"Fim", "fim"}, Saida{"FimX", "fimx"},
                                         Saida{"FimEA", "fim&a"}),
                         [](const testing::TestParamInfo<Saida> &i) {
                           return std::string(i.param.nome);
                         });

TEST(VerumbSaida, PalavraDeSaidaDepoisDeOutrasSentencas) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("a\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha("a", contagens_b(1)), Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(espera_tela_com_cursor(t, pagina_b("A", 0, 2), Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
  t.envia("fim\n");
  ASSERT_TRUE(esperas::termina_devolvendo(t, Fim::status(0)));
  EXPECT_TRUE(esperas::espera_tela(t, apos_linha("fim", {kInvalidaB}), Modo::qualquer, {1, 13}));
}

TEST_F(Verumb, TabelaDeTresFatoresNaOrdemDeAparicao) {
  t.envia("b!=(c&a)\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha("b!=(c&a)", contagens_b(3)), Modo::tecla));
  ASSERT_TRUE(tecla(t));
  // Written out once, so the shared oracle is checked against the literal table.
  ASSERT_TRUE(espera_tela_com_cursor(t,
                                     {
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
                                     },
                                     Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
}

TEST_F(Verumb, TabelaDeCincoFatoresEmDuasPaginas) {
  const std::string s = "a&b&c&d&e";
  t.envia(s + "\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(s, contagens_b(5)), Modo::tecla));
  ASSERT_TRUE(tecla(t));

  Tela primeira = pagina_b("ABCDE", 0, 20);
  primeira.resize(25);
  primeira[24] = kContinuaB;
  ASSERT_TRUE(espera_tela(t, primeira, Modo::tecla));
  EXPECT_EQ(t.linha(5), " V V V V V");
  EXPECT_EQ(t.linha(24), " F V V F F");  // combination 20 (19 from 0)
  ASSERT_TRUE(tecla(t));

  Tela segunda = pagina_b("ABCDE", 20, 32);
  EXPECT_EQ(segunda[4], " F V F V V");  // combination 21
  EXPECT_EQ(segunda[15], " F F F F F");
  ASSERT_TRUE(espera_tela_com_cursor(t, segunda, Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
}

TEST_F(Verumb, DezFatoresSoAvisoEListaEsvaziada) {
  const std::string s = juntas('a', 'j');
  ASSERT_EQ(s, "a&b&c&d&e&f&g&h&i&j");
  t.envia(s + "\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(s, contagens_b(10)), Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(
      espera_tela_com_cursor(t, {kTituloB, "", " A B C D E F G H I J", "", kGrandeB}, Modo::tecla));
  ASSERT_TRUE(tecla(t));
  ASSERT_TRUE(na_legenda(t));
  // The next table has only its own factors in the heading.
  sentenca_valida("c&b", "CB");
}

TEST_F(Verumb, ContagensExatasParaQuinzeEVinteESeisFatores) {
  struct Caso {
    std::string sentenca;
    int fatores;
    std::string linha_possib;
  };
  const Caso casos[] = {
      {juntas('a', 'o'), 15, "O numero de possibilidades é 32768"},
      {juntas('a', 'z'), 26, "O numero de possibilidades é 67108864"},
  };
  ASSERT_EQ(casos[1].sentenca.size(), 51u);
  for (const Caso &c : casos) {
    SCOPED_TRACE("sentence \"" + c.sentenca + "\"");
    t.envia(c.sentenca + "\n");
    Tela contagens = contagens_b(c.fatores);
    ASSERT_EQ(contagens.back(), c.linha_possib);
    ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(c.sentenca, contagens), Modo::tecla));
    ASSERT_TRUE(tecla(t));
    std::string cabecalho = em_colunas(maiusculas(juntas(c.sentenca[0], c.sentenca.back(), "")));
    ASSERT_TRUE(espera_tela_com_cursor(t, {kTituloB, "", cabecalho, "", kGrandeB}, Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }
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
    ASSERT_TRUE(espera_tela_com_cursor(t, apos_linha(*s, contagens_b(26)), Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(
        espera_tela(t, {kTituloB, "", em_colunas(maiusculas(juntas('a', 'z', ""))), "", kGrandeB},
                    Modo::tecla));
    ASSERT_TRUE(tecla(t));
    ASSERT_TRUE(na_legenda(t));
  }
  sentenca_invalida(conectivo_no_fim);
}

}  // namespace
