#include "console/teclas.h"

#include <stdint.h>

#include "console/largura.h"

namespace {

const unsigned char ESC = 0x1b;

int final_csi(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

// The first parameter of a sequence (digits up to ';' or the end), or -1;
// past 9999 it is no parameter any key uses, and it is left at that.
int primeiro_parametro(const unsigned char *p, int n) {
  int v = -1;
  for (int k = 0; k < n && p[k] >= '0' && p[k] <= '9'; k++)
    if (v < 10000) v = (v < 0 ? 0 : v * 10) + (p[k] - '0');
  return v;
}

// The modifiers in the parameters p[0..n) of a sequence: CSI's second
// parameter, SS3's last one, as xterm sends them (1 + 1 Shift + 2 Alt + 4 Ctrl
// + 8 Meta); any other value is no modifier.
void modificadores(const unsigned char *p, int n, int ss3, Tecla *t) {
  int de = 0, campo = 0;
  for (int k = 0; k < n; k++)
    if (p[k] == ';') {
      campo++;
      if (campo == 1 || ss3) de = k + 1;
    }
  if (ss3 ? n == 0 : campo == 0) return;
  int m = primeiro_parametro(p + de, n - de);
  if (m < 2 || m > 16) return;
  t->alt = ((m - 1) & (2 | 8)) != 0;
  t->ctrl = ((m - 1) & 4) != 0;
}

int tipo_pelo_final(unsigned char final, int parametro) {
  switch (final) {
    case 'A': return TECLA_CIMA;
    case 'B': return TECLA_BAIXO;
    case 'C': return TECLA_DIREITA;
    case 'D': return TECLA_ESQUERDA;
    case 'H': return TECLA_INICIO;
    case 'F': return TECLA_FIM;
    case '~':
      switch (parametro) {
        case 1:
        case 7: return TECLA_INICIO;
        case 4:
        case 8: return TECLA_FIM;
        case 3: return TECLA_APAGA;
      }
  }
  return TECLA_OUTRA;
}

// A sequence that began at p[0] = ESC, p[1] = '[' or 'O': parameters from p[2].
int sequencia(const unsigned char *p, int n, int completo, Tecla *t) {
  int ss3 = p[1] == 'O';
  int k = 2;
  if (!ss3 && k < n && p[k] == '[') {  // the Linux console's ESC [ [ A for F1
    t->tipo = TECLA_OUTRA;
    if (k + 1 >= n) return completo ? n : 0;
    return k + 2;
  }
  while (k < n && k < TECLA_MAX_BYTES && p[k] >= 0x30 && p[k] <= 0x3F) k++;
  while (k < n && k < TECLA_MAX_BYTES && p[k] >= 0x20 && p[k] <= 0x2F) k++;
  if (k >= TECLA_MAX_BYTES) {
    t->tipo = TECLA_OUTRA;
    return k;
  }
  if (k >= n) {
    if (!completo) return 0;
    t->tipo = TECLA_OUTRA;
    return n;
  }
  if (!final_csi(p[k])) {
    // Broken off by a byte that belongs to no sequence: that byte starts the next key.
    t->tipo = TECLA_OUTRA;
    return k;
  }
  if (ss3 && k == 2 && p[k] >= 'a' && p[k] <= 'd') {  // rxvt's Ctrl arrows
    t->tipo = tipo_pelo_final((unsigned char)(p[k] - 'a' + 'A'), -1);
    t->ctrl = 1;
    return k + 1;
  }
  t->tipo = tipo_pelo_final(p[k], primeiro_parametro(p + 2, k - 2));
  modificadores(p + 2, k - 2, ss3, t);
  return k + 1;
}

int simples(const unsigned char *p, int n, int completo, Tecla *t) {
  t->tipo = TECLA_TEXTO;
  if (p[0] < 0x80) return 1;
  uint32_t cp;
  int r = utf8_sequencia(p, n, &cp);
  if (r > 0) return r;
  if (r < 0 && !completo) return 0;
  return 1;
}

}  // namespace

int decodifica_tecla(const unsigned char *p, int n, int completo, Tecla *t) {
  t->alt = 0;
  t->ctrl = 0;
  if (p[0] != ESC) return simples(p, n, completo, t);
  if (n == 1) {
    if (!completo) return 0;
    t->tipo = TECLA_ESCAPE;
    return 1;
  }
  if (p[1] == '[' || p[1] == 'O') {
    if (n == 2 && !completo) return 0;
    if (n == 2) {
      t->tipo = TECLA_OUTRA;  // ESC [ and nothing more: Alt with '['
      t->alt = 1;
      return 2;
    }
    return sequencia(p, n, completo, t);
  }
  // Alt with a key, which may itself be a whole sequence (Alt with an arrow).
  int r = decodifica_tecla(p + 1, n - 1, completo, t);
  if (r == 0) return 0;
  t->alt = 1;
  return r + 1;
}

int forma_de_colagem(const unsigned char *p, int n) {
  int teclas = 0, fim_de_linha = 0;
  for (int k = 0; k < n;) {
    Tecla t;
    int r = decodifica_tecla(p + k, n - k, 1, &t);
    if (p[k] == '\r' || p[k] == '\n') {
      fim_de_linha = 1;
      if (p[k] == '\r' && k + 1 < n && p[k + 1] == '\n') r = 2;
    }
    k += r;
    teclas++;
    if (teclas > 1 && fim_de_linha) return 1;
  }
  return 0;
}
