#include "console/editor.h"

#include <string.h>

#include "console/largura.h"
#include "console/teclas.h"

namespace {

char historico[HISTORICO_BYTES];
int inicio_entrada[HISTORICO_ENTRADAS], tamanho_entrada[HISTORICO_ENTRADAS];
int entradas;       // kept, oldest first
int historico_fim;  // first free byte of `historico`
int passeio;        // 0: the line being typed; k: the k-th most recent entry
Linha rascunho;     // the line being typed, kept aside during a walk

int unidade(const Linha *l, int pos) {
  Unidade u;
  unidade_em((const unsigned char *)l->texto + pos, l->tamanho - pos, 0, &u);
  return u.bytes;
}

// Bytes put in or taken out may join with the bytes across the cursor into
// one character (a lead byte put before a continuation byte): the cursor then
// goes after that character, so that it always stands between two units.
void cursor_entre_unidades(Linha *l) {
  int p = 0;
  while (p < l->cursor) p += unidade(l, p);
  l->cursor = p;
}

void remove_bytes(Linha *l, int de, int ate) {
  memmove(l->texto + de, l->texto + ate, l->tamanho - ate);
  l->tamanho -= ate - de;
  if (l->cursor >= ate)
    l->cursor -= ate - de;
  else if (l->cursor > de)
    l->cursor = de;
  cursor_entre_unidades(l);
}

int branco(char c) { return c == ' ' || c == '\t'; }

void carrega(Linha *l, int k) {
  // Entry k counts back from the most recent one (1).
  int e = entradas - k;
  linha_limpa(l);
  memcpy(l->texto, historico + inicio_entrada[e], tamanho_entrada[e]);
  l->tamanho = l->cursor = tamanho_entrada[e];
}

void descarta_mais_antiga() {
  int n = tamanho_entrada[0];
  memmove(historico, historico + n, historico_fim - n);
  historico_fim -= n;
  for (int k = 1; k < entradas; k++) {
    inicio_entrada[k - 1] = inicio_entrada[k] - n;
    tamanho_entrada[k - 1] = tamanho_entrada[k];
  }
  entradas--;
}

}  // namespace

void linha_limpa(Linha *l) {
  l->tamanho = l->cursor = 0;
  l->transbordou = 0;
}

void linha_insere(Linha *l, const char *bytes, int n) {
  if (l->tamanho + n > EDITOR_BYTES) {
    l->transbordou = 1;
    return;
  }
  memmove(l->texto + l->cursor + n, l->texto + l->cursor, l->tamanho - l->cursor);
  memcpy(l->texto + l->cursor, bytes, n);
  l->tamanho += n;
  l->cursor += n;
  cursor_entre_unidades(l);
}

int linha_unidade_antes(const Linha *l, int pos) {
  int p = 0, antes = 0;
  while (p < pos) {
    antes = p;
    p += unidade(l, p);
  }
  return antes;
}

int linha_unidade_depois(const Linha *l, int pos) {
  return pos < l->tamanho ? pos + unidade(l, pos) : pos;
}

