#include "charrules/dialog/dialogo.h"

#include <string.h>

#include "charrules/estado.h"
#include "charrules/fatores.h"
#include "charrules/mensagem.h"
#include "charrules/regras.h"
#include "charrules/tabela.h"
#include "comum/documento.h"
#include "comum/lugar.h"
#include "comum/maiuscula.h"
#include "comum/medida.h"
#include "comum/textos.h"
#include "console/escrita.h"
#include "console/teclado.h"

namespace {

// The legend box's six rows, each ending with a line break.
#define LEGENDA                                   \
  "+-----------------------------------------+\n" \
  "+          Legenda dos conectivos         +\n" \
  "+-----------------------------------------+\n" \
  "+    Implica= ->     Equivalente= <->     +\n" \
  "+    Negado = '    Ou= |     And= &       +\n" \
  "+-----------------------------------------+\n"
#define PEDIDO "Informe a expressao ou FIM para encerrar: "

// The prompt, after the legend box in the line builds: one text either way.
void exibepedido() {
  if (programa_atual == PROGRAMA_LINHA)
    escreve_literal(LEGENDA PEDIDO);
  else
    escreve_literal(PEDIDO);
}

// Under the message: the sentence again and a caret under the character the
// message speaks of. Code 3 speaks of no single character: nothing is shown.
void exibelugar(const char *tx_expressao, int16_t retorno, int16_t i) {
  int16_t tamanho = (int16_t)strlen(tx_expressao);
  int16_t lugar = lugarerro(retorno, i, tamanho);
  if (lugar >= 0) mostra_lugar(tx_expressao, tamanho, lugar);
}

}  // namespace

// Stops at the first mismatch, so it never reads past the NUL of a shorter sentence.
int palavrasaida(const char *tx_expressao) {
  const char saida[] = "FIM";
  for (int j = 0; j < 3; j++)
    if (maiuscula(tx_expressao[j]) != saida[j]) return 0;
  return 1;
}

int verum_dialogo(int qual_programa, const Opcoes *opcoes) {
  if (opcoes->formato != FORMATO_NENHUM) return verum_filtro(qual_programa, opcoes);
  console_inicia();
  programa_atual = qual_programa;
  preenchefatores();
  char tx_expressao[SENTENCA_BYTES] = {0};
  for (;;) {
    memset(vetfatores, 0, sizeof vetfatores);
    paraberto = parfechado = 0;
    limpa_tela();
    // The pass's texts, the echo of piped input among them, go to the screen
    // as one where they can; the legend with the prompt, the same every pass,
    // as a text of its own (the screen remembers how a long text it has just
    // put goes).
    if (programa_atual == PROGRAMA_LINHA) {
      exibepedido();
      escreve_junta();
    } else {
      escreve_junta();
      exibepedido();
    }

    int lido = programa_atual == PROGRAMA_PALAVRA ? le_palavra(tx_expressao, sizeof tx_expressao)
                                                  : le_linha(tx_expressao, sizeof tx_expressao);
    if (lido == LEITURA_FIM) break;
    if (palavrasaida(tx_expressao)) break;

    if (lido == LEITURA_LONGA) {
      escreve(TEXTO_LONGA, SENTENCA_MAXIMO);
    } else {
      int16_t retorno = 1;
      sentencavalida = 1;
      // The length known before the loop, so that its end is no guess.
      int16_t tamanho = medida(tx_expressao);
      int16_t i;
      for (i = 0; i < tamanho; i++) {
        retorno = validaexp(tx_expressao[i], i, tx_expressao);
        if (retorno != 1) {
          sentencavalida = 0;
          break;
        }
      }
      if (sentencavalida == 1) {
        escreve_literal("\n Sentenca valida");
        exibefatores(tx_expressao);
        exibepossibilidades();
        if (opcoes->resultado || opcoes->subformulas || opcoes->classifica)
          exibetabela_opcoes(tx_expressao, opcoes);
        else
          exibetabela();
      } else {
        exibemensagem(retorno);
        if (opcoes->posicao) exibelugar(tx_expressao, retorno, i);
      }
    }
    escreve_solta();
    if (!espera_tecla()) break;
  }
  escreve_solta();
  console_termina();
  return 0;
}
