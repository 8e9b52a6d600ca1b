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
// A recalled sentence as it was edited, by entry, until the line is handed over.
Linha editada[HISTORICO_ENTRADAS];
unsigned char foi_editada[HISTORICO_ENTRADAS];

// What the kills took; consecutive kills add to it.
char morto[EDITOR_BYTES];
int morto_n;

// The undo steps of the line shown: the line before each change, a ring.
Linha desfazer[EDITOR_DESFAZER];
int desfazer_n, desfazer_topo;
// A run of typed characters is one undo step, of at most this many.
const int DIGITADOS_POR_PASSO = 20;
int digitados;  // characters typed in the current run

int ultima;     // what the key before this one did (ACAO_*)
int prefixo_x;  // Ctrl-X came: Ctrl-U after it undoes

// The reverse search.
int buscando;
Linha busca;           // the text searched for
Linha busca_anterior;  // the text of the search before, for Ctrl-R Ctrl-R
Linha antes_da_busca;  // the line given back when the search is cancelled
int achada;            // the entry shown (k-th most recent), 0 for none yet

// The editor steps over whole user-perceived characters: a letter with its
// accents, an emoji sequence or a flag is one unit.
int unidade(const Linha *l, int pos) {
  return grafema_em((const unsigned char *)l->texto + pos, l->tamanho - pos);
}

// Bytes put in or taken out may join with the bytes across the cursor into
// one character (a lead byte put before a continuation byte, a combining mark
// or a joiner put before what it joins): the cursor then goes after that
// character, so that it always stands between two units.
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

// ---- the bindings

enum {
  ACAO_NADA,
  ACAO_INSERE,
  ACAO_ESQUERDA,
  ACAO_DIREITA,
  ACAO_PALAVRA_ANTES,   // to the start of the word before the cursor
  ACAO_PALAVRA_DEPOIS,  // to the end of the word after it
  ACAO_INICIO,
  ACAO_FIM,
  ACAO_APAGA_ANTES,
  ACAO_APAGA_DEPOIS,
  ACAO_MATA_ATE_O_FIM,
  ACAO_MATA_DO_INICIO,
  ACAO_MATA_ATE_BRANCO,  // back to the blank before the cursor
  ACAO_MATA_PALAVRA_ANTES,
  ACAO_MATA_PALAVRA_DEPOIS,
  ACAO_DEVOLVE,  // what the kills took, back at the cursor
  ACAO_TROCA,
  ACAO_ANTERIOR,
  ACAO_SEGUINTE,
  ACAO_BUSCA,
  ACAO_CANCELA,
  ACAO_REDESENHA,
  ACAO_DESFAZ,
  ACAO_PREFIXO_X,
  ACAO_ENTER,
  ACAO_FIM_DA_ENTRADA,
  ACAO_LITERAL,
  ACAO_INTERROMPE,
  ACAO_SAI,
  ACAO_SUSPENDE,
};

// A binding's key, when it is one of the terminal's own characters.
enum {
  DO_TERMINAL = 0x100,
  T_APAGA = DO_TERMINAL,
  T_MATA,
  T_PALAVRA,
  T_FIM,
  T_LITERAL,
  T_INTERROMPE,
  T_SAI,
  T_SUSPENDE,
};

enum { SEM = 0, COM_ALT = 1, COM_CTRL = 2 };

struct Ligacao {
  int tipo;           // TECLA_*
  int modificadores;  // SEM, COM_ALT, COM_CTRL
  int byte;           // TECLA_TEXTO: the key's byte (after the ESC of Alt), or T_*
  int acao;
};

