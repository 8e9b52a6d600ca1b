#include "charrules/regras.h"

#include "charrules/estado.h"
#include "charrules/julga.h"
#include "comum/maiuscula.h"

namespace {

const char *const mensagens[12] = {
    "Invalida, erro: %i-sentenca comencando com )|<& ",
    nullptr,
    "Invalida, erro: %i-ultimo caracter (|->& ",
    "Invalida, erro: %i-total de ( diferente de ) ",
    "Invalida, erro: %i-caracter depois de ( nao é fator",
    "Invalida, erro: %i-caracter depois de ) nao é '&|->fator<)",
    "Invalida, erro: %i-caracter depois de fator nao é )&|'<->",
    "Invalida, erro: %i-caracter depois de ' nao é ')&|-><->",
    "Invalida, erro: %i-caracter depois & nao é fator ou (",
    "Invalida, erro: %i-caracter depois | nao é fator ou (",
    "Invalida, erro: %i-caracter depois -> nao é fator ou (",
    "Invalida, erro: %i-caracter depois <-> nao é fator ou (",
};

// The buffer folded last, as one of two: `sem_saltos` when its sentence is
// short (up to sixteen characters, so that for a run of short sentences the
// way taken is no guess) or has a "-" or "<", whose characters are then judged
// by julga_sem_saltos; `com_saltos` otherwise, judged by julga_com_saltos,
// which then only branches at the sentence's end. The other is null. Both ways
// give the same codes.
const char *com_saltos, *sem_saltos;

// The whole sentence to upper case in place, then the way for it: once per
// sentence, out of the way of the path every other character takes, which
// calls nothing.
__attribute__((noinline)) int8_t dobra_e_julga(char tx_expressao, int16_t i, char *sentenca) {
  int n = dobra_sentenca(sentenca);
  if (n <= 16 || julgamento::tem_adiante(sentenca, n)) {
    com_saltos = nullptr;
    sem_saltos = sentenca;
    return julgamento::julga_sem_saltos(tx_expressao, i, sentenca);
  }
  com_saltos = sentenca;
  sem_saltos = nullptr;
  return julgamento::julga_com_saltos(tx_expressao, i, sentenca);
}

}  // namespace

const char *mensagemerro(int codigo) {
  return codigo >= 0 && codigo < 12 ? mensagens[codigo] : nullptr;
}

int8_t validaexp(char tx_expressao, int16_t i, char *sentenca) {
  // The whole buffer is folded once per sentence: on its first character, or
  // when the buffer is not the one folded last. Both ways class a letter alike
  // in either case, so the verdict never rests on that.
  if (i != 0 && sentenca == com_saltos)
    return julgamento::julga_com_saltos(tx_expressao, i, sentenca);
  if (i != 0 && sentenca == sem_saltos)
    return julgamento::julga_sem_saltos(tx_expressao, i, sentenca);
  return dobra_e_julga(tx_expressao, i, sentenca);
}

int16_t lugarerro(int codigo, int16_t i, int16_t tamanho) {
  int adiante;
  if (codigo == 0 || codigo == 2)
    adiante = 0;
  else if (codigo >= 4 && codigo <= 9)
    adiante = 1;
  else if (codigo == 10)
    adiante = 2;
  else if (codigo == 11)
    adiante = 3;
  else
    return -1;
  int lugar = i + adiante;
  return (int16_t)(lugar > tamanho ? tamanho : lugar);
}
