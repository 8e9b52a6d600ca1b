// The output operations of the console, over the screen model and its output.
#include "console/escrita.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "console/largura.h"
#include "console/saida.h"
#include "console/tela.h"

void limpa_tela() { saida_limpa(); }

void move_cursor(int coluna, int linha) { saida_move(coluna, linha); }

int linhas_da_tela() { return tela_altura(); }
int colunas_da_tela() { return tela_largura(); }

namespace {

// The widths and precisions of numbers are kept to two digits, so that one
// converted number (a double up to 1e308 has 309 integer digits) always fits
// `convertido`; a string's width has no limit.
const int MAXIMO_CAMPO = 99;

int le_numero(const char **p) {
  int n = 0;
  while (**p >= '0' && **p <= '9') {
    if (n < 10000) n = n * 10 + (**p - '0');
    (*p)++;
  }
  return n;
}

void brancos(int n) {
  while (n-- > 0) saida_texto(" ", 1);
}

}  // namespace

// Plain text goes to the output in runs; each conversion is formatted on its
// own, so no text is ever cut to fit a buffer.
void escreve(const char *formato, ...) {
  va_list args;
  va_start(args, formato);
  const char *p = formato;
  while (*p) {
    const char *corrida = p;
    while (*p && *p != '%') p++;
    if (p > corrida) saida_texto(corrida, (int)(p - corrida));
    if (!*p) break;

    // %[flags][width or *][.precision][length]conversion
    const char *inicio = p++;
    while (*p && strchr("-+ #0", *p)) p++;
    const char *fim_flags = p;
    int largura;
    if (*p == '*') {
      largura = va_arg(args, int);
      p++;
    } else {
      largura = le_numero(&p);
    }
    if (largura < 0) largura = 0;
    int precisao = -1;
    if (*p == '.') {
      p++;
      precisao = le_numero(&p);
    }
    while (*p == 'l' || *p == 'h') p++;
    char conversao = *p;
    if (!conversao) break;
    p++;

    char especificacao[16];
    int n = 0;
    especificacao[n++] = '%';
    for (const char *f = inicio + 1; f < fim_flags && n < 8; f++) especificacao[n++] = *f;
    int largura_numero = largura < MAXIMO_CAMPO ? largura : MAXIMO_CAMPO;
    n += snprintf(especificacao + n, sizeof especificacao - n, largura_numero ? "%d" : "", largura_numero);
    if (precisao > MAXIMO_CAMPO) precisao = MAXIMO_CAMPO;
    if (precisao >= 0) n += snprintf(especificacao + n, sizeof especificacao - n, ".%d", precisao);

    char convertido[512];
    int tamanho = 0;
    switch (conversao) {
      case '%':
        saida_texto("%", 1);
        break;
      case 's': {
        const char *s = va_arg(args, const char *);
        if (!s) s = "(null)";
        int k = (int)strlen(s);
        if (precisao >= 0 && precisao < k) k = precisao;
        int esquerda = memchr(inicio, '-', fim_flags - inicio) != nullptr;
        if (!esquerda) brancos(largura - k);
        saida_texto(s, k);
        if (esquerda) brancos(largura - k);
        break;
      }
      case 'c':
        especificacao[n++] = 'c';
        especificacao[n] = 0;
        tamanho = snprintf(convertido, sizeof convertido, especificacao, va_arg(args, int));
        break;
      case 'i':
      case 'd':
        especificacao[n++] = 'd';
        especificacao[n] = 0;
        tamanho = snprintf(convertido, sizeof convertido, especificacao, va_arg(args, int));
        break;
      case 'f':
        especificacao[n++] = 'f';
        especificacao[n] = 0;
        tamanho = snprintf(convertido, sizeof convertido, especificacao, va_arg(args, double));
        break;
      default:  // not a conversion this console knows: shown as written
        saida_texto(inicio, (int)(p - inicio));
        break;
    }
    if (tamanho > 0) saida_texto(convertido, tamanho);
  }
  va_end(args);
}

void escreve_texto(const char *texto, int n) { saida_texto_de_entrada(texto, n); }

int colunas_do_texto(const char *texto, int n) { return largura_texto(texto, n); }

char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }
