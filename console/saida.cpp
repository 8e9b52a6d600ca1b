#include "console/saida.h"

#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include "console/tela.h"

namespace {

int destino = SAIDA_MODELO;
void (*falhou)(int);
int quebrada;  // standard output refused a write: drop everything after it

char buffer[1 << 16];
int usado;

void grava(const char *p, int n) {
  while (n > 0 && !quebrada) {
    ssize_t w = write(1, p, (size_t)n);
    if (w < 0) {
      if (errno == EINTR) continue;
      quebrada = 1;
      if (falhou) falhou(errno);
      return;
    }
    p += w;
    n -= (int)w;
  }
}

void junta(const char *p, int n) {
  if (destino == SAIDA_MODELO) return;
  while (n > 0) {
    if (usado == (int)sizeof buffer) saida_descarrega();
    int livre = (int)sizeof buffer - usado;
    int k = n < livre ? n : livre;
    for (int x = 0; x < k; x++) buffer[usado + x] = p[x];
    usado += k;
    p += k;
    n -= k;
  }
}

void junta_cup(int coluna, int linha) {
  char seq[16];
  int n = snprintf(seq, sizeof seq, "\x1b[%d;%dH", linha, coluna);
  junta(seq, n);
}

void linha_do_transcrito(const char *texto, int n) {
  if (destino != SAIDA_TEXTO) return;
  junta(texto, n);
  junta("\n", 1);
}

void despeja_tela() {
  char texto[TELA_COLUNAS * 4];
  int usadas = tela_linhas_usadas();
  for (int y = 0; y < usadas; y++) linha_do_transcrito(texto, tela_texto_linha(y, texto));
}

// One byte of program text or echo, to the model and, for a terminal, to it.
void poe(unsigned char b, int para_terminal) {
  tela_poe(b);
  if (destino != SAIDA_TERMINAL || !para_terminal) return;
  if (b == '\n')
    junta("\r\n", 2);
  else
    junta((const char *)&b, 1);
}

}  // namespace

void saida_inicia(int d, void (*ao_falhar)(int)) {
  destino = d;
  falhou = ao_falhar;
  quebrada = 0;
  usado = 0;
  tela_limpa();
  tela_ao_rolar(linha_do_transcrito);
}

int saida_destino() { return destino; }

void saida_limpa() {
  if (destino == SAIDA_TERMINAL) junta("\x1b[H\x1b[2J", 7);
  if (destino == SAIDA_TEXTO && tela_escrita()) {
    despeja_tela();
    junta("\f\n", 2);
  }
  tela_limpa();
}

void saida_move(int coluna, int linha) {
  if (tela_move(coluna, linha) && destino == SAIDA_TERMINAL) junta_cup(coluna, linha);
}

void saida_texto(const char *texto, int n) {
  for (int x = 0; x < n; x++) poe((unsigned char)texto[x], 1);
}

void saida_eco(const char *texto, int n, int para_terminal, int tab_avanca) {
  for (int x = 0; x < n; x++) {
    unsigned char b = (unsigned char)texto[x];
    if (b == '\t' && tab_avanca) {
      int alvo = (tela_coluna() / 8 + 1) * 8;
      if (alvo > TELA_COLUNAS - 1) alvo = TELA_COLUNAS - 1;
      if (tela_coluna() < TELA_COLUNAS) tela_move(alvo + 1, tela_linha() + 1);
      if (para_terminal && destino == SAIDA_TERMINAL) junta("\t", 1);
    } else if (b == '\n' || (b >= 32 && b != 127)) {
      poe(b, para_terminal);
    } else {
      poe('^', para_terminal);
      poe((unsigned char)(b ^ 0x40), para_terminal);
    }
  }
}

void saida_descarrega() {
  int n = usado;
  usado = 0;
  grava(buffer, n);
}

void saida_repinta() {
  if (destino != SAIDA_TERMINAL) return;
  char texto[TELA_COLUNAS * 4];
  junta("\x1b[H\x1b[2J", 7);
  for (int y = 0; y < TELA_LINHAS; y++) {
    int n = tela_texto_linha(y, texto);
    if (n == 0) continue;
    junta_cup(1, y + 1);
    junta(texto, n);
  }
  int coluna = tela_coluna(), linha = tela_linha();
  if (coluna < TELA_COLUNAS) {
    junta_cup(coluna + 1, linha + 1);
  } else {
    // Wrap pending after column 80: write the last cell again to get back there.
    char ultima[4];
    int n = tela_celula(linha, TELA_COLUNAS - 1, ultima);
    junta_cup(TELA_COLUNAS, linha + 1);
    junta(n > 0 ? ultima : " ", n > 0 ? n : 1);
  }
  saida_descarrega();
}

void saida_final() {
  if (destino == SAIDA_TEXTO) despeja_tela();
  saida_descarrega();
}
