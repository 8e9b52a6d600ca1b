// The output operations of the console, over the screen model and its output.
#include "console/escrita.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "console/largura.h"
#include "console/numero.h"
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

// A double that holds a whole number, not negative, small enough to print exactly as one.
int inteiro_exato(double v) { return v >= 0 && v < 1e15 && v == (double)(long long)v; }

// `v` as "%*.*f" prints a whole number: right-aligned in `largura` columns,
// `decimais` zeros after the point. Returns the length.
int escreve_inteiro(char *destino, unsigned long long v, int decimais, int largura) {
  char d[128];
  int n = (int)sizeof d;
  for (int k = 0; k < decimais; k++) d[--n] = '0';
  if (decimais > 0) d[--n] = '.';
  do d[--n] = (char)('0' + v % 10);
  while ((v /= 10) > 0);
  int tamanho = (int)sizeof d - n, brancos_antes = largura > tamanho ? largura - tamanho : 0;
  memset(destino, ' ', brancos_antes);
  memcpy(destino + brancos_antes, d + n, tamanho);
  return brancos_antes + tamanho;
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
    const char *marca = strchr(p, '%');
    p = marca ? marca : p + strlen(p);
    if (p > corrida) saida_texto(corrida, (int)(p - corrida));
    if (!*p) break;
    // The usual plain conversions, with nothing between '%' and their letter.
    if (p[1] == 'c') {
      char c = (char)va_arg(args, int);
      saida_texto(&c, 1);
      p += 2;
      continue;
    }
    if (p[1] == 's') {
      const char *t = va_arg(args, const char *);
      if (!t) t = "(null)";
      saida_texto(t, (int)strlen(t));
      p += 2;
      continue;
    }
    if (p[1] == 'i' || p[1] == 'd') {
      char d[11];
      int v = va_arg(args, int), n = 0;
      if (v < 0) d[n++] = '-';
      n += digitos_decimais(v < 0 ? 0u - (unsigned)v : (unsigned)v, d + n);
      saida_texto(d, n);
      p += 2;
      continue;
    }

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

    int largura_numero = largura < MAXIMO_CAMPO ? largura : MAXIMO_CAMPO;
    if (precisao > MAXIMO_CAMPO) precisao = MAXIMO_CAMPO;
    // For the C library: the conversion as written, its width and precision kept to two digits.
    char especificacao[24];
    auto especifica = [&](char letra) {
      int n = 0;
      especificacao[n++] = '%';
      for (const char *f = inicio + 1; f < fim_flags && n < 8; f++) especificacao[n++] = *f;
      if (largura_numero)
        n += snprintf(especificacao + n, sizeof especificacao - n, "%d", largura_numero);
      if (precisao >= 0)
        n += snprintf(especificacao + n, sizeof especificacao - n, ".%d", precisao);
      especificacao[n++] = letra;
      especificacao[n] = 0;
      return especificacao;
    };

    char convertido[512];
    int tamanho = 0;
    switch (conversao) {
      case '%': saida_texto("%", 1); break;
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
        tamanho = snprintf(convertido, sizeof convertido, especifica('c'), va_arg(args, int));
        break;
      case 'i':
      case 'd':
        tamanho = snprintf(convertido, sizeof convertido, especifica('d'), va_arg(args, int));
        break;
      case 'f': {
        double v = va_arg(args, double);
        if (fim_flags == inicio + 1 && inteiro_exato(v)) {
          // A whole number (the counts): its digits, then the decimals' zeros.
          tamanho = escreve_inteiro(convertido, (unsigned long long)v, precisao < 0 ? 6 : precisao,
                                    largura_numero);
          break;
        }
        tamanho = snprintf(convertido, sizeof convertido, especifica('f'), v);
        break;
      }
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

int caracter_do_texto(const char *texto, int n) {
  return grafema_em((const unsigned char *)texto, n);
}
