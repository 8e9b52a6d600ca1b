#include "comum/lugar.h"

#include "comum/textos.h"
#include "console/escrita.h"

namespace {

const char RETICENCIAS[] = TEXTO_RETICENCIAS;
const int TAMANHO_RETICENCIAS = sizeof RETICENCIAS - 1;

// Start of the character before byte `pos` (a character start), from the
// start: only that walk tells where the characters lie.
int anterior(const char *s, int tamanho, int pos) {
  int p = 0, antes = 0;
  while (p < pos) {
    antes = p;
    p += caracter_do_texto(s + p, tamanho - p);
  }
  return antes;
}

// Cells a part of the row takes: the bytes [de, ate) and the marks of a cut.
int celulas(const char *s, int tamanho, int de, int ate, int fim_do_lugar) {
  int c = colunas_do_texto(s + de, ate - de);
  if (de > 0) c += TAMANHO_RETICENCIAS;
  if (ate < tamanho) c += TAMANHO_RETICENCIAS;
  if (fim_do_lugar) c++;  // the caret after the last character
  return c;
}

}  // namespace

Recorte recorta_lugar(const char *sentenca, int tamanho, int lugar, int colunas) {
  // The character that holds byte `lugar`: it starts at `alvo`.
  int alvo = 0;
  while (alvo < tamanho) {
    int g = caracter_do_texto(sentenca + alvo, tamanho - alvo);
    if (lugar < alvo + g) break;
    alvo += g;
  }
  int no_fim = alvo == tamanho;
  int de = alvo, ate = no_fim ? alvo : alvo + caracter_do_texto(sentenca + alvo, tamanho - alvo);
  if (celulas(sentenca, tamanho, 0, tamanho, no_fim) <= colunas) {
    de = 0;
    ate = tamanho;
  } else {
    // One character more on each side in turn, while the row holds them; or
    // all the rest of a side when it fits without its "...".
    for (int cresceu = 1; cresceu;) {
      cresceu = 0;
      if (ate < tamanho) {
        int mais = ate + caracter_do_texto(sentenca + ate, tamanho - ate);
        if (celulas(sentenca, tamanho, de, tamanho, no_fim) <= colunas) mais = tamanho;
        if (celulas(sentenca, tamanho, de, mais, no_fim) <= colunas) ate = mais, cresceu = 1;
      }
      if (de > 0) {
        int mais = anterior(sentenca, tamanho, de);
        if (celulas(sentenca, tamanho, 0, ate, no_fim) <= colunas) mais = 0;
        if (celulas(sentenca, tamanho, mais, ate, no_fim) <= colunas) de = mais, cresceu = 1;
      }
    }
  }
  Recorte r;
  r.de = de;
  r.ate = ate;
  r.coluna = (de > 0 ? TAMANHO_RETICENCIAS : 0) + colunas_do_texto(sentenca + de, alvo - de);
  return r;
}

void mostra_lugar(const char *sentenca, int tamanho, int lugar) {
  Recorte r = recorta_lugar(sentenca, tamanho, lugar, colunas_da_tela());
  escreve("\n");
  if (r.de > 0) escreve("%s", RETICENCIAS);
  escreve_texto(sentenca + r.de, r.ate - r.de);
  if (r.ate < tamanho) escreve("%s", RETICENCIAS);
  escreve("\n%*s^", r.coluna, "");
}
