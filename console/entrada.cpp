#include "console/entrada.h"

#include "console/teclado.h"
#include "console/saida.h"
#include "console/terminal.h"

namespace {

unsigned char bruto[4096];
int inicio, fim;    // pending bytes are bruto[inicio, fim)
int ecoado;         // bytes of the current line up to here have been echoed
int linha_aberta;   // a line has been started and its line end not yet taken
int acabou;         // end of input seen

// On a keyboard the terminal's own echo has shown what was typed, so the echo
// goes to the model only; piped input is shown on a terminal output too.
int para_terminal() { return !terminal_teclado() && saida_destino() == SAIDA_TERMINAL; }

// Echoes the current line from the first byte not yet shown up to its line end
// or to the end of what has been read.
void ecoa_linha() {
  int p = ecoado > inicio ? ecoado : inicio;
  int q = p;
  while (q < fim && bruto[q] != '\n') q++;
  if (q < fim) q++;
  saida_eco((const char *)bruto + p, q - p, para_terminal(), terminal_teclado());
  ecoado = q;
}

int enche() {
  if (acabou) return 0;
  saida_descarrega();
  terminal_modo_linha();
  int n = terminal_le(bruto, (int)sizeof bruto, -1);
  if (n <= 0) {
    acabou = 1;
    return 0;
  }
  inicio = ecoado = 0;
  fim = n;
  return 1;
}

void guarda(char *destino, int tamanho, int *n, int *longa, unsigned char b) {
  if (*n < tamanho - 1)
    destino[(*n)++] = b == 0 ? '\x7f' : (char)b;
  else
    *longa = 1;
}

int espaco(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }

}  // namespace

int entrada_byte(unsigned char *b) {
  if (inicio == fim) {
    if (!enche()) {
      if (!linha_aberta) return 0;
      // End of input inside a line: the line ends here. A terminal's echo
      // showed no line end for it, so only piped input gets one shown.
      linha_aberta = 0;
      if (!terminal_teclado()) saida_eco("\n", 1, para_terminal(), 0);
      *b = '\n';
      return 1;
    }
    if (linha_aberta) ecoa_linha();
  }
  if (!linha_aberta) {
    linha_aberta = 1;
    ecoa_linha();
  }
  *b = bruto[inicio++];
  if (*b == '\n') linha_aberta = 0;
  return 1;
}

void entrada_devolve(const unsigned char *bytes, int n) {
  if (inicio == fim) inicio = fim = ecoado = 0;
  for (int x = 0; x < n && fim < (int)sizeof bruto; x++) bruto[fim++] = bytes[x];
  ecoado = fim;  // read with echo off: the screen never showed them
}

int le_linha(char *destino, int tamanho) {
  unsigned char b;
  int n = 0, longa = 0;
  if (!entrada_byte(&b)) {
    destino[0] = 0;
    return LEITURA_FIM;
  }
  while (b != '\n') {
    guarda(destino, tamanho, &n, &longa, b);
    if (!entrada_byte(&b)) break;
  }
  destino[n] = 0;
  return longa ? LEITURA_LONGA : LEITURA_OK;
}

int le_palavra(char *destino, int tamanho) {
  unsigned char b;
  int n = 0, longa = 0;
  do {
    if (!entrada_byte(&b)) {
      destino[0] = 0;
      return LEITURA_FIM;
    }
  } while (espaco(b));
  // The byte that ends the word is taken too: the next read skips it anyway.
  do guarda(destino, tamanho, &n, &longa, b);
  while (entrada_byte(&b) && !espaco(b));
  destino[n] = 0;
  return longa ? LEITURA_LONGA : LEITURA_OK;
}
