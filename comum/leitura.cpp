#include "comum/leitura.h"

namespace {

// A recursive-descent parser, one routine per level of precedence; each one
// appends the instructions of what it read to the program, operands first.
// Every instruction stands for one symbol consumed, so the program never holds
// more instructions than there are symbols.
struct Analise {
  const Simbolo *simbolos;
  int pos;
  Leitura *saida;
};

int atual(const Analise *a) {
  if (a->pos >= LEITURA_SIMBOLOS - 1) return PECA_FIM;
  return a->simbolos[a->pos].peca;
}

// Appends the instruction of symbol `simbolo` with kind `peca`.
void emite(Analise *a, int8_t peca, const Simbolo &simbolo) {
  Leitura *s = a->saida;
  s->instrucoes[s->tamanho].peca = peca;
  s->instrucoes[s->tamanho].fator = peca == PECA_FATOR ? simbolo.fator : 0;
  s->instrucoes[s->tamanho].lugar = simbolo.lugar;
  s->tamanho++;
}

int equivalencia(Analise *a);

// A factor or a parenthesised formula.
int primario(Analise *a) {
  if (atual(a) == PECA_FATOR) {
    emite(a, PECA_FATOR, a->simbolos[a->pos]);
    a->pos++;
    return 1;
  }
  if (atual(a) != PECA_ABRE) return 0;
  a->pos++;
  if (!equivalencia(a) || atual(a) != PECA_FECHA) return 0;
  a->pos++;
  return 1;
}

// A primary followed by any number of negations, each negating all before it.
int negada(Analise *a) {
  if (!primario(a)) return 0;
  while (atual(a) == PECA_NEGA) {
    emite(a, PECA_NEGA, a->simbolos[a->pos]);
    a->pos++;
  }
  return 1;
}

// A left-grouping chain of `operando` joined by `conectivo`.
int cadeia(Analise *a, int (*operando)(Analise *), int8_t conectivo) {
  if (!operando(a)) return 0;
  while (atual(a) == conectivo) {
    const Simbolo &simbolo = a->simbolos[a->pos];
    a->pos++;
    if (!operando(a)) return 0;
    emite(a, conectivo, simbolo);
  }
  return 1;
}

int conjuncao(Analise *a) { return cadeia(a, negada, PECA_E); }
int disjuncao(Analise *a) { return cadeia(a, conjuncao, PECA_OU); }

// Implies groups to the right: the right operand is itself an implication.
int implicacao(Analise *a) {
  if (!disjuncao(a)) return 0;
  if (atual(a) != PECA_IMPLICA) return 1;
  const Simbolo &simbolo = a->simbolos[a->pos];
  a->pos++;
  if (!implicacao(a)) return 0;
  emite(a, PECA_IMPLICA, simbolo);
  return 1;
}

int equivalencia(Analise *a) { return cadeia(a, implicacao, PECA_EQUIVALE); }

}  // namespace

int le_formula(const Simbolo *simbolos, Leitura *leitura) {
  leitura->tamanho = 0;
  leitura->falha = -1;
  Analise a = {simbolos, 0, leitura};
  if (equivalencia(&a) && atual(&a) == PECA_FIM) return 1;
  // Every routine stops at the symbol it could not take, without consuming it.
  leitura->tamanho = 0;
  leitura->falha = simbolos[a.pos < LEITURA_SIMBOLOS - 1 ? a.pos : LEITURA_SIMBOLOS - 1].lugar;
  return 0;
}

char avalia_formula(const Leitura *leitura, const char *valores) {
  char pilha[LEITURA_SIMBOLOS];
  int topo = 0;
  for (int k = 0; k < leitura->tamanho; k++) {
    const Simbolo &s = leitura->instrucoes[k];
    if (s.peca == PECA_FATOR) {
      pilha[topo++] = valores[s.fator] == 'V';
      continue;
    }
    if (s.peca == PECA_NEGA) {
      pilha[topo - 1] = !pilha[topo - 1];
      continue;
    }
    char b = pilha[--topo];
    char &x = pilha[topo - 1];
    switch (s.peca) {
      case PECA_E: x = x && b; break;
      case PECA_OU: x = x || b; break;
      case PECA_IMPLICA: x = !x || b; break;
      case PECA_EQUIVALE: x = x == b; break;
    }
  }
  return topo == 1 && pilha[0] ? 'V' : 'F';
}
