/*
 * Keeps the operations put on the screen as packed bytes in a fixed buffer, and on a resize
 * decodes them in order back into model calls at the new size. While that runs, tela_repetindo()
 * keeps those calls from being appended to, or clearing, the record being read. Once an operation
 * does not fit, the record stays unusable until restarted, and a resize keeps the old cells
 * instead.
 */
#include "console/tela_registro.h"

#include <string.h>

#include "console/tela.h"
#include "console/tela_diario.h"

int registro_guardado;

namespace {

// The record, as operations: an opcode byte and its arguments (16-bit, low
// byte first), text and character bytes following theirs.
enum : char { OP_TEXTO = 'T', OP_CARACTER = 'C', OP_LINHA = 'N', OP_TAB = 'B', OP_MOVE = 'M' };
char registro[1 << 16];
int registro_usado;
int registro_cheio;  // something did not fit: the record is no longer whole
int registro_pausado;

void anota(const char *p, int n) {
  if (registro_pausado || registro_cheio || tela_repetindo()) return;
  if (registro_usado + n > (int)sizeof registro) {
    // Stays set so that later, shorter operations are refused too: a record with a gap would
    // replay another screen.
    registro_cheio = 1;
    return;
  }
  memcpy(registro + registro_usado, p, n);
  registro_usado += n;
}

void anota_op(char op, int a, int b) {
  char cabeca[5] = {op, (char)(a & 0xFF), (char)(a >> 8), (char)(b & 0xFF), (char)(b >> 8)};
  // The lengths must match the steps of p in repete_registro; b is kept only for a move.
  anota(cabeca, op == OP_LINHA || op == OP_TAB ? 1 : op == OP_MOVE ? 5 : 3);
}

}  // namespace

void anota_texto(const char *texto, int n) {
  // Pieces of at most 255 bytes: 600 become 255, 255 and 90, each with its own header; an empty
  // text records nothing.
  for (int k = 0; k < n; k += 255) {
    int m = n - k < 255 ? n - k : 255;
    anota_op(OP_TEXTO, m, 0);
    anota(texto + k, m);
  }
}

void anota_caracter(const char *bytes, int n, int largura) {
  // Two bytes of width 1 pack as 0x0201, read back as a1 = 2 (bytes) and a0 = 1 (width).
  anota_op(OP_CARACTER, largura | (n << 8), 0);
  anota(bytes, n);
}

void anota_linha() { anota_op(OP_LINHA, 0, 0); }
void anota_tab() { anota_op(OP_TAB, 0, 0); }
void anota_move(int coluna, int linha) { anota_op(OP_MOVE, coluna, linha); }

void registro_recomeca() {
  if (tela_repetindo()) return;
  registro_usado = 0;
  registro_cheio = 0;
}

void tela_guarda_registro(int guardar) {
  tela_assenta();
  registro_guardado = guardar;
  registro_usado = registro_cheio = 0;
}

void tela_pausa_registro(int pausado) { registro_pausado = pausado; }

namespace {

// The size set, the record put again at it.
void repete_registro(int linhas, int colunas) {
  tela_dimensiona(linhas, colunas);
  for (int p = 0; p < registro_usado;) {
    char op = registro[p];
    // Unsigned, or a length byte of 200 could read as -56.
    unsigned char a0 = (unsigned char)registro[p + 1], a1 = (unsigned char)registro[p + 2];
    int a = a0 | (a1 << 8);
    switch (op) {
      case OP_TEXTO:
        tela_texto_simples(registro + p + 3, a);
        p += 3 + a;
        break;
      case OP_CARACTER:
        tela_caracter(registro + p + 3, a1, a0);
        p += 3 + a1;
        break;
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
      // An unknown opcode has no known length to step over, so the replay ends.
      default: p = registro_usado; break;
    }
  }
}

}  // namespace

void tela_redimensiona(int linhas, int colunas) {
  tela_assenta();
  tela_repete(1);
  if (registro_cheio || !registro_guardado)
    tela_dimensiona_mantendo(linhas, colunas);
  else
    repete_registro(linhas, colunas);
  tela_repete(0);
}
