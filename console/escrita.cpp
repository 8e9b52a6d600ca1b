// The output operations of the console, over the screen model and its output.
#include <stdarg.h>
#include <stdio.h>

#include "console/console.h"
#include "console/saida.h"

void limpa_tela() { saida_limpa(); }

void move_cursor(int coluna, int linha) { saida_move(coluna, linha); }

void escreve(const char *formato, ...) {
  char texto[512];
  va_list args;
  va_start(args, formato);
  int n = vsnprintf(texto, sizeof texto, formato, args);
  va_end(args);
  if (n < 0) return;
  if (n >= (int)sizeof texto) n = (int)sizeof texto - 1;
  saida_texto(texto, n);
}

char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }
