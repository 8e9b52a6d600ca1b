#include "charrules/regras.h"

#include <string.h>

#include "charrules/estado.h"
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

// 1 when `c` is a non-NUL character of `lista`.
int umde(char c, const char *lista) { return c != 0 && strchr(lista, c) != nullptr; }

}  // namespace

const char *mensagemerro(int codigo) {
  return codigo >= 0 && codigo < 12 ? mensagens[codigo] : nullptr;
}

int8_t validaexp(char tx_expressao, int16_t i, char *sentenca) {
  char c = maiuscula(tx_expressao);
  for (int j = 0; sentenca[j] != 0; j++) sentenca[j] = maiuscula(sentenca[j]);
  int16_t ultimocarac = (int16_t)strlen(sentenca);

  // A position at or past the end holds no character: 0 matches no rule's list.
  char adiante[4] = {0, 0, 0, 0};
  for (int k = 1; k <= 3; k++)
    if (i + k < ultimocarac) adiante[k] = sentenca[i + k];

  if (c == '(') paraberto++;
  if (c == ')') parfechado++;

  if (i == 0 && umde(c, ")|<->&")) return 0;
  int16_t primultimo = i + 1 == ultimocarac;
  if (primultimo && umde(c, "(|->&")) return 2;
  if (primultimo && paraberto != parfechado) return 3;

  int16_t ehfatorprox = ehfator(adiante[1]);
  int16_t validado;
  switch (c) {
    case '(':
      if (!ehfatorprox) return 4;
      break;
    case ')':
      validado = primultimo || umde(adiante[1], "'&|-<)");
      if (!validado) return 5;
      break;
    case '\'':
      validado = primultimo || umde(adiante[1], "')&|-<");
      if (!validado) return 7;
      break;
    case '&':
      if (!ehfatorprox && adiante[1] != '(') return 8;
      break;
    case '|':
      if (!ehfatorprox && adiante[1] != '(') return 9;
      break;
    case '-':
      if (!ehfator(adiante[2]) && adiante[2] != '(') return 10;
      break;
    case '<':
      if (!ehfator(adiante[3]) && adiante[3] != '(') return 11;
      break;
    default:
      if (ehfator(c)) {
        validado = primultimo || umde(adiante[1], ")&|'-<>");
        if (!validado) return 6;
      }
      break;
  }
  return 1;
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