// The first binding that matches a key holds: the terminal's characters come
// first, so that they win over the fixed bindings of the same byte.
const Ligacao kLigacoes[] = {
    {TECLA_TEXTO, SEM, T_APAGA, ACAO_APAGA_ANTES},
    {TECLA_TEXTO, SEM, T_MATA, ACAO_MATA_DO_INICIO},
    {TECLA_TEXTO, SEM, T_PALAVRA, ACAO_MATA_ATE_BRANCO},
    {TECLA_TEXTO, SEM, T_FIM, ACAO_FIM_DA_ENTRADA},
    {TECLA_TEXTO, SEM, T_LITERAL, ACAO_LITERAL},
    {TECLA_TEXTO, SEM, T_INTERROMPE, ACAO_INTERROMPE},
    {TECLA_TEXTO, SEM, T_SAI, ACAO_SAI},
    {TECLA_TEXTO, SEM, T_SUSPENDE, ACAO_SUSPENDE},
    {TECLA_TEXTO, SEM, '\r', ACAO_ENTER},
    {TECLA_TEXTO, SEM, '\n', ACAO_ENTER},
    {TECLA_TEXTO, SEM, 0x01, ACAO_INICIO},            // Ctrl-A
    {TECLA_TEXTO, SEM, 0x02, ACAO_ESQUERDA},          // Ctrl-B
    {TECLA_TEXTO, SEM, 0x05, ACAO_FIM},               // Ctrl-E
    {TECLA_TEXTO, SEM, 0x06, ACAO_DIREITA},           // Ctrl-F
    {TECLA_TEXTO, SEM, 0x07, ACAO_CANCELA},           // Ctrl-G
    {TECLA_TEXTO, SEM, 0x08, ACAO_APAGA_ANTES},       // Ctrl-H
    {TECLA_TEXTO, SEM, 0x7f, ACAO_APAGA_ANTES},       // DEL, where erase is Ctrl-H
    {TECLA_TEXTO, SEM, 0x0b, ACAO_MATA_ATE_O_FIM},    // Ctrl-K
    {TECLA_TEXTO, SEM, 0x0c, ACAO_REDESENHA},         // Ctrl-L
    {TECLA_TEXTO, SEM, 0x0e, ACAO_SEGUINTE},          // Ctrl-N
    {TECLA_TEXTO, SEM, 0x10, ACAO_ANTERIOR},          // Ctrl-P
    {TECLA_TEXTO, SEM, 0x12, ACAO_BUSCA},             // Ctrl-R
    {TECLA_TEXTO, SEM, 0x14, ACAO_TROCA},             // Ctrl-T
    {TECLA_TEXTO, SEM, 0x15, ACAO_MATA_DO_INICIO},    // Ctrl-U
    {TECLA_TEXTO, SEM, 0x16, ACAO_LITERAL},           // Ctrl-V
    {TECLA_TEXTO, SEM, 0x17, ACAO_MATA_ATE_BRANCO},   // Ctrl-W
    {TECLA_TEXTO, SEM, 0x18, ACAO_PREFIXO_X},         // Ctrl-X
    {TECLA_TEXTO, SEM, 0x19, ACAO_DEVOLVE},           // Ctrl-Y
    {TECLA_TEXTO, SEM, 0x1f, ACAO_DESFAZ},            // Ctrl-_
    {TECLA_TEXTO, COM_ALT, 'b', ACAO_PALAVRA_ANTES},  // Alt-B
    {TECLA_TEXTO, COM_ALT, 'B', ACAO_PALAVRA_ANTES},
    {TECLA_TEXTO, COM_ALT, 'f', ACAO_PALAVRA_DEPOIS},  // Alt-F
    {TECLA_TEXTO, COM_ALT, 'F', ACAO_PALAVRA_DEPOIS},
    {TECLA_TEXTO, COM_ALT, 'd', ACAO_MATA_PALAVRA_DEPOIS},  // Alt-D
    {TECLA_TEXTO, COM_ALT, 'D', ACAO_MATA_PALAVRA_DEPOIS},
    {TECLA_TEXTO, COM_ALT, 0x7f, ACAO_MATA_PALAVRA_ANTES},  // Alt-Backspace
    {TECLA_TEXTO, COM_ALT, 0x08, ACAO_MATA_PALAVRA_ANTES},
    {TECLA_ESQUERDA, SEM, 0, ACAO_ESQUERDA},
    {TECLA_ESQUERDA, COM_CTRL, 0, ACAO_PALAVRA_ANTES},
    {TECLA_ESQUERDA, COM_ALT, 0, ACAO_PALAVRA_ANTES},
    {TECLA_ESQUERDA, COM_ALT | COM_CTRL, 0, ACAO_PALAVRA_ANTES},
    {TECLA_DIREITA, SEM, 0, ACAO_DIREITA},
    {TECLA_DIREITA, COM_CTRL, 0, ACAO_PALAVRA_DEPOIS},
    {TECLA_DIREITA, COM_ALT, 0, ACAO_PALAVRA_DEPOIS},
    {TECLA_DIREITA, COM_ALT | COM_CTRL, 0, ACAO_PALAVRA_DEPOIS},
    {TECLA_CIMA, SEM, 0, ACAO_ANTERIOR},
    {TECLA_BAIXO, SEM, 0, ACAO_SEGUINTE},
    {TECLA_INICIO, SEM, 0, ACAO_INICIO},
    {TECLA_FIM, SEM, 0, ACAO_FIM},
    {TECLA_APAGA, SEM, 0, ACAO_APAGA_DEPOIS},
    {TECLA_ESCAPE, SEM, 0, ACAO_CANCELA},
};

