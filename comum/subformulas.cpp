/*
 * Turns a reading, a list of instructions with operands before what they build, into a table of
 * subformulas, then evaluates it for one combination of factor values. monta_subformulas must run
 * first, since the other functions follow the operand links it stores. linha_subformulas gets its
 * letters from avalia_subformulas and sets each under its connective.
 */
#include "comum/subformulas.h"

#include <string.h>

void monta_subformulas(const Leitura *leitura, const char *sentenca, Subformulas *s) {
  int8_t pilha[LEITURA_SIMBOLOS];
  int topo = 0;
  s->quantas = 0;
  int n = leitura->tamanho;
  for (int k = 0; k < n; k++) {
    const Simbolo &ins = leitura->instrucoes[k];
    s->esquerda[k] = s->direita[k] = -1;
    if (ins.peca == PECA_FATOR) {
      s->inicio[k] = ins.lugar;
      s->fim[k] = (int8_t)(ins.lugar + 1);
    } else if (ins.peca == PECA_NEGA) {
      s->esquerda[k] = pilha[--topo];
      s->inicio[k] = s->inicio[s->esquerda[k]];
      s->fim[k] = (int8_t)(ins.lugar + 1);
    } else {
      // The second operand was pushed last, so it comes off first; swapped, A->B would be
      // evaluated as B->A.
      s->direita[k] = pilha[--topo];
      s->esquerda[k] = pilha[--topo];
      s->inicio[k] = s->inicio[s->esquerda[k]];
      s->fim[k] = s->fim[s->direita[k]];
    }
    // A "(" just before a well-formed text and a ")" just after it are a pair.
    while (s->inicio[k] > 0 && sentenca[s->inicio[k] - 1] == '(' && sentenca[s->fim[k]] == ')') {
      // In "(A->B)'" the implication spans bytes 1 to 4 and grows here to 0 to 5; the negation,
      // built next, starts from that 0 and ends after its mark.
      s->inicio[k]--;
      s->fim[k]++;
    }
    pilha[topo++] = (int8_t)k;
    if (ins.peca != PECA_FATOR) s->instrucao[s->quantas++] = (int8_t)k;
  }
  if (s->quantas == 0 && n > 0) s->instrucao[s->quantas++] = (int8_t)(n - 1);
}

int lugar_principal(const Leitura *leitura) {
  return leitura->instrucoes[leitura->tamanho - 1].lugar;
}

namespace {

// The value of every instruction, operands before what they build.
void avalia_instrucoes(const Leitura *leitura, const Subformulas *s, const char *valores,
                       char *valor) {
  for (int k = 0; k < leitura->tamanho; k++) {
    const Simbolo &ins = leitura->instrucoes[k];
    char a = s->esquerda[k] >= 0 ? valor[s->esquerda[k]] : 0;
    char b = s->direita[k] >= 0 ? valor[s->direita[k]] : 0;
    switch (ins.peca) {
      case PECA_FATOR: valor[k] = valores[ins.fator] == 'V'; break;
      case PECA_NEGA: valor[k] = !a; break;
      case PECA_E: valor[k] = a && b; break;
      case PECA_OU: valor[k] = a || b; break;
      case PECA_IMPLICA: valor[k] = !a || b; break;
      // Whatever piece is left is taken as the equivalence; == works because each stored value is
      // exactly 0 or 1.
      default: valor[k] = a == b; break;
    }
  }
}

}  // namespace

void avalia_subformulas(const Leitura *leitura, const Subformulas *s, const char *valores,
                        char *saida) {
  char valor[LEITURA_SIMBOLOS];
  avalia_instrucoes(leitura, s, valores, valor);
  for (int c = 0; c < s->quantas; c++) saida[c] = valor[s->instrucao[c]] ? 'V' : 'F';
}

int linha_subformulas(const Leitura *leitura, const Subformulas *s, const char *valores,
                      char *linha) {
  char saida[LEITURA_SIMBOLOS];
  avalia_subformulas(leitura, s, valores, saida);
  memset(linha, ' ', SENTENCA_BYTES);
  int tamanho = 0;
  for (int c = 0; c < s->quantas; c++) {
    int lugar = leitura->instrucoes[s->instrucao[c]].lugar;
    if (lugar < 0 || lugar >= SENTENCA_BYTES - 1) continue;
    linha[lugar] = saida[c];
    // Connectives are not built in left-to-right order, so the rightmost place is kept; at most
    // 59, it leaves room for the NUL.
    if (lugar + 1 > tamanho) tamanho = lugar + 1;
  }
  linha[tamanho] = 0;
  return tamanho;
}
