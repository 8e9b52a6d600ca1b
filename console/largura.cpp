#include "console/largura.h"

#include "console/grafemas.h"

namespace {

// Code points from U+00A0 on that do not take one cell, in order.
struct Faixa {
  uint32_t primeiro, ultimo;
  int celulas;
};
const Faixa faixas[] = {
#include "console/larguras_unicode.inc"
};

void notacao_cat_v(unsigned char b, Unidade *u) {
  int n = 0;
  if (b >= 0x80) {
    u->mostra[n++] = 'M';
    u->mostra[n++] = '-';
    b &= 0x7F;
  }
  if (b < 0x20 || b == 0x7F) {
    u->mostra[n++] = '^';
    u->mostra[n++] = (char)(b ^ 0x40);
  } else {
    u->mostra[n++] = (char)b;
  }
  u->tamanho_mostra = u->largura = n;
  u->bytes = 1;
  u->notacao = 1;
}

// What the table says of a code point from U+0300 on: its cells, -1 when it
// is not printable, POR_CODIGO when it is shown by its code point.
const int POR_CODIGO = -2;

int na_tabela(uint32_t cp) {
  int de = 0, ate = (int)(sizeof faixas / sizeof faixas[0]) - 1;
  while (de <= ate) {
    int meio = (de + ate) / 2;
    if (cp < faixas[meio].primeiro)
      ate = meio - 1;
    else if (cp > faixas[meio].ultimo)
      de = meio + 1;
    else
      return faixas[meio].celulas;
  }
  return 1;
}

// "<U+XXXX>" (at least four hex digits) for a character that must not act on
// the text around it.
void por_codigo(uint32_t cp, int bytes, Unidade *u) {
  char hex[8];
  int digitos = 0;
  for (uint32_t v = cp; v || digitos < 4; v >>= 4) hex[digitos++] = "0123456789ABCDEF"[v & 0xF];
  int n = 0;
  u->mostra[n++] = '<';
  u->mostra[n++] = 'U';
  u->mostra[n++] = '+';
  while (digitos > 0 && n < (int)sizeof u->mostra - 1) u->mostra[n++] = hex[--digitos];
  u->mostra[n++] = '>';
  u->tamanho_mostra = u->largura = n;
  u->bytes = bytes;
  u->notacao = 1;
}

// The code point of a unit that is a character (not shown in notation).
uint32_t codigo(const unsigned char *p, const Unidade &u) {
  uint32_t cp = p[0];
  if (u.bytes > 1) utf8_sequencia(p, u.bytes, &cp);
  return cp;
}

}  // namespace

int utf8_sequencia(const unsigned char *p, int n, uint32_t *cp) {
  unsigned char b = p[0];
  int tamanho;
  uint32_t minimo, v;
  if (b >= 0xC2 && b <= 0xDF) {
    tamanho = 2, minimo = 0x80, v = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    tamanho = 3, minimo = 0x800, v = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    tamanho = 4, minimo = 0x10000, v = b & 0x07;
  } else {
    return 0;
  }
  for (int k = 1; k < tamanho; k++) {
    if (k >= n) return -1;  // every byte so far was right
    if ((p[k] & 0xC0) != 0x80) return 0;
    v = (v << 6) | (p[k] & 0x3F);
    // Reject overlong forms and surrogates as soon as the second byte shows them.
    if (k == 1) {
      if (b == 0xE0 && p[1] < 0xA0) return 0;
      if (b == 0xED && p[1] >= 0xA0) return 0;
      if (b == 0xF0 && p[1] < 0x90) return 0;
      if (b == 0xF4 && p[1] >= 0x90) return 0;
    }
  }
  if (v < minimo || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  *cp = v;
  return tamanho;
}

int largura_caracter(uint32_t cp) {
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return -1;
  if (cp < 0x300) return 1;
  int celulas = na_tabela(cp);
  return celulas == POR_CODIGO ? -1 : celulas;
}

void unidade_em(const unsigned char *p, int n, int tab_salta, Unidade *u) {
  u->tabulacao = 0;
  u->notacao = 0;
  unsigned char b = p[0];
  if (b >= 0x20 && b < 0x7F) {
    u->bytes = u->tamanho_mostra = u->largura = 1;
    u->mostra[0] = (char)b;
    return;
  }
  if (b == '\t' && tab_salta) {
    u->bytes = 1;
    u->tamanho_mostra = u->largura = 0;
    u->tabulacao = 1;
    return;
  }
  if (b < 0x80) {
    notacao_cat_v(b, u);
    return;
  }
  uint32_t cp;
  int tamanho = utf8_sequencia(p, n, &cp);
  // largura_caracter, but for telling the characters shown by their code point apart.
  int largura = tamanho <= 0 ? -1 : cp < 0x300 ? largura_caracter(cp) : na_tabela(cp);
  if (largura == POR_CODIGO) {
    por_codigo(cp, tamanho, u);
    return;
  }
  if (largura < 0) {
    notacao_cat_v(b, u);  // one byte; the rest of a sequence follows on its own
    return;
  }
  u->bytes = u->tamanho_mostra = tamanho;
  for (int k = 0; k < tamanho; k++) u->mostra[k] = (char)p[k];
  u->largura = largura;
}

int grafema_em(const unsigned char *p, int n) {
  Unidade u;
  unidade_em(p, n, 0, &u);
  if (u.notacao) return u.bytes;
  Grafema g = {};
  grafema_quebra(&g, codigo(p, u));
  int k = u.bytes;
  while (k < n) {
    // Nothing but a prefix holds an ASCII byte after it: the usual bound.
    if (p[k] < 0x80 && g.anterior != GRAFEMA_PREFIXO) break;
    unidade_em(p + k, n - k, 0, &u);
    if (u.notacao || grafema_quebra(&g, codigo(p + k, u))) break;
    k += u.bytes;
  }
  return k;
}

int largura_incerta(const char *texto, int n) {
  const unsigned char *p = (const unsigned char *)texto;
  for (int k = 0; k < n;) {
    Unidade u;
    unidade_em(p + k, n - k, 0, &u);
    if (!u.notacao && u.bytes > 1 && grafema_largura_incerta(codigo(p + k, u))) return 1;
    k += u.bytes;
  }
  return 0;
}

int largura_texto(const char *texto, int n) {
  const unsigned char *p = (const unsigned char *)texto;
  int colunas = 0;
  while (n > 0) {
    Unidade u;
    unidade_em(p, n, 0, &u);
    colunas += u.largura;
    p += u.bytes;
    n -= u.bytes;
  }
  return colunas;
}