int byte_da_ligacao(const Ligacao &g, const Controles *c) {
  switch (g.byte) {
    case T_APAGA: return c->apaga;
    case T_MATA: return c->mata;
    case T_PALAVRA: return c->apaga_palavra;
    case T_FIM: return c->fim;
    case T_LITERAL: return c->literal;
    case T_INTERROMPE: return c->interrompe;
    case T_SAI: return c->sai;
    case T_SUSPENDE: return c->suspende;
  }
  return g.byte;
}

// What a key does. A key with Ctrl that has no binding of its own is the key
// alone; other keys without a binding do nothing, except text, which goes in:
// every character but the control characters (a tab goes in).
int acao_da_tecla(const Tecla *t, const char *bytes, int n, const Controles *c) {
  int modificadores = (t->alt ? COM_ALT : 0) | (t->ctrl ? COM_CTRL : 0);
  int byte = -1;
  if (t->tipo == TECLA_TEXTO && n == (t->alt ? 2 : 1)) byte = (unsigned char)bytes[n - 1];
  for (;;) {
    for (const Ligacao &g : kLigacoes) {
      if (g.tipo != t->tipo || g.modificadores != modificadores) continue;
      if (t->tipo == TECLA_TEXTO && (byte < 0 || byte_da_ligacao(g, c) != byte)) continue;
      return g.acao;
    }
    if (!(modificadores & COM_CTRL)) break;
    modificadores &= ~COM_CTRL;
  }
  if (t->tipo != TECLA_TEXTO || t->alt) return ACAO_NADA;
  if (byte >= 0 && ((byte < 0x20 && byte != '\t') || byte == 0x7f)) return ACAO_NADA;
  return ACAO_INSERE;
}

// ---- words