int editor_tecla(Linha *l, const Tecla *t, const char *bytes, int n, const Controles *c) {
  if (t->alt) return EFEITO_SEGUE;
  switch (t->tipo) {
    case TECLA_ESQUERDA: l->cursor = linha_unidade_antes(l, l->cursor); return EFEITO_SEGUE;
    case TECLA_DIREITA: l->cursor = linha_unidade_depois(l, l->cursor); return EFEITO_SEGUE;
    case TECLA_INICIO: l->cursor = 0; return EFEITO_SEGUE;
    case TECLA_FIM: l->cursor = l->tamanho; return EFEITO_SEGUE;
    case TECLA_APAGA:
      remove_bytes(l, l->cursor, linha_unidade_depois(l, l->cursor));
      return EFEITO_SEGUE;
    case TECLA_CIMA:
      if (passeio >= entradas) return EFEITO_SEGUE;
      if (passeio == 0) rascunho = *l;
      carrega(l, ++passeio);
      return EFEITO_SEGUE;
    case TECLA_BAIXO:
      if (passeio == 0) return EFEITO_SEGUE;
      if (--passeio == 0)
        *l = rascunho;
      else
        carrega(l, passeio);
      return EFEITO_SEGUE;
    case TECLA_TEXTO: break;
    default: return EFEITO_SEGUE;
  }
  if (n == 1) {
    int b = (unsigned char)bytes[0];
    if (b == '\r' || b == '\n') return EFEITO_ENTER;
    if (b == c->literal) return EFEITO_LITERAL;
    if (b == c->interrompe) return EFEITO_INTERROMPE;
    if (b == c->sai) return EFEITO_SAI;
    if (b == c->suspende) return EFEITO_SUSPENDE;
    if (b == c->fim) return l->tamanho == 0 ? EFEITO_FIM : EFEITO_SEGUE;
    if (b == c->apaga) {
      remove_bytes(l, linha_unidade_antes(l, l->cursor), l->cursor);
      return EFEITO_SEGUE;
    }
    if (b == c->mata) {
      remove_bytes(l, 0, l->cursor);
      return EFEITO_SEGUE;
    }
    if (b == c->apaga_palavra) {
      int p = l->cursor;
      while (p > 0 && branco(l->texto[p - 1])) p--;
      while (p > 0 && !branco(l->texto[p - 1])) p--;
      remove_bytes(l, p, l->cursor);
      return EFEITO_SEGUE;
    }
    switch (b) {
      case 0x01: l->cursor = 0; return EFEITO_SEGUE;                                   // Ctrl-A
      case 0x05: l->cursor = l->tamanho; return EFEITO_SEGUE;                          // Ctrl-E
      case 0x02: l->cursor = linha_unidade_antes(l, l->cursor); return EFEITO_SEGUE;   // Ctrl-B
      case 0x06: l->cursor = linha_unidade_depois(l, l->cursor); return EFEITO_SEGUE;  // Ctrl-F
    }
  }
  linha_insere(l, bytes, n);
  return EFEITO_SEGUE;
}

void historico_guarda(const char *texto, int n) {
  if (n <= 0 || n > HISTORICO_BYTES) return;
  if (entradas > 0 && tamanho_entrada[entradas - 1] == n &&
      memcmp(historico + inicio_entrada[entradas - 1], texto, n) == 0)
    return;
  while (entradas > 0 && (entradas == HISTORICO_ENTRADAS || historico_fim + n > HISTORICO_BYTES))
    descarta_mais_antiga();
  memcpy(historico + historico_fim, texto, n);
  inicio_entrada[entradas] = historico_fim;
  tamanho_entrada[entradas] = n;
  entradas++;
  historico_fim += n;
}

void historico_recomeca() { passeio = 0; }

void historico_esquece() { entradas = historico_fim = passeio = 0; }

int editor_alimenta(Digitacao *d, Linha *l, const unsigned char *bytes, const unsigned char *colado,
                    int n, int completo, const Controles *c, int *efeito) {
  *efeito = EFEITO_SEGUE;
  int k = 0;
  while (k < n) {
    if (colado[k]) {
      unsigned char b = bytes[k++];
      if (b == '\n' && d->pula_lf_colado) {
        d->pula_lf_colado = 0;
        continue;
      }
      d->pula_lf_colado = 0;
      if (b == '\r' || b == '\n') {
        d->pula_lf_colado = b == '\r';
        *efeito = EFEITO_ENTER;
        return k;
      }
      linha_insere(l, (const char *)&b, 1);
      continue;
    }
    d->pula_lf_colado = 0;
    int corrida = k;
    while (corrida < n && !colado[corrida]) corrida++;
    Tecla t;
    int r = decodifica_tecla(bytes + k, corrida - k, completo || corrida < n, &t);
    if (r == 0) break;  // the rest of a key is still on its way
    const char *tecla = (const char *)bytes + k;
    k += r;
    if (d->literal) {
      linha_insere(l, tecla, r);
      d->literal = 0;
      continue;
    }
    int e = editor_tecla(l, &t, tecla, r, c);
    if (e == EFEITO_LITERAL) d->literal = 1;
    if (e != EFEITO_SEGUE && e != EFEITO_LITERAL) {
      *efeito = e;
      return k;
    }
  }
  return k;
}
