#include "console/tela.h"

#include <string.h>

namespace {

// Each cell holds one character as up to four UTF-8 bytes; length 0 is a blank.
char celula[TELA_LINHAS][TELA_COLUNAS][4];
unsigned char tamanho[TELA_LINHAS][TELA_COLUNAS];
int coluna_atual;  // 0..80; 80 = wrap pending
int linha_atual;   // 0..24
int escrita;
int continuacoes;  // continuation bytes still expected by the last cell
int ultima_linha = -1, ultima_coluna = -1;  // cell that continuation bytes join
tela_linha_fn ao_rolar;

void desce() {
  coluna_atual = 0;
  if (linha_atual < TELA_LINHAS - 1) {
    linha_atual++;
    return;
  }
  if (ao_rolar) {
    char texto[TELA_COLUNAS * 4];
    ao_rolar(texto, tela_texto_linha(0, texto));
  }
  memmove(celula[0], celula[1], sizeof celula[0] * (TELA_LINHAS - 1));
  memmove(tamanho[0], tamanho[1], sizeof tamanho[0] * (TELA_LINHAS - 1));
  memset(tamanho[TELA_LINHAS - 1], 0, sizeof tamanho[0]);
  if (ultima_linha >= 0) ultima_linha--;
}

}  // namespace

void tela_limpa() {
  memset(tamanho, 0, sizeof tamanho);
  coluna_atual = linha_atual = 0;
  escrita = 0;
  continuacoes = 0;
  ultima_linha = ultima_coluna = -1;
}

int tela_move(int coluna, int linha) {
  if (coluna < 1 || coluna > TELA_COLUNAS || linha < 1 || linha > TELA_LINHAS) return 0;
  coluna_atual = coluna - 1;
  linha_atual = linha - 1;
  continuacoes = 0;
  return 1;
}

void tela_poe(unsigned char byte) {
  if (byte == '\n') {
    continuacoes = 0;
    desce();
    escrita = 1;
    return;
  }
  if (byte >= 0x80 && byte < 0xC0 && continuacoes > 0 && ultima_linha >= 0) {
    unsigned char &n = tamanho[ultima_linha][ultima_coluna];
    if (n < 4) celula[ultima_linha][ultima_coluna][n++] = (char)byte;
    continuacoes--;
    return;
  }
  if (coluna_atual >= TELA_COLUNAS) desce();
  celula[linha_atual][coluna_atual][0] = (char)byte;
  tamanho[linha_atual][coluna_atual] = 1;
  ultima_linha = linha_atual;
  ultima_coluna = coluna_atual;
  continuacoes = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  coluna_atual++;
  escrita = 1;
}

void tela_ao_rolar(tela_linha_fn fn) { ao_rolar = fn; }

int tela_texto_linha(int linha, char *destino) {
  int fim = 0, n = 0;
  for (int x = 0; x < TELA_COLUNAS; x++) {
    int t = tamanho[linha][x];
    if (t == 0) {
      destino[n++] = ' ';
      continue;
    }
    memcpy(destino + n, celula[linha][x], t);
    n += t;
    if (!(t == 1 && celula[linha][x][0] == ' ')) fim = n;
  }
  return fim;
}

int tela_celula(int linha, int coluna, char *destino) {
  int t = tamanho[linha][coluna];
  memcpy(destino, celula[linha][coluna], t);
  return t;
}

int tela_linhas_usadas() {
  char texto[TELA_COLUNAS * 4];
  for (int y = TELA_LINHAS - 1; y >= 0; y--)
    if (tela_texto_linha(y, texto) > 0) return y + 1;
  return 0;
}

int tela_escrita() { return escrita; }
int tela_coluna() { return coluna_atual; }
int tela_linha() { return linha_atual; }