// A word is a run of letters and digits (a character past ASCII counts as a letter).
int de_palavra(const Linha *l, int pos) {
  unsigned char b = (unsigned char)l->texto[pos];
  if (b < 0x80) return (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
  uint32_t cp;
  return utf8_sequencia((const unsigned char *)l->texto + pos, l->tamanho - pos, &cp) > 0 &&
         largura_caracter(cp) >= 0;
}

// The start of the last word that starts before `pos` (0 when none does).
int palavra_antes(const Linha *l, int pos) {
  int inicio = 0, na_palavra = 0;
  for (int p = 0; p < pos; p = linha_unidade_depois(l, p)) {
    int w = de_palavra(l, p);
    if (w && !na_palavra) inicio = p;
    na_palavra = w;
  }
  return inicio;
}

// The end of the first word that ends after `pos` (the line's end when none does).
int palavra_depois(const Linha *l, int pos) {
  int p = pos;
  while (p < l->tamanho && !de_palavra(l, p)) p = linha_unidade_depois(l, p);
  while (p < l->tamanho && de_palavra(l, p)) p = linha_unidade_depois(l, p);
  return p;
}

// Back over blanks, then over what is not blank (the terminal's word erase).
int ate_branco(const Linha *l, int pos) {
  int p = pos;
  while (p > 0 && branco(l->texto[p - 1])) p--;
  while (p > 0 && !branco(l->texto[p - 1])) p--;
  return p;
}

// ---- kills and undo

int e_morte(int acao) { return acao >= ACAO_MATA_ATE_O_FIM && acao <= ACAO_MATA_PALAVRA_DEPOIS; }

// Takes [de, ate) out of the line into the kill buffer: after the kill before
// it, added at the end (a kill forwards) or at the start (backwards).
void mata(Linha *l, int de, int ate, int anterior) {
  if (de == ate) return;
  int m = ate - de;
  if (!e_morte(anterior) || morto_n + m > EDITOR_BYTES) morto_n = 0;
  if (de < l->cursor) {
    memmove(morto + m, morto, morto_n);
    memcpy(morto, l->texto + de, m);
  } else {
    memcpy(morto + morto_n, l->texto + de, m);
  }
  morto_n += m;
  remove_bytes(l, de, ate);
}

void guarda_passo(const Linha *l) {
  desfazer[desfazer_topo] = *l;
  desfazer_topo = (desfazer_topo + 1) % EDITOR_DESFAZER;
  if (desfazer_n < EDITOR_DESFAZER) desfazer_n++;
}

void esquece_passos() { desfazer_n = digitados = 0; }

void desfaz(Linha *l) {
  if (desfazer_n == 0) return;
  desfazer_topo = (desfazer_topo + EDITOR_DESFAZER - 1) % EDITOR_DESFAZER;
  desfazer_n--;
  int transbordou = l->transbordou;  // what was dropped stays dropped
  *l = desfazer[desfazer_topo];
  l->transbordou = transbordou;
}

void inverte(char *p, int n) {
  for (int i = 0, j = n - 1; i < j; i++, j--) {
    char c = p[i];
    p[i] = p[j];
    p[j] = c;
  }
}

// Swaps the two characters before the cursor, whatever their lengths: the
// two reversed one by one, then the whole.
void troca(Linha *l) {
  int b = linha_unidade_antes(l, l->cursor);
  int a = linha_unidade_antes(l, b);
  if (b == l->cursor || a == b) return;
  inverte(l->texto + a, b - a);
  inverte(l->texto + b, l->cursor - b);
  inverte(l->texto + a, l->cursor - a);
  cursor_entre_unidades(l);
}

// ---- the walk through the history

int mesmo_texto(const Linha *l, int k) {
  int e = entradas - k;
  return l->tamanho == tamanho_entrada[e] &&
         memcmp(l->texto, historico + inicio_entrada[e], l->tamanho) == 0;
}

// Leaves the line shown at the walk's position: the line being typed is kept
// aside; a recalled sentence is kept as edited.
void deixa(const Linha *l) {
  if (passeio == 0) {
    rascunho = *l;
    return;
  }
  int e = entradas - passeio;
  foi_editada[e] = !mesmo_texto(l, passeio);
  if (foi_editada[e]) editada[e] = *l;
}

void chega(Linha *l, int k) {
  passeio = k;
  esquece_passos();
  if (k == 0) {
    *l = rascunho;
    return;
  }
  int e = entradas - k;
  if (!foi_editada[e]) {
    carrega(l, k);
    return;
  }
  *l = editada[e];
  l->cursor = l->tamanho;
}

// ---- the reverse search

// The last place of `busca` in entry k, or -1.
int lugar_em(int k) {
  int e = entradas - k;
  const char *s = historico + inicio_entrada[e];
  for (int p = tamanho_entrada[e] - busca.tamanho; p >= 0; p--)
    if (memcmp(s + p, busca.texto, busca.tamanho) == 0) return p;
  return -1;
}

// Shows the most recent entry from the k-th back that holds the search text
// (and, with `outra`, differs from the one shown). Returns 0 when none does.
int procura(Linha *l, int k, int outra) {
  for (; k <= entradas; k++) {
    int p = lugar_em(k);
    if (p < 0 || (outra && mesmo_texto(l, k))) continue;
    achada = k;
    carrega(l, k);
    l->cursor = p;
    cursor_entre_unidades(l);
    return 1;
  }
  return 0;
}

void comeca_busca(const Linha *l) {
  buscando = 1;
  linha_limpa(&busca);
  antes_da_busca = *l;
  achada = 0;
}

// The search ends with the sentence found as the line, where the walk now is.
void termina_busca() {
  buscando = 0;
  busca_anterior = busca;
  if (achada == 0) return;
  deixa(&antes_da_busca);
  passeio = achada;
  esquece_passos();
}

// A key during a search. Returns 1 when the search took it (its effect in
// *efeito); 0 when it ended the search and is a key for the line.
int na_busca(Linha *l, int acao, const char *bytes, int n, int *efeito) {
  *efeito = EFEITO_SEGUE;
  switch (acao) {
    case ACAO_INSERE:
      if (busca.tamanho + n > EDITOR_BUSCA_BYTES) return 1;
      linha_insere(&busca, bytes, n);
      procura(l, achada > 0 ? achada : 1, 0);
      return 1;
    case ACAO_APAGA_ANTES:
      if (busca.tamanho == 0) return 1;
      remove_bytes(&busca, linha_unidade_antes(&busca, busca.tamanho), busca.tamanho);
      achada = 0;
      *l = antes_da_busca;
      if (busca.tamanho > 0) procura(l, 1, 0);
      return 1;
    case ACAO_BUSCA:
      if (busca.tamanho == 0 && busca_anterior.tamanho > 0) {
        busca = busca_anterior;
        procura(l, 1, 0);
      } else if (busca.tamanho > 0) {
        procura(l, achada + 1, 1);
      }
      return 1;
    case ACAO_CANCELA:
      achada = 0;  // nothing found is taken: the line goes back as it was
      termina_busca();
      *l = antes_da_busca;
      return 1;
    case ACAO_REDESENHA: *efeito = EFEITO_REDESENHA; return 1;
    case ACAO_NADA: return 1;
  }
  termina_busca();
  return 0;
}

// ---- applying a key

int muda_texto(int acao) {
  return acao == ACAO_INSERE || (acao >= ACAO_APAGA_ANTES && acao <= ACAO_TROCA);
}

// Applies what a key does to the line; returns its EFEITO_*.
int aplica(Linha *l, int acao, const char *bytes, int n) {
  int anterior = ultima;
  ultima = acao;
  if (acao != ACAO_INSERE) digitados = 0;
  Linha antes;
  if (muda_texto(acao)) antes = *l;
  switch (acao) {
    case ACAO_INSERE: linha_insere(l, bytes, n); break;
    case ACAO_ESQUERDA: l->cursor = linha_unidade_antes(l, l->cursor); break;
    case ACAO_DIREITA: l->cursor = linha_unidade_depois(l, l->cursor); break;
    case ACAO_PALAVRA_ANTES: l->cursor = palavra_antes(l, l->cursor); break;
    case ACAO_PALAVRA_DEPOIS: l->cursor = palavra_depois(l, l->cursor); break;
    case ACAO_INICIO: l->cursor = 0; break;
    case ACAO_FIM: l->cursor = l->tamanho; break;
    case ACAO_APAGA_ANTES: remove_bytes(l, linha_unidade_antes(l, l->cursor), l->cursor); break;
    case ACAO_APAGA_DEPOIS: remove_bytes(l, l->cursor, linha_unidade_depois(l, l->cursor)); break;
    case ACAO_MATA_ATE_O_FIM: mata(l, l->cursor, l->tamanho, anterior); break;
    case ACAO_MATA_DO_INICIO: mata(l, 0, l->cursor, anterior); break;
    case ACAO_MATA_ATE_BRANCO: mata(l, ate_branco(l, l->cursor), l->cursor, anterior); break;
    case ACAO_MATA_PALAVRA_ANTES: mata(l, palavra_antes(l, l->cursor), l->cursor, anterior); break;
    case ACAO_MATA_PALAVRA_DEPOIS:
      mata(l, l->cursor, palavra_depois(l, l->cursor), anterior);
      break;
    case ACAO_DEVOLVE:
      if (morto_n > 0) linha_insere(l, morto, morto_n);
      break;
    case ACAO_TROCA: troca(l); break;
    case ACAO_ANTERIOR:
    case ACAO_SEGUINTE: {
      int k = passeio + (acao == ACAO_ANTERIOR ? 1 : -1);
      if (k >= 0 && k <= entradas) {
        deixa(l);
        chega(l, k);
      }
      break;
    }
    case ACAO_BUSCA: comeca_busca(l); break;
    case ACAO_DESFAZ: desfaz(l); break;
    case ACAO_PREFIXO_X: prefixo_x = 1; break;
    case ACAO_REDESENHA: return EFEITO_REDESENHA;
    case ACAO_ENTER: return EFEITO_ENTER;
    case ACAO_FIM_DA_ENTRADA: return l->tamanho == 0 ? EFEITO_FIM : EFEITO_SEGUE;
    case ACAO_LITERAL: return EFEITO_LITERAL;
    case ACAO_INTERROMPE: return EFEITO_INTERROMPE;
    case ACAO_SAI: return EFEITO_SAI;
    case ACAO_SUSPENDE: return EFEITO_SUSPENDE;
  }
  if (muda_texto(acao) &&
      (l->tamanho != antes.tamanho || memcmp(l->texto, antes.texto, l->tamanho) != 0)) {
    // A change is an undo step; typed characters join the step of the ones
    // typed right before them.
    if (acao != ACAO_INSERE || digitados == 0 || digitados >= DIGITADOS_POR_PASSO) {
      guarda_passo(&antes);
      digitados = 0;
    }
    if (acao == ACAO_INSERE) digitados++;
  }
  return EFEITO_SEGUE;
}

int efeito_da_acao(Linha *l, int acao, const char *bytes, int n) {
  if (buscando) {
    int efeito;
    if (na_busca(l, acao, bytes, n, &efeito)) return efeito;
  }
  return aplica(l, acao, bytes, n);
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
  int acao;
  if (prefixo_x && t->tipo == TECLA_TEXTO && !t->alt && n == 1 && bytes[0] == 0x15)
    acao = ACAO_DESFAZ;  // Ctrl-X Ctrl-U
  else
    acao = acao_da_tecla(t, bytes, n, c);
  prefixo_x = 0;
  return efeito_da_acao(l, acao, bytes, n);
}

void editor_insere(Linha *l, const char *bytes, int n) {
  prefixo_x = 0;
  efeito_da_acao(l, ACAO_INSERE, bytes, n);
}

int editor_rotulo(char *destino) {
  if (!buscando) return 0;
  int n = 0;
  auto poe = [&](const char *p, int m) {
    memcpy(destino + n, p, m);
    n += m;
  };
  poe("(busca)'", 8);
  poe(busca.texto, busca.tamanho);
  poe("': ", 3);
  return n;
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
  memset(foi_editada, 0, sizeof foi_editada);  // the entries have moved
}

void historico_recomeca() {
  passeio = 0;
  memset(foi_editada, 0, sizeof foi_editada);
  esquece_passos();
  ultima = ACAO_NADA;
  prefixo_x = buscando = 0;
}

void historico_esquece() {
  historico_recomeca();
  entradas = historico_fim = 0;
  morto_n = 0;
  linha_limpa(&busca_anterior);
}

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
      editor_insere(l, (const char *)&b, 1);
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
      editor_insere(l, tecla, r);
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
