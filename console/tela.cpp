#include "console/tela.h"

#include <string.h>

namespace {

Celula celulas[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
short usado[TELA_MAX_LINHAS];       // per stored row: cells past this are blank
short suja_de[TELA_MAX_LINHAS], suja_ate[TELA_MAX_LINHAS];
int altura = TELA_LINHAS, largura = TELA_COLUNAS;
int primeira;       // stored row that is screen row 0
int coluna_atual;   // 0..largura; largura = wrap pending
int linha_atual;    // 0..altura-1
int escrita;
long roladas;
tela_rolagem_fn ao_rolar;

// The record of the current screen, as operations.
enum : char { OP_TEXTO = 'T', OP_CARACTER = 'C', OP_LINHA = 'N', OP_TAB = 'B', OP_MOVE = 'M' };
char registro[1 << 16];
int registro_usado;
int registro_cheio;   // something did not fit: the record is no longer whole
int registro_pausado;
int repetindo;        // putting the record again: nothing is recorded, nothing scrolls out
int escondido;        // while repeating, after a move outside the screen

int fisica(int linha) {
  int f = primeira + linha;
  return f >= altura ? f - altura : f;
}

void anota(const char *p, int n) {
  if (repetindo || registro_pausado || registro_cheio) return;
  if (registro_usado + n > (int)sizeof registro) {
    registro_cheio = 1;
    return;
  }
  memcpy(registro + registro_usado, p, n);
  registro_usado += n;
}

void anota_op(char op, int a, int b) {
  char cabeca[5] = {op, (char)(a & 0xFF), (char)(a >> 8), (char)(b & 0xFF), (char)(b >> 8)};
  anota(cabeca, op == OP_LINHA || op == OP_TAB ? 1 : op == OP_MOVE ? 5 : 3);
}

void suja(int f, int de, int ate) {
  if (suja_de[f] >= suja_ate[f]) {
    suja_de[f] = (short)de;
    suja_ate[f] = (short)ate;
    return;
  }
  if (de < suja_de[f]) suja_de[f] = (short)de;
  if (ate > suja_ate[f]) suja_ate[f] = (short)ate;
}

void apaga_linha(int f) {
  memset(celulas[f], 0, sizeof(Celula) * usado[f]);
  usado[f] = 0;
}

void desce() {
  coluna_atual = 0;
  if (linha_atual < altura - 1) {
    linha_atual++;
    return;
  }
  if (ao_rolar && !repetindo) ao_rolar();
  int f = primeira;
  primeira = fisica(1);
  apaga_linha(f);
  // What stands on the terminal for the new bottom row is blank too.
  suja_de[f] = suja_ate[f] = 0;
  roladas++;
}

// Nothing shows in the cell: never written, or a blank written (which a
// terminal shows alike, but keeps apart for copying text).
int branca(const Celula &c) {
  return c.tipo != CELULA_LARGA && (c.tamanho == 0 || (c.tamanho == 1 && c.bytes[0] == ' '));
}

// Blanks the other half of a wide character that the cell `x` of row `f` is part of.
void separa(int f, int x) {
  Celula &c = celulas[f][x];
  if (c.tipo == CELULA_LARGA && x + 1 < largura) {
    memset(&celulas[f][x + 1], 0, sizeof(Celula));
    suja(f, x + 1, x + 2);
  } else if (c.tipo == CELULA_METADE && x > 0) {
    memset(&celulas[f][x - 1], 0, sizeof(Celula));
    suja(f, x - 1, x);
  }
}

// Sets cell `x` of row `f`; the caller has separated it from any wide character.
void poe_celula(int f, int x, const char *bytes, int n, unsigned char tipo) {
  Celula &c = celulas[f][x];
  memset(&c, 0, sizeof c);
  memcpy(c.bytes, bytes, n);
  c.tamanho = (unsigned char)n;
  c.tipo = tipo;
  if (x + 1 > usado[f]) usado[f] = (short)(x + 1);
}

void poe(int f, int x, const char *bytes, int n) {
  separa(f, x);
  poe_celula(f, x, bytes, n, CELULA_SIMPLES);
}

}  // namespace

int celulas_iguais(const Celula *a, const Celula *b) {
  return a->tamanho == b->tamanho && a->tipo == b->tipo && memcmp(a->bytes, b->bytes, a->tamanho) == 0;
}

void tela_dimensiona(int linhas, int colunas) {
  if (linhas < 1) linhas = 1;
  if (linhas > TELA_MAX_LINHAS) linhas = TELA_MAX_LINHAS;
  if (colunas < 1) colunas = 1;
  if (colunas > TELA_MAX_COLUNAS) colunas = TELA_MAX_COLUNAS;
  altura = linhas;
  largura = colunas;
  tela_limpa();
}

int tela_altura() { return altura; }
int tela_largura() { return largura; }

void tela_limpa() {
  for (int f = 0; f < TELA_MAX_LINHAS; f++) {
    if (usado[f]) apaga_linha(f);
    suja_de[f] = suja_ate[f] = 0;
  }
  primeira = 0;
  coluna_atual = linha_atual = 0;
  escrita = 0;
  if (!repetindo) {
    registro_usado = 0;
    registro_cheio = 0;
  }
}

int tela_move(int coluna, int linha) {
  if (coluna < 1 || coluna > largura || linha < 1 || linha > altura) {
    if (repetindo) escondido = 1;
    return 0;
  }
  escondido = 0;
  coluna_atual = coluna - 1;
  linha_atual = linha - 1;
  anota_op(OP_MOVE, coluna, linha);
  return 1;
}

void tela_texto_simples(const char *texto, int n) {
  if (escondido) return;
  if (n <= 0) return;
  if (n < 256) {
    anota_op(OP_TEXTO, n, 0);
    anota(texto, n);
  } else {
    for (int k = 0; k < n; k += 255) tela_texto_simples(texto + k, n - k < 255 ? n - k : 255);
    return;
  }
  int registrado = registro_pausado;
  registro_pausado = 1;  // recorded above as one run
  while (n > 0) {
    if (coluna_atual >= largura) desce();
    int f = fisica(linha_atual);
    int cabe = largura - coluna_atual;
    int k = n < cabe ? n : cabe;
    int de = coluna_atual;
    for (int x = 0; x < k; x++) poe(f, de + x, texto + x, 1);
    suja(f, de, de + k);
    coluna_atual += k;
    texto += k;
    n -= k;
  }
  registro_pausado = registrado;
  escrita = 1;
}

void tela_caracter(const char *bytes, int n, int largura_car) {
  if (escondido) return;
  if (n < 1 || n > 4) return;
  anota_op(OP_CARACTER, largura_car | (n << 8), 0);
  anota(bytes, n);
  escrita = 1;
  if (largura_car == 0) {
    // A combining mark joins the character it follows.
    int x = coluna_atual - 1;
    if (x < 0) return;
    int f = fisica(linha_atual);
    if (celulas[f][x].tipo == CELULA_METADE && x > 0) x--;
    Celula &c = celulas[f][x];
    if (c.tamanho == 0 || c.tamanho + n > CELULA_BYTES) return;
    memcpy(c.bytes + c.tamanho, bytes, n);
    c.tamanho = (unsigned char)(c.tamanho + n);
    suja(f, x, x + (c.tipo == CELULA_LARGA ? 2 : 1));
    return;
  }
  if (largura_car == 2 && largura < 2) largura_car = 1;
  if (coluna_atual + largura_car > largura) desce();
  int f = fisica(linha_atual);
  int x = coluna_atual;
  if (largura_car == 2) {
    separa(f, x);
    separa(f, x + 1);
    poe_celula(f, x, bytes, n, CELULA_LARGA);
    poe_celula(f, x + 1, "", 0, CELULA_METADE);
    suja(f, x, x + 2);
  } else {
    poe(f, x, bytes, n);
    suja(f, x, x + 1);
  }
  coluna_atual += largura_car;
}

void tela_nova_linha() {
  if (escondido) return;
  anota_op(OP_LINHA, 0, 0);
  desce();
  escrita = 1;
}

void tela_tabulacao() {
  if (escondido) return;
  anota_op(OP_TAB, 0, 0);
  if (coluna_atual >= largura) return;
  int alvo = (coluna_atual / 8 + 1) * 8;
  coluna_atual = alvo < largura - 1 ? alvo : largura - 1;
}

void tela_poe_cursor(int linha, int coluna) {
  if (linha < 0 || linha >= altura || coluna < 0 || coluna > largura) return;
  linha_atual = linha;
  coluna_atual = coluna;
}

void tela_ao_rolar(tela_rolagem_fn fn) { ao_rolar = fn; }
long tela_roladas() { return roladas; }

const Celula *tela_celula_em(int linha, int coluna) { return &celulas[fisica(linha)][coluna]; }

int tela_texto_linha(int linha, char *destino) {
  int f = fisica(linha);
  int fim = usado[f] < largura ? usado[f] : largura;
  while (fim > 0 && branca(celulas[f][fim - 1])) fim--;
  int n = 0;
  for (int x = 0; x < fim; x++) {
    const Celula &c = celulas[f][x];
    if (c.tamanho == 0) {
      if (c.tipo != CELULA_METADE) destino[n++] = ' ';
      continue;
    }
    memcpy(destino + n, c.bytes, c.tamanho);
    n += c.tamanho;
  }
  return n;
}

int tela_linhas_usadas() {
  for (int y = altura - 1; y >= 0; y--) {
    int f = fisica(y);
    for (int x = (usado[f] < largura ? usado[f] : largura) - 1; x >= 0; x--)
      if (!branca(celulas[f][x])) return y + 1;
  }
  return 0;
}

int tela_escrita() { return escrita; }
int tela_coluna() { return coluna_atual; }
int tela_linha() { return linha_atual; }

int tela_suja(int linha, int *de, int *ate) {
  int f = fisica(linha);
  if (suja_de[f] >= suja_ate[f]) return 0;
  *de = suja_de[f];
  *ate = suja_ate[f] < largura ? suja_ate[f] : largura;
  return *de < *ate;
}

void tela_marca_limpa(int linha) {
  int f = fisica(linha);
  suja_de[f] = suja_ate[f] = 0;
}

void tela_marca_toda_suja() {
  for (int y = 0; y < altura; y++) {
    int f = fisica(y);
    suja_de[f] = 0;
    suja_ate[f] = (short)largura;
  }
}

void tela_pausa_registro(int pausado) { registro_pausado = pausado; }

void tela_registra_texto(const char *texto, int n) {
  int pausado = registro_pausado;
  registro_pausado = 0;
  for (int k = 0; k < n; k += 255) {
    int m = n - k < 255 ? n - k : 255;
    anota_op(OP_TEXTO, m, 0);
    anota(texto + k, m);
  }
  registro_pausado = pausado;
}

void tela_registra_caracter(const char *bytes, int n, int largura_car) {
  int pausado = registro_pausado;
  registro_pausado = 0;
  anota_op(OP_CARACTER, largura_car | (n << 8), 0);
  anota(bytes, n);
  registro_pausado = pausado;
}

void tela_registra_tabulacao() {
  int pausado = registro_pausado;
  registro_pausado = 0;
  anota_op(OP_TAB, 0, 0);
  registro_pausado = pausado;
}

void tela_registra_linha() {
  int pausado = registro_pausado;
  registro_pausado = 0;
  anota_op(OP_LINHA, 0, 0);
  registro_pausado = pausado;
}

void tela_redimensiona(int linhas, int colunas) {
  if (registro_cheio) {
    // Keep what fits: the cells of the old screen, top left aligned.
    static Celula guardadas[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
    int velha_altura = altura, velha_largura = largura;
    int coluna = coluna_atual, linha = linha_atual;
    for (int y = 0; y < velha_altura; y++) memcpy(guardadas[y], celulas[fisica(y)], sizeof(Celula) * velha_largura);
    int cheio = registro_cheio;
    repetindo = 1;
    tela_dimensiona(linhas, colunas);
    repetindo = 0;
    registro_cheio = cheio;
    for (int y = 0; y < altura && y < velha_altura; y++) {
      int n = velha_largura < largura ? velha_largura : largura;
      memcpy(celulas[y], guardadas[y], sizeof(Celula) * n);
      // A wide character cut in half by the new width is no character.
      if (n > 0 && celulas[y][n - 1].tipo == CELULA_LARGA) memset(&celulas[y][n - 1], 0, sizeof(Celula));
      usado[y] = (short)n;
      for (int x = 0; x < n; x++)
        if (celulas[y][x].tamanho) escrita = 1;
    }
    coluna_atual = coluna < largura ? coluna : largura;
    linha_atual = linha < altura ? linha : altura - 1;
    return;
  }
  repetindo = 1;
  tela_dimensiona(linhas, colunas);
  escondido = 0;
  for (int p = 0; p < registro_usado;) {
    char op = registro[p];
    unsigned char a0 = (unsigned char)registro[p + 1], a1 = (unsigned char)registro[p + 2];
    int a = a0 | (a1 << 8);
    switch (op) {
      case OP_TEXTO:
        tela_texto_simples(registro + p + 3, a);
        p += 3 + a;
        break;
      case OP_CARACTER: {
        int n = a1;
        tela_caracter(registro + p + 3, n, a0);
        p += 3 + n;
        break;
      }
      case OP_LINHA:
        tela_nova_linha();
        p += 1;
        break;
      case OP_TAB:
        tela_tabulacao();
        p += 1;
        break;
      case OP_MOVE: {
        unsigned char b0 = (unsigned char)registro[p + 3], b1 = (unsigned char)registro[p + 4];
        tela_move(a, b0 | (b1 << 8));
        p += 5;
        break;
      }
      default:
        p = registro_usado;
        break;
    }
  }
  escondido = 0;
  repetindo = 0;
}
