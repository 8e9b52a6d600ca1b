// The filter of verumb: each line judged by the neighbour rules and answered
// in the document, as the screen answers it.
#include <stdio.h>
#include <string.h>

#include "comum/filtro.h"
#include "comum/maiuscula.h"
#include "comum/textos.h"
#include "neighbourrules/dialog/dialogo.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/fatores.h"
#include "neighbourrules/leitura.h"
#include "neighbourrules/regras.h"
#include "neighbourrules/tabela.h"

int verumb_filtro(const Opcoes *opcoes) { return verumb_filtro_em(opcoes, stdin, stdout); }

int verumb_filtro_em(const Opcoes *opcoes, FILE *entrada, FILE *saida) {
  Filtro filtro;
  filtro_inicia(&filtro, opcoes, entrada, saida);
  for (;;) {
    // The factor scans write letters without a NUL, so the strlen below needs this clearing:
    // without it, a&b after p&q&r would leave abr in fator_dist.
    memset(fator_dist, 0, sizeof fator_dist);
    int lido = filtro_le(&filtro, 0, sentenca, sizeof sentenca);
    if (lido == FILTRO_FIM) break;
    // The test precedes the length one, so it applies to an over-long line too.
    if (sentenca[0] == 'f' && sentenca[1] == 'i' && sentenca[2] == 'm') break;

    // r keeps pointers into these buffers, so they must hold their text until filtro_escreve has
    // run.
    char mensagem[128], aviso[AVISO_BYTES], nomes[SENTENCA_BYTES];
    Leitura leitura;
    Parada parada;
    Resposta r = {sentenca, 0, -1, mensagem, nullptr, -1, nullptr, nullptr};
    if (lido == FILTRO_LONGA) {
      snprintf(mensagem, sizeof mensagem, TEXTO_LONGA, SENTENCA_MAXIMO);
      marca_cortada(sentenca);
    } else if (!examina_sentenca(sentenca, &parada)) {
      r.mensagem = "Sentenca Invalida!!! DIGITE COM ATENCAO!!!";
      if (parada.regra != PARADA_NENHUMA) r.lugar = parada.lugar;
    } else {
      c = chek_fator(sentenca);
      l = num_possibilidades((int16_t)c);
      r.mensagem = "Sentenca Valida";
      // The table's heading shows the factors in upper case.
      int n = (int)strlen(fator_dist);
      // k <= n copies the NUL as well, since nomes starts uninitialised; b>a gives BA.
      for (int k = 0; k <= n; k++) nomes[k] = maiuscula(fator_dist[k]);
      r.fatores = nomes;
      // A sentence the neighbour rules accept may still have no reading; lida hands that outcome
      // to resposta_aceita instead of rejecting the line.
      int lida = leitura_sentenca(sentenca, fator_dist, &leitura);
      resposta_aceita(&r, (int)c, GRADE_COLUNAS, lida, &leitura, aviso);
    }
    filtro_escreve(&filtro, &r);
  }
  return filtro_termina(&filtro);
}
