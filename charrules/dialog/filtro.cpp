// The filter of verum4, verum4l and verum1: each sentence judged by the
// character rules and answered in the document, as the screen answers it.
#include <stdio.h>
#include <string.h>

#include "charrules/dialog/dialogo.h"
#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "charrules/leitura.h"
#include "charrules/regras.h"
#include "charrules/tabela.h"
#include "comum/filtro.h"
#include "comum/textos.h"

namespace {

// The message of error `codigo` with its number, without the blank some end in.
void mensagem_do_erro(int codigo, char *texto, int tamanho) {
  // The message text is itself the format string, and the code is the argument that fills in its
  // number.
  snprintf(texto, tamanho, mensagemerro(codigo), codigo);
  for (int n = (int)strlen(texto); n > 0 && texto[n - 1] == ' '; n--) texto[n - 1] = 0;
}

}  // namespace

int verum_filtro(int qual_programa, const Opcoes *opcoes) {
  return verum_filtro_em(qual_programa, opcoes, stdin, stdout);
}

int verum_filtro_em(int qual_programa, const Opcoes *opcoes, FILE *entrada, FILE *saida) {
  programa_atual = qual_programa;
  preenchefatores();
  Filtro filtro;
  filtro_inicia(&filtro, opcoes, entrada, saida);
  char tx_expressao[SENTENCA_BYTES] = {0};
  for (;;) {
    // listafatores appends to what vetfatores already holds, so factors left from the sentence
    // before would be listed again here.
    memset(vetfatores, 0, sizeof vetfatores);
    // validaexp adds to these counts at each character and the last character compares them, so
    // each sentence must start from zero.
    paraberto = parfechado = 0;
    int lido =
        filtro_le(&filtro, qual_programa == PROGRAMA_PALAVRA, tx_expressao, sizeof tx_expressao);
    // The exit word is tested before the length, so an overlong sentence that begins with FIM ends
    // the run as well.
    if (lido == FILTRO_FIM || palavrasaida(tx_expressao)) break;

    // The answer keeps pointers into these buffers, so they must outlive the call that writes it.
    char mensagem[128], aviso[AVISO_BYTES];
    Leitura leitura;
    Resposta r = {tx_expressao, 0, -1, mensagem, nullptr, -1, nullptr, nullptr};
    if (lido == FILTRO_LONGA) {
      snprintf(mensagem, sizeof mensagem, TEXTO_LONGA, SENTENCA_MAXIMO);
      marca_cortada(tx_expressao);
      filtro_escreve(&filtro, &r);
      continue;
    }
    // The index outlives the loop because lugarerro needs the place where judging stopped. By the
    // rules in julga.h, "A&" passes at 0 and gives code 2 at 1. With a length of 0 the loop does
    // not run and the sentence counts as accepted.
    int16_t retorno = 1, tamanho = (int16_t)strlen(tx_expressao), i;
    for (i = 0; i < tamanho; i++) {
      retorno = validaexp(tx_expressao[i], i, tx_expressao);
      if (retorno != 1) break;
    }
    if (retorno != 1) {
      mensagem_do_erro(retorno, mensagem, sizeof mensagem);
      r.erro = retorno;
      r.lugar = lugarerro(retorno, i, tamanho);
    } else {
      r.mensagem = "Sentenca valida";
      r.fatores = vetfatores;
      int n = listafatores(tx_expressao);
      // Runs after listafatores, which fills the list handed over here.
      int lida = leituraexp(tx_expressao, vetfatores, &leitura);
      resposta_aceita(&r, n, TABELA_FATORES, lida, &leitura, aviso);
    }
    filtro_escreve(&filtro, &r);
  }
  return filtro_termina(&filtro);
}
