// A page of the table as one text against the same page drawn part by part,
// each at its place: the same screens at every page turn and at the end, the
// same cursor, `i` and result, over every table size, every option, screens
// from too small for the fast way to taller than it takes, and a resize.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/tela.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/tabela.h"
#include "neighbourrules/tela_modelo_test.h"

namespace {

// What a page turn shows: the screen and the cursor.
struct Vista {
  std::vector<std::string> tela;
  int coluna, linha;
  bool operator==(const Vista &o) const {
    return tela == o.tela && coluna == o.coluna && linha == o.linha;
  }
};

void PrintTo(const Vista &v, std::ostream *os) {
  *os << "cursor (" << v.coluna << ", " << v.linha << ")";
  for (const std::string &linha : v.tela) *os << "\n|" << linha << "|";
}

Vista vista() { return {tela_inteira(), tela_coluna(), tela_linha()}; }

struct Desenho {
  std::vector<Vista> vistas;  // at each turn, then at the end
  int resultado, indice;
};

std::vector<Vista> viradas;
int turno_do_tamanho;  // the turn that answers "drawn again" after a resize; -1: none
int linhas_novas, colunas_novas;

int vira_pagina() {
  viradas.push_back(vista());
  if ((int)viradas.size() - 1 == turno_do_tamanho) {
    tela_redimensiona(linhas_novas, colunas_novas);
    return PAGINA_DE_NOVO;
  }
  return 1;
}

Desenho desenha(int rapida, const char *s, const char *lista, int mostra, int linhas, int colunas) {
  saida_inicia(SAIDA_MODELO, nullptr);
  tela_redimensiona(linhas, colunas);
  tabela_pagina_rapida(rapida);
  viradas.clear();
  strcpy(sentenca, s);
  memset(fator_dist, 0, sizeof fator_dist);
  strcpy(fator_dist, lista);
  c = (double)strlen(lista);
  l = (double)(1 << strlen(lista));
  i = -7;
  int resultado = tabela_verdade(sentenca, mostra, vira_pagina);
  Desenho d = {viradas, resultado, i};
  d.vistas.push_back(vista());
  tabela_pagina_rapida(1);
  return d;
}

TEST(PaginaNumTexto, ComoParteAParte) {
  struct Sentenca {
    const char *sentenca, *lista;
  };
  const Sentenca sentencas[] = {
      {"a", "a"},
      // Valid by the rules, but no formula: the notice, cut or wrapped on a
      // narrow screen, or from the cursor where its column lies past the last.
      {"a)&(b", "ab"},
      {"a)&(b&c&d&e&f", "abcdef"},
      {"(a>b)&a>b", "ab"},
      {"a|b>c!", "abc"},
      {"(a=b)&c|d", "abcd"},
      {"a&b&c&d&e", "abcde"},
      {"a>b>c>d>e>f", "abcdef"},
      {"a|b|c|d|e|f|g", "abcdefg"},
      {"(a&b)|(c&d)|(e&f)|(g&h)", "abcdefgh"},
      {"a!&b!&c!&d!&e!&f!&g!&h!&i&(a|b|c|d|e|f|g|h|i)&(i|a|b|c|d|e)", "abcdefghi"},
      {"a&b&c&d&e&f&g&h&i&j", "abcdefghij"},  // too many factors: the notice instead
  };
  const int opcoes[] = {0,
                        TABELA_RESULTADO,
                        TABELA_SUBFORMULAS,
                        TABELA_VEREDITO,
                        TABELA_RESULTADO | TABELA_VEREDITO,
                        TABELA_SUBFORMULAS | TABELA_VEREDITO};
  struct Tamanho {
    int linhas, colunas;
  };
  // Around the widths of the title, the rows and the sentence's column, and
  // the heights of a page of one row and of the longest text in one.
  const Tamanho tamanhos[] = {
      {25, 80}, {24, 80}, {5, 80},  {6, 80},   {4, 80},   {3, 80},    {2, 40},  {16, 53},
      {25, 14}, {25, 13}, {25, 12}, {25, 19},  {25, 20},  {25, 21},   {25, 22}, {25, 9},
      {25, 7},  {25, 6},  {25, 5},  {25, 3},   {25, 2},   {6, 20},    {8, 16},  {7, 12},
      {40, 30}, {25, 38}, {9, 120}, {128, 80}, {129, 80}, {200, 100},
  };
  for (const Sentenca &s : sentencas)
    for (int mostra : opcoes)
      for (int espera : {0, (int)TABELA_ESPERA_NO_FIM})
        for (const Tamanho &t : tamanhos)
          for (int resize : {-1, 0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << s.sentenca << ", options " << (mostra | espera) << ", " << t.linhas
                         << "x" << t.colunas << ", resize at turn " << resize);
            turno_do_tamanho = resize;
            linhas_novas = t.linhas > 12 ? t.linhas - 7 : t.linhas + 20;
            colunas_novas = t.colunas > 30 ? t.colunas - 25 : t.colunas + 40;
            Desenho parte = desenha(0, s.sentenca, s.lista, mostra | espera, t.linhas, t.colunas);
            Desenho junta = desenha(1, s.sentenca, s.lista, mostra | espera, t.linhas, t.colunas);
            ASSERT_EQ(junta.vistas.size(), parte.vistas.size());
            for (size_t k = 0; k < parte.vistas.size(); k++)
              ASSERT_EQ(junta.vistas[k], parte.vistas[k]) << "view " << k;
            ASSERT_EQ(junta.resultado, parte.resultado);
            ASSERT_EQ(junta.indice, parte.indice);
            for (size_t k = 0; k < sizeof fator_dist; k++) ASSERT_EQ(fator_dist[k], 0);
          }
  saida_inicia(SAIDA_MODELO, nullptr);
}

}  // namespace
