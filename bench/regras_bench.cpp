// Speed of the work done for one sentence, without a terminal: judging a
// 59-character sentence by each rule set (and a 1-character one by design
// A's), and building and printing the largest truth table of each design into
// the screen model (design A's also into a transcript, its writes thrown away).
#include <benchmark/benchmark.h>
#include <string.h>

#include "charrules/estado.h"
#include "charrules/regras.h"
#include "charrules/tabela.h"
#include "console/saida.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/regras.h"
#include "neighbourrules/tabela.h"

namespace {

// The neighbour-rule table turns its pages at once here.
int vira_pagina() { return 1; }

// Design A's rules over each character of `modelo`, as the dialog calls them.
void CaracteresDeUmaSentenca(benchmark::State &estado, const char *modelo) {
  preenchefatores();
  for (auto _ : estado) {
    char tx_expressao[60];
    strcpy(tx_expressao, modelo);
    paraberto = parfechado = 0;
    int16_t n = (int16_t)strlen(tx_expressao);
    int8_t retorno = 1;
    for (int16_t k = 0; k < n && retorno == 1; k++)
      retorno = validaexp(tx_expressao[k], k, tx_expressao);
    benchmark::DoNotOptimize(retorno);
  }
}
BENCHMARK_CAPTURE(CaracteresDeUmaSentenca, Longa,
                  "(a&b)->(c|d)<->(e&f)'|(g->h)&(i<->j)|k&l&m&n&o&p&q&r&s&t&u");
BENCHMARK_CAPTURE(CaracteresDeUmaSentenca, DeUmCaracter, "a");

void VizinhosDeUmaSentencaLonga(benchmark::State &estado) {
  const char *modelo = "(a&b)>(c|d)=(e&f)!|(g>h)&(i=j)|k&l&m&n&o&p&q&r&s&t&u&v&w&x";
  for (auto _ : estado) {
    // The sentence hidden from the optimizer each time: with the whole
    // program inlined, a constant sentence would be judged once.
    const char *sentenca = modelo;
    benchmark::DoNotOptimize(sentenca);
    benchmark::DoNotOptimize(valida_sentenca(sentenca));
  }
}
BENCHMARK(VizinhosDeUmaSentencaLonga);

// A writer that takes every byte and keeps none.
int descarta(int /*fd*/, const char * /*p*/, int n) { return n; }

// Design A's ten-factor table, again and again, into the screen model alone
// (SAIDA_MODELO) or into a transcript too (SAIDA_TEXTO, its writes thrown away).
void TabelaDeDezFatores(benchmark::State &estado, int destino) {
  saida_inicia(destino, nullptr);
  saida_escritor(descarta);
  programa_atual = PROGRAMA_LINHA;
  for (auto _ : estado) {
    memset(vetfatores, 0, sizeof vetfatores);
    strcpy(vetfatores, "ABCDEFGHIJ");
    exibetabela();
  }
  saida_escritor(nullptr);
}
BENCHMARK_CAPTURE(TabelaDeDezFatores, NoModelo, SAIDA_MODELO);
BENCHMARK_CAPTURE(TabelaDeDezFatores, NaTranscricao, SAIDA_TEXTO);

void TabelaDeNoveFatoresEmPaginas(benchmark::State &estado) {
  saida_inicia(SAIDA_MODELO, nullptr);
  for (auto _ : estado) {
    strcpy(fator_dist, "abcdefghi");
    c = 9;
    l = 512;
    tabela_verdade(sentenca, 0, vira_pagina);
  }
}
BENCHMARK(TabelaDeNoveFatoresEmPaginas);

}  // namespace

BENCHMARK_MAIN();
