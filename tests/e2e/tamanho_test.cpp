// The programs at the terminal's real size: the model wraps, scrolls and
// bounds the cursor at that size, design B's pages fill its height, a resize
// while the program waits draws the current screen again at the new size, and
// a terminal too small for design B's fixed positions gets a plain notice.
#include <string>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

// `linhas` as the rows of a terminal `largura` columns wide shows them.
Tela quebradas(const Tela &linhas, int largura) {
  Tela t;
  for (const std::string &l : linhas) {
    if (l.empty()) t.push_back("");
    for (size_t k = 0; k < l.size(); k += largura) t.push_back(l.substr(k, largura));
  }
  return t;
}

// The last `altura` rows of `linhas`: what a screen of that height shows after
// scrolling them through.
Tela ultimas(const Tela &linhas, int altura) {
  if ((int)linhas.size() <= altura) return linhas;
  return Tela(linhas.end() - altura, linhas.end());
}

struct Altura {
  const char *nome;
  int linhas;
};

class PaginasDoB : public testing::TestWithParam<Altura> {};

// Rows 5 to H - 1 hold combinations, "Pressione uma tecla para continuar" row H.
TEST_P(PaginasDoB, EnchemAAlturaDoTerminal) {
  const int altura = GetParam().linhas, por_pagina = altura - 5;
  TerminalTeste t(altura, 80);
  ASSERT_TRUE(comeca(t, kVerumb));
  t.envia("a&b&c&d&e\r");
  ASSERT_TRUE(espera_tela_com_cursor(t, tela_apos(kVerumb, "a&b&c&d&e", telas::contagens_b(5)),
                                     Modo::tecla));
  t.envia("k");
  for (int de = 0; de < 32; de += por_pagina) {
    SCOPED_TRACE("page from combination " + std::to_string(de));
    int ate = de + por_pagina < 32 ? de + por_pagina : 32;
    Tela pagina = telas::pagina_b("ABCDE", de, ate);
    if (ate < 32) {
      pagina.resize(altura);
      pagina[altura - 1] = telas::kContinuaB;
      ASSERT_TRUE(espera_tela(t, pagina, Modo::tecla));
    } else {
      ASSERT_TRUE(espera_tela_com_cursor(t, pagina, Modo::tecla));
    }
    t.envia("k");
  }
  ASSERT_TRUE(espera_prompt(t, kVerumb));
}

INSTANTIATE_TEST_SUITE_P(Alturas, PaginasDoB,
                         testing::Values(Altura{"De24Linhas", 24}, Altura{"De25Linhas", 25},
                                         Altura{"De30Linhas", 30}),
                         [](const testing::TestParamInfo<Altura> &i) {
                           return std::string(i.param.nome);
                         });

// Text wraps at the terminal's own width: on 40 columns the legend box and
// the prompt take two rows each, and the answer scrolls at its height.
TEST(TamanhoA, QuebraNaLarguraDoTerminal) {
  TerminalTeste t(25, 40);
  ASSERT_TRUE(t.inicia({programa("verum4l")}));
  Tela topo = quebradas(legenda_a(), 40);
  ASSERT_TRUE(espera_tela(t, junta(topo, quebradas({kPromptA}, 40)), Modo::linha, {3, 14}));
  t.envia("a&b\r");
  const Tela digitada = quebradas({kPromptA + "a&b"}, 40);
  const Tela resposta = junta(junta(junta(topo, digitada), {""}), telas::aceite_a(true, "AB"));
  ASSERT_TRUE(espera_tela(t, ultimas(resposta, 25), Modo::tecla, {3, 25}));
}

