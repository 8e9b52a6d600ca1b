#include "comum/apontador.h"

void aponta(const char *sentenca, int tamanho, int lugar, char *linha, char *marca) {
  int n = 0;           // bytes in `linha`
  int coluna = 0;      // columns `linha` takes so far
  int seguintes = 0;   // continuation bytes the last UTF-8 character still expects
  int alvo = -1;       // column of byte `lugar`
  for (int k = 0; k < tamanho; k++) {
    unsigned char b = (unsigned char)sentenca[k];
    if (b >= 0x80 && b < 0xC0 && seguintes > 0) {
      // Joins the column of the character it continues.
      seguintes--;
      if (k == lugar) alvo = coluna - 1;
      linha[n++] = (char)b;
      continue;
    }
    if (k == lugar) alvo = coluna;
    if (b < 32 || b == 127) {
      linha[n++] = '^';
      linha[n++] = (char)(b ^ 0x40);
      coluna += 2;
      seguintes = 0;
    } else {
      linha[n++] = (char)b;
      coluna++;
      seguintes = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    }
  }
  linha[n] = 0;
  if (alvo < 0) alvo = coluna;
  int m = 0;
  while (m < alvo) marca[m++] = ' ';
  marca[m++] = '^';
  marca[m] = 0;
}
