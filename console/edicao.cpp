#include "console/edicao.h"

#include "console/eco.h"
#include "console/entrada.h"
#include "console/saida.h"
#include "console/terminal.h"

namespace {

Digitacao digitacao;

// The signal (SINAL_*) a signal key's effect sends, or -1.
int sinal_da_tecla(int efeito) {
  switch (efeito) {
    case EFEITO_INTERROMPE: return SINAL_INTERROMPE;
    case EFEITO_SAI: return SINAL_SAI;
    case EFEITO_SUSPENDE: return SINAL_SUSPENDE;
  }
  return -1;
}

}  // namespace

void edicao_esquece() {
  digitacao = Digitacao{};
  historico_esquece();
}

int edita(Linha *l) {
  Controles c = terminal_controles();
  linha_limpa(l);
  historico_recomeca();
  terminal_modo(MODO_EDICAO);
  eco_comeca();
  digitacao.literal = 0;
  int completo = 0, pronto = 0, fim_da_entrada = 0;
  while (!pronto && !fim_da_entrada) {
    Fila f = entrada_fila();
    int k = 0;
    while (k < f.n) {
      int efeito;
      k +=
          editor_alimenta(&digitacao, l, f.bytes + k, f.colado + k, f.n - k, completo, &c, &efeito);
      if (efeito == EFEITO_ENTER) pronto = 1;
      if (efeito == EFEITO_FIM) fim_da_entrada = 1;
      // A signal key takes effect at once: nothing typed after it is handled
      // before its signal (a fatal one ends the program right here).
      int sinal = sinal_da_tecla(efeito);
      if (sinal >= 0) {
        terminal_envia_sinal(sinal);
        terminal_toma_sinais();
      }
      // The whole screen, the line as it now is included, on the next update.
      if (efeito == EFEITO_REDESENHA) saida_repinta();
      if (efeito == EFEITO_SEGUE || pronto || fim_da_entrada) break;
    }
    entrada_tira(0, k);
    completo = 0;
    if (pronto || fim_da_entrada) break;
    eco_desenha(l);
    int r = entrada_enche(k < f.n ? ESPERA_SEQUENCIA_MS : -1);
    if (r == 0) completo = 1;
    if (r == 2) {
      eco_recomeca();
      eco_desenha(l);
    }
    if (r < 0) {
      // End of input: a line being typed is done; an empty one is the end.
      if (l->tamanho == 0)
        fim_da_entrada = 1;
      else
        pronto = 1;
    }
  }
  terminal_modo(MODO_SAIDA);
  if (fim_da_entrada) {
    eco_desenha(l);
    return 0;
  }
  eco_termina(l);
  historico_guarda(l->texto, l->tamanho);
  return 1;
}