// A resize at the prompt: the screen is drawn again at the new size, the line
// being typed with it, and typing goes on.
TEST(TamanhoA, RedimensionarNoPromptRedesenha) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerum4l));
  t.envia("a&");
  ASSERT_TRUE(espera_tela(t, tela_apos(kVerum4l, "a&", {}), Modo::linha, {45, 7}));
  ASSERT_TRUE(t.redimensiona(20, 30));
  Tela tela = junta(quebradas(legenda_a(), 30), quebradas({kPromptA + "a&"}, 30));
  ASSERT_TRUE(espera_tela(t, ultimas(tela, 20), Modo::linha, {15, 14}));
  ASSERT_TRUE(t.redimensiona(25, 80));
  ASSERT_TRUE(espera_tela(t, tela_apos(kVerum4l, "a&", {}), Modo::linha, {45, 7}));
  t.envia("b\r");
  ASSERT_TRUE(espera_aceita(t, kVerum4l, "a&b", "AB"));
}

// At a key wait too: the answer is drawn again, and the wait goes on.
TEST(TamanhoB, RedimensionarNaEsperaDeTecla) {
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, kVerumb));
  t.envia("a&b\r");
  const Tela contagens = tela_apos(kVerumb, "a&b", telas::contagens_b(2));
  ASSERT_TRUE(espera_tela_com_cursor(t, contagens, Modo::tecla));
  ASSERT_TRUE(t.redimensiona(24, 100));
  ASSERT_TRUE(espera_tela_com_cursor(t, contagens, Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(espera_tela_com_cursor(t, telas::pagina_b("AB", 0, 4), Modo::tecla));
}

// A resize while a page of the table is shown: that page is drawn again from
// its first combination at the new size, and the pages go on from there.
TEST(TamanhoB, RedimensionarNumaPaginaDaTabela) {
  TerminalTeste t(24, 80);
  ASSERT_TRUE(comeca(t, kVerumb));
  t.envia("a&b&c&d&e&f\r");
  ASSERT_TRUE(espera_tela_com_cursor(t, tela_apos(kVerumb, "a&b&c&d&e&f", telas::contagens_b(6)),
                                     Modo::tecla));
  auto pagina = [](int de, int ate, int altura) {
    Tela p = telas::pagina_b("ABCDEF", de, ate);
    p.resize(altura);
    p[altura - 1] = telas::kContinuaB;
    return p;
  };
  t.envia("k");
  ASSERT_TRUE(espera_tela(t, pagina(0, 19, 24), Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(espera_tela(t, pagina(19, 38, 24), Modo::tecla));
  ASSERT_TRUE(t.redimensiona(16, 60));
  ASSERT_TRUE(espera_tela(t, pagina(19, 30, 16), Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(espera_tela(t, pagina(30, 41, 16), Modo::tecla));
  ASSERT_TRUE(t.redimensiona(30, 100));
  ASSERT_TRUE(espera_tela(t, pagina(30, 55, 30), Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(espera_tela_com_cursor(t, telas::pagina_b("ABCDEF", 55, 64), Modo::tecla));
  // The last page too: on 10 rows its 9 combinations take two pages.
  ASSERT_TRUE(t.redimensiona(10, 80));
  ASSERT_TRUE(espera_tela(t, pagina(55, 60, 10), Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(espera_tela_com_cursor(t, telas::pagina_b("ABCDEF", 60, 64), Modo::tecla));
  t.envia("k");
  ASSERT_TRUE(t.espera_texto("Digite a sentenca, Digite 'fim' para sair:", kPrazo))
      << t.tela_texto();
  ASSERT_TRUE(espera_modo(t, Modo::linha));
}

// Too small for design B's fixed positions: said on the row above the prompt,
// and the dialog goes on.
TEST(TamanhoB, TerminalPequenoDemaisAvisa) {
  TerminalTeste t(14, 80);
  ASSERT_TRUE(t.inicia({programa("verumb")}));
  ASSERT_TRUE(t.espera_linha(9, "Terminal pequeno: use ao menos 53x16", kPrazo)) << t.tela_texto();
  ASSERT_TRUE(espera_modo(t, Modo::linha));
  t.envia("a\r");
  ASSERT_TRUE(t.espera_texto("Sentenca Valida", kPrazo)) << t.tela_texto();
}

}  // namespace
