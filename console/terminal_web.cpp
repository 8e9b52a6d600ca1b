// The platform seam for the browser (emscripten): the page's terminal widget is
// the terminal. The page's glue (web/verum.mjs, as Module.verum) keeps the keys
// that came, the widget's size and what the terminal's line discipline would do
// with the signal characters; this file asks it. A wait for keys suspends the
// program (Asyncify) until a key, a resize, a signal character or the time
// limit wakes it, so the page goes on meanwhile.
//
// What a page has no counterpart for: no job control (no stop, no resume, no
// background), no second terminal, no end of input but Ctrl-D, no hang-up.
#include <emscripten.h>
#include <stdlib.h>

#include "console/terminal.h"

namespace {

// The signal numbers a shell adds to 128 in the exit status.
const int SINAL_INT = 2, SINAL_QUIT = 3;

// What the glue's wait answers.
enum { WEB_PRONTO, WEB_TEMPO, WEB_REDIMENSIONOU, WEB_INTERROMPE, WEB_SAI };

int (*redesenhar)(int);
void (*morrer)(int, int);
int sinal_pendente;  // a signal the line editor sent, taken at the next wait or write
int redimensionou;   // the widget's size changed; the console has not seen it yet

// Writes the bytes to the widget (fd 1 and 2 alike: both are the terminal).
EM_JS(void, web_escreve, (const char *p, int n), { Module.verum.escreve(HEAPU8.slice(p, p + n)); });

// Moves up to n of the bytes that came into destino; returns how many.
EM_JS(int, web_le, (unsigned char *destino, int n), {
  const bytes = Module.verum.le(n);
  HEAPU8.set(bytes, destino);
  return bytes.length;
});

// Waits for a key, a resize or a signal character, or `espera_ms` (< 0: no
// limit); answers one of WEB_*. The program is suspended meanwhile (an
// Asyncify import: the glue hands the answer to Asyncify's wake-up).
EM_JS(int, web_espera, (int espera_ms), { return Module.verum.suspende(Asyncify, espera_ms); });

EM_JS(int, web_linhas, (), { return Module.verum.linhas(); });
EM_JS(int, web_colunas, (), { return Module.verum.colunas(); });
EM_JS(void, web_modo, (int modo), { Module.verum.modo(modo); });

void sai_se_sinal() {
  if (sinal_pendente && morrer) morrer(sinal_pendente, 0);
}

// One wait of the glue; a signal character ends the program right here, a
// resize is noted for the console.
int espera(int espera_ms) {
  sai_se_sinal();
  int r = web_espera(espera_ms);
  if (r == WEB_INTERROMPE || r == WEB_SAI) {
    sinal_pendente = r == WEB_INTERROMPE ? SINAL_INT : SINAL_QUIT;
    sai_se_sinal();
  }
  if (r == WEB_REDIMENSIONOU) redimensionou = 1;
  return r;
}

int escreve(const char *p, int n) {
  if (n > 0) web_escreve(p, n);
  return n;
}

}  // namespace

int terminal_inicia() {
  sinal_pendente = 0;
  redimensionou = 0;
  web_modo(MODO_SAIDA);
  return TECLADO_ENTRADA;
}

int terminal_teclado() { return TECLADO_ENTRADA; }
int terminal_fd_teclas() { return 0; }
int terminal_saida_tty() { return 1; }
int terminal_fd_eco() { return -1; }

// The usual characters of a Linux terminal, the ones the widget sends:
// Backspace is DEL.
Controles terminal_controles() {
  Controles c;
  c.apaga = 0x7f;
  c.mata = 'U' & 0x1f;
  c.apaga_palavra = 'W' & 0x1f;
  c.fim = 'D' & 0x1f;
  c.literal = 'V' & 0x1f;
  c.interrompe = 'C' & 0x1f;
  c.sai = '\\' & 0x1f;
  c.suspende = 'Z' & 0x1f;
  return c;
}

// The widget turns "\n" into "\r\n" itself, as a terminal's output does.
int terminal_linha_com_cr() { return 0; }

void terminal_tamanho(int, int *linhas, int *colunas) {
  *linhas = web_linhas();
  *colunas = web_colunas();
  if (*linhas <= 0 || *colunas <= 0) {
    *linhas = 25;
    *colunas = 80;
  }
}

void terminal_modo(int modo) { web_modo(modo); }

int terminal_em_primeiro_plano() { return 1; }

void terminal_restaura() { web_modo(MODO_SAIDA); }

void terminal_ganchos(int (*ao_redesenhar)(int), void (*ao_morrer)(int, int)) {
  redesenhar = ao_redesenhar;
  morrer = ao_morrer;
}

// Nothing stops or resumes a program in a page.
void terminal_sequencias(const char *, const char *, int) {}

int terminal_espera_leitura(int, int espera_ms) {
  double limite = espera_ms >= 0 ? emscripten_get_now() + espera_ms : 0;
  for (;;) {
    if (redimensionou) {
      redimensionou = 0;
      if (redesenhar && redesenhar(0)) return ESPERA_EVENTO;
    }
    int resta = -1;
    if (espera_ms >= 0) {
      double ms = limite - emscripten_get_now();
      resta = ms > 0 ? (int)ms : 0;
    }
    int r = espera(resta);
    if (r == WEB_PRONTO) return ESPERA_PRONTO;
    if (r == WEB_TEMPO) return ESPERA_TEMPO;
  }
}

int terminal_le(int, unsigned char *destino, int n) {
  for (;;) {
    int lidos = web_le(destino, n);
    if (lidos > 0) return lidos;
    espera(-1);
  }
}

int terminal_escreve(int, const char *p, int n) {
  int r = escreve(p, n);
  sai_se_sinal();
  return r;
}

int terminal_escreve_tudo(int, const char *p, int n) { return escreve(p, n); }

int terminal_escreve_sem_esperar(int, const char *p, int n) { return escreve(p, n); }

// The widget takes every write whole: nothing waits, nothing is cut.
int terminal_escreve_na_saida(int, const char *p, int n) { return escreve(p, n); }
int terminal_escreve_no_lugar_do_retido(int, const char *p, int n) { return escreve(p, n); }

int terminal_saida_cortada() { return 0; }

// No job control in a page: the suspend character does nothing, as on a
// terminal where the program cannot be stopped.
void terminal_envia_sinal(int qual) {
  if (qual == SINAL_INTERROMPE) sinal_pendente = SINAL_INT;
  if (qual == SINAL_SAI) sinal_pendente = SINAL_QUIT;
}

void terminal_toma_sinais() { sai_se_sinal(); }

void terminal_sai(int sinal, int status) { exit(status ? status : 128 + sinal); }
