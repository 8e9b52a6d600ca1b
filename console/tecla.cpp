// The key wait: one key press, however many bytes the key sends.
#include "console/teclado.h"
#include "console/entrada.h"
#include "console/saida.h"
#include "console/terminal.h"

namespace {

// Longest gap between the bytes of one key. A key's bytes may come in separate
// writes a few milliseconds apart; a lone Escape is known when this runs out.
const int ESPERA_SEQUENCIA_MS = 100;

// Next byte of the key, or -1 when none comes in time, or -2 at end of input.
int seguinte() {
  unsigned char b;
  int r = terminal_le(&b, 1, ESPERA_SEQUENCIA_MS);
  if (r == 0) return -2;
  return r < 0 ? -1 : b;
}

// Takes the continuation bytes of a UTF-8 character whose lead byte is `lead`.
// A byte that is no continuation belongs to the next input and is handed back.
void continuacoes(unsigned char lead) {
  int faltam = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  while (faltam-- > 0) {
    int b = seguinte();
    if (b < 0) return;
    if ((b & 0xC0) != 0x80) {
      unsigned char de_volta = (unsigned char)b;
      entrada_devolve(&de_volta, 1);
      return;
    }
  }
}

// After ESC: CSI (ESC [ parameters intermediates final), SS3 (ESC O x), Alt plus
// a key (ESC x), or Escape alone.
void sequencia() {
  int b = seguinte();
  if (b < 0) return;
  if (b == 'O') {
    seguinte();
    return;
  }
  if (b != '[') {
    continuacoes((unsigned char)b);
    return;
  }
  b = seguinte();
  if (b == '[') {  // the Linux console's F1 to F5: ESC [ [ A
    seguinte();
    return;
  }
  while (b >= 0x20 && b <= 0x3F) b = seguinte();
  // b is now the final byte (0x40 to 0x7E), or nothing came, or the sequence was
  // broken off; in every case the key is over.
}

}  // namespace

int espera_tecla() {
  if (!terminal_teclado()) return 1;
  saida_descarrega();
  terminal_modo_tecla();
  unsigned char b;
  int r = terminal_le(&b, 1, -1);
  if (r > 0) {
    if (b == 0x1b)
      sequencia();
    else
      continuacoes(b);
  }
  terminal_modo_linha();
  return r > 0;
}
