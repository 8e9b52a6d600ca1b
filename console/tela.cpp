#include "console/tela.h"

#include <stdint.h>
#include <string.h>

#include "console/largura.h"
#include "console/tela_diario.h"
#include "console/tela_rapida.h"
#include "console/tela_registro.h"
#include "console/transcricao.h"

namespace {

// A stored row. While `mista` is BYTES every cell is one byte in `simples` (0: never
// written); once a character of more bytes or cells comes, the row's cells are
// kept in `celulas` instead (but for the row's first character of two bytes
// and one cell: BYTES_E_DUPLA). Past `usado` nothing was written. The small facts
// of every row are kept apart from the cells, so that clearing or looking over
// rows nothing was written on touches none of their storage.
struct Estado {
  short usado;
  short mista;
  short buracos;            // cells never written may stand before `usado` (text put on by a move)
  short suja_de, suja_ate;  // cells changed since the row was last marked clean
};

// Of a row BYTES_E_DUPLA: the column of its character of two bytes (see
// tela_rapida.h) and its bytes.
struct Dupla {
  short coluna;
  char bytes[2];
};

// What `mista` says of a row: its cells are all single bytes in `simples`; they
// are kept in `celulas`; they are single bytes but for one of two bytes.
enum { BYTES = 0, CELULAS = 1, BYTES_E_DUPLA = 2 };

char simples_de[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
Celula celulas_de[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
Estado estados[TELA_MAX_LINHAS];
Dupla duplas[TELA_MAX_LINHAS];

// A stored row seen through its parts.
struct LinhaGuardada {
  char *simples;
  Celula *celulas;
  short &usado, &mista, &buracos, &suja_de, &suja_ate, &dupla;
  char *dupla_bytes;
};

LinhaGuardada linha_guardada(int f) {
  Estado &e = estados[f];
  return LinhaGuardada{simples_de[f], celulas_de[f], e.usado,          e.mista,        e.buracos,
                       e.suja_de,     e.suja_ate,    duplas[f].coluna, duplas[f].bytes};
}

// The cell at column `x` of a row of single bytes is its character of two bytes.
inline int eh_dupla(const LinhaGuardada &l, int x) {
  return l.mista == BYTES_E_DUPLA && l.dupla == x && (unsigned char)l.simples[x] == MARCA_DUPLA;
}

int altura = TELA_LINHAS, largura = TELA_COLUNAS;
int primeira;      // stored row that is screen row 0
int coluna_atual;  // 0..largura; largura = wrap pending
int linha_atual;   // 0..altura-1
// Screen rows from the top that may hold a cell or be marked changed: the
// rows below are blank and clean. Text goes on from the cursor's row down, so
// each writer makes it reach the row it leaves the cursor on; a scroll moves
// rows up and brings in a blank one.
int alcance;
int escrita;
long roladas;
tela_rolagem_fn ao_rolar;
int repetindo;         // putting the record again: nothing is recorded, nothing scrolls out
int escondido;         // while repeating, after a move outside the screen
int marca_sujas = 1;   // changed cells are marked (for drawing a terminal from the model)
int dupla_rapida = 1;  // a row's one character of two bytes kept in its run of single bytes

// The stored row that is screen row `linha`.
int guardada(int linha) {
  int f = primeira + linha;
  return f >= altura ? f - altura : f;
}

// Text was put on the screen down to the cursor's row.
inline void alcanca_cursor() {
  if (linha_atual >= alcance) alcance = linha_atual + 1;
}

// The stored row shown as screen row `linha`.
LinhaGuardada linha_mostrada(int linha) { return linha_guardada(guardada(linha)); }

// Cells [de, ate) of a row changed: its changed span [suja_de, suja_ate) grows to hold them.
void suja_campos(short &suja_de, short &suja_ate, int de, int ate) {
  if (!marca_sujas) return;
  if (suja_de >= suja_ate) {
    suja_de = (short)de;
    suja_ate = (short)ate;
    return;
  }
  if (de < suja_de) suja_de = (short)de;
  if (ate > suja_ate) suja_ate = (short)ate;
}

void suja(LinhaGuardada &l, int de, int ate) { suja_campos(l.suja_de, l.suja_ate, de, ate); }

inline void apaga(LinhaGuardada &l) {
  if (l.usado == 0) return;
  apaga_bytes(l.simples, l.usado);
  l.usado = 0;
  l.mista = 0;
  l.buracos = 0;
}

// Cells [de, ate) of a row of single bytes are about to be written: its
// written part [0, usado) grows to hold them, with cells never written left
// before `de` when it starts past `usado`.
inline void alcanca_campos(short &usado, short &buracos, int de, int ate) {
  if (ate <= usado) return;
  if (de > usado) buracos = 1;
  usado = (short)ate;
}

// Cells from `de` up to `ate` are about to be written: those past `usado` are blank so far.
void alcanca(LinhaGuardada &l, int de, int ate) {
  if (ate <= l.usado) return;
  if (l.mista == CELULAS) memset(&l.celulas[l.usado], 0, sizeof(Celula) * (ate - l.usado));
  alcanca_campos(l.usado, l.buracos, de, ate);
}

void para_celulas(LinhaGuardada &l) {
  if (l.mista == CELULAS) return;
  for (int x = 0; x < l.usado; x++) {
    Celula &c = l.celulas[x];
    memset(&c, 0, sizeof c);
    if (eh_dupla(l, x)) {
      memcpy(c.bytes, l.dupla_bytes, 2);
      c.tamanho = 2;
    } else if (l.simples[x]) {
      c.bytes[0] = l.simples[x];
      c.tamanho = 1;
    }
  }
  l.mista = CELULAS;
}

int branca(const Celula &c) {
  return c.tipo != CELULA_LARGA && (c.tamanho == 0 || (c.tamanho == 1 && c.bytes[0] == ' '));
}

// The last cell of the row that shows something, plus one.
int fim_da_linha(const LinhaGuardada &l) {
  int fim = l.usado < largura ? l.usado : largura;
  if (l.mista != CELULAS) {
    while (fim > 0 && (l.simples[fim - 1] == 0 || l.simples[fim - 1] == ' ')) fim--;
  } else {
    while (fim > 0 && branca(l.celulas[fim - 1])) fim--;
  }
  return fim;
}

// tela_texto_linha for any stored row `f`.
__attribute__((noinline)) int texto_da_linha(int f, char *destino) {
  const LinhaGuardada l = linha_guardada(f);
  int fim = fim_da_linha(l);
  if (l.mista != CELULAS) {
    memcpy(destino, l.simples, fim);
    // Cells never written inside the row (text put further on by a move) are blanks.
    if (l.buracos)
      for (char *p = destino; (p = (char *)memchr(p, 0, destino + fim - p)) != nullptr;) *p++ = ' ';
    if (l.dupla < fim && eh_dupla(l, l.dupla))
      return poe_dupla(destino, fim, l.dupla, l.dupla_bytes);
    return fim;
  }
  int n = 0;
  for (int x = 0; x < fim; x++) {
    const Celula &c = l.celulas[x];
    if (c.tamanho == 0) {
      if (c.tipo != CELULA_METADE) destino[n++] = ' ';
      continue;
    }
    if (c.tamanho == 1) {  // most cells: no call for one byte
      destino[n++] = c.bytes[0];
      continue;
    }
    memcpy(destino + n, c.bytes, c.tamanho);
    n += c.tamanho;
  }
  return n;
}

// Stored row `f` as tela_texto_linha gives it (`colunas`: the screen's width).
inline int texto_guardado(int f, char *destino, int colunas) {
  const Estado &e = estados[f];
  if (e.mista || e.usado > 64) return texto_da_linha(f, destino);
  // A short row of single bytes, the most common kind: whole words (the row
  // and `destino` both hold more than 64 bytes).
  int n = e.usado < colunas ? e.usado : colunas;
  return e.buracos ? texto_curto_com_buracos(destino, simples_de[f], n)
                   : texto_curto(destino, simples_de[f], n);
}

// The top row, about to scroll off, and its line end onto the transcript.
inline void transcreve_topo() {
  char *p = transcricao_reserva(TELA_LINHA_BYTES + 1);
  int n = texto_guardado(primeira, p, largura);
  p[n] = '\n';
  transcricao_avanca(n + 1);
}

// The screen scrolls up one row: the top row leaves (handed to the callback
// first, or put on the transcript), a blank one comes in at the bottom.
inline void rola() {
  if (ao_rolar && !repetindo) ao_rolar();
  if (transcricao.buffer && !repetindo) transcreve_topo();
  LinhaGuardada topo = linha_mostrada(0);
  primeira = primeira + 1 >= altura ? 0 : primeira + 1;
  apaga(topo);
  // What stands on the terminal for the new bottom row is blank too.
  topo.suja_de = topo.suja_ate = 0;
  roladas++;
}

inline void desce() {
  coluna_atual = 0;
  if (linha_atual < altura - 1)
    linha_atual++;
  else
    rola();
}

// Blanks the other half of a wide character that cell `x` is part of.
void separa(LinhaGuardada &l, int x) {
  if (l.mista != CELULAS || x >= l.usado) return;
  Celula &c = l.celulas[x];
  if (c.tipo == CELULA_LARGA && x + 1 < l.usado) {
    memset(&l.celulas[x + 1], 0, sizeof(Celula));
    suja(l, x + 1, x + 2);
  } else if (c.tipo == CELULA_METADE && x > 0) {
    memset(&l.celulas[x - 1], 0, sizeof(Celula));
    suja(l, x - 1, x);
  }
}

void poe_celula(LinhaGuardada &l, int x, const char *bytes, int n, unsigned char tipo) {
  Celula &c = l.celulas[x];
  memcpy(c.bytes, bytes, n);
  c.tamanho = (unsigned char)n;
  c.tipo = tipo;
}

int celulas_iguais(const Celula *a, const Celula *b) {
  return a->tamanho == b->tamanho && a->tipo == b->tipo &&
         memcmp(a->bytes, b->bytes, a->tamanho) == 0;
}

// Single-byte characters into the cells of a row kept as cells.
__attribute__((noinline)) void poe_em_celulas(LinhaGuardada &l, int x, const char *texto, int k) {
  alcanca(l, x, x + k);
  separa(l, x);
  separa(l, x + k - 1);
  for (int q = 0; q < k; q++) poe_celula(l, x + q, texto + q, 1, CELULA_SIMPLES);
}

// Stored row `f`, blank, now holds the `k` single bytes just put at its start.
inline void linha_posta(int f, int k) {
  Estado &e = estados[f];
  e.usado = (short)k;
  if (k > 0) suja_campos(e.suja_de, e.suja_ate, 0, k);
}

// Short lines each going on the blank bottom row the screen just scrolled in
// (the shape of a long table), a line at a time while linha_curta takes them,
// the screen scrolling after each. Returns where it stopped, always at a
// line's start; `f` follows the bottom row. The rows are at least 16 columns wide.
const unsigned char *linhas_curtas(const unsigned char *p, const unsigned char *fim, int *f) {
  int k;
  while ((k = linha_curta(p, fim, simples_de[*f])) >= 0) {
    linha_posta(*f, k);
    p += k + 1;
    rola();
    *f = *f + 1 == altura ? 0 : *f + 1;
  }
  return p;
}

// Lines each going from the start of a blank row above the bottom one, the
// cursor on the first at screen row `y`: a line at a time while linha_media
// takes them, fits the row and the row below is blank too; the line end moves
// the cursor down, with no scroll. Returns where it stopped, always at a
// line's start, the cursor's row in linha_atual. Out of line, so that the
// text's loop keeps its registers.
__attribute__((noinline)) const unsigned char *linhas_em_brancas(const unsigned char *p,
                                                                 const unsigned char *fim, int y) {
  const int ultima = altura - 1, colunas = largura;
  int f = guardada(y), k;
  while (y < ultima && estados[f].usado == 0 && estados[f].mista == BYTES &&
         (k = linha_media(p, fim, simples_de[f])) >= 0) {
    if (k > colunas) {
      // Wider than the row: it goes the plain way, and the row is left blank
      // (nothing past what a row holds may stay there).
      memset(simples_de[f], 0, k);
      break;
    }
    linha_posta(f, k);
    p += k + 1;
    y++;
    f = f == ultima ? 0 : f + 1;
  }
  linha_atual = y;
  return p;
}

// Lines going on the blank bottom row the screen just scrolled in, when what
// scrolls off goes to the transcript and nothing is drawn: when linhas_inteiras
// takes at least a screenful, the rows above the cursor scroll off first, then
// all but the last altura - 1 lines, which would scroll off before the text
// ends: they go to the transcript as they stand, in one copy; the last ones
// take the rows above the bottom one. The screen, the transcript and the count
// of scrolls end as the lines one by one would leave them. Returns where it
// stopped, always at a line's start, with nothing done when too few lines
// follow; `f` follows the bottom row. Up to *sem_passagem the text is known not
// to hold enough such lines (a later start could only find fewer), so it is
// not looked at again.
const unsigned char *sem_passagem;  // reset for each text

const unsigned char *linhas_de_passagem(const unsigned char *p, const unsigned char *fim, int *f) {
  if (p < sem_passagem) return p;
  int depois;
  int linhas = linhas_inteiras(p, fim, largura, &depois);
  int ficam = altura - 1, passam = linhas - ficam;
  if (passam < 1) {
    sem_passagem = p + depois;
    return p;
  }
  // The rows above the cursor scroll off first; the bottom one is blank.
  for (int k = 0; k < ficam; k++) rola();
  // The lines that stay: the last `ficam` ones.
  const unsigned char *ficam_de = p + depois;
  for (int k = 0; k < ficam; k++) {
    ficam_de--;
    while (ficam_de > p && ficam_de[-1] != '\n') ficam_de--;
  }
  // Those before them go by, whole lines to each buffer's worth (what was
  // written out and what the screen holds are always a start of the whole),
  // before the others take the rows above the cursor.
  const unsigned char *texto = p;
  while (texto < ficam_de) {
    int livre = transcricao.tamanho - transcricao.usado;
    int k = ficam_de - texto < livre ? (int)(ficam_de - texto) : livre;
    while (k > 0 && texto[k - 1] != '\n') k--;
    if (k == 0) {
      transcricao.esvazia();
      continue;
    }
    memcpy(transcricao.buffer + transcricao.usado, texto, k);
    transcricao_avanca(k);
    texto += k;
  }
  for (int y = 0; y < ficam; y++) {
    const unsigned char *ate = (const unsigned char *)memchr(texto, '\n', p + depois - texto);
    int g = guardada(y), n = (int)(ate - texto);
    memcpy(simples_de[g], texto, n);
    linha_posta(g, n);
    texto = ate + 1;
  }
  roladas += passam;  // those of the rows above were counted by rola()
  *f = guardada(altura - 1);
  return p + depois;
}

// The text after a line end that scrolled the screen, the cursor at the
// start of the blank bottom row: long runs of lines take their fast ways from
// here, the cursor ending at the start of the bottom row again. Out of line,
// so that the text's loop keeps its registers.
__attribute__((noinline)) const unsigned char *depois_de_rolar(const unsigned char *p,
                                                               const unsigned char *fim) {
  int f = guardada(altura - 1);
  if (transcricao.buffer && !ao_rolar && !repetindo) p = linhas_de_passagem(p, fim, &f);
  if (largura >= 16) p = linhas_curtas(p, fim, &f);
  return p;
}

// The diary (tela_diario.h) may stand for the screen: nothing is drawn or
// recorded, the rows go to a transcript and nothing else looks at them as they
// scroll.
int assentando;  // the diary's text is being put into the rows

inline int diario_serve() {
  return diario_usado && !assentando && transcricao.buffer && !ao_rolar && !repetindo &&
         !registro_guardado && !marca_sujas && !escondido;
}

// Text is about to be put by the diary's way: 1 when the diary stands for the
// screen, or can start to (a cleared screen, nothing put, the cursor at the
// top left), and may; otherwise the diary's text is in the rows.
inline int pelo_diario() {
  if (diario.ligado) {
    if (diario_serve()) return 1;
    tela_assenta();
    return 0;
  }
  if (alcance != 0 || coluna_atual != 0 || linha_atual != 0 || !diario_serve()) return 0;
  diario_comeca();
  return 1;
}

// The diary took what was put: it stands for the screen, the cursor where it left it.
inline void pelo_diario_feito() {
  diario.ligado = 1;
  coluna_atual = diario.coluna;
  linha_atual = diario.linhas;
}

int texto_ascii(const char *texto, int n);

}  // namespace

void tela_assenta() {
  if (!diario.ligado) return;
  // The diary's text put into the blank rows as it would have gone in: runs
  // of ASCII and line ends, and characters of two bytes; nothing recorded or
  // marked, as when it was put. It never takes more rows than the screen's.
  diario.ligado = 0;
  const int escrito = escrita, marcando = marca_sujas, guardando = registro_guardado;
  marca_sujas = 0;
  registro_guardado = 0;
  assentando = 1;
  coluna_atual = linha_atual = 0;
  const char *p = diario.texto + diario.inicio, *fim = diario.texto + diario.fim;
  while (p < fim) {
    p += texto_ascii(p, (int)(fim - p));
    if (p < fim) {
      tela_caracter(p, 2, 1);
      p += 2;
    }
  }
  assentando = 0;
  marca_sujas = marcando;
  registro_guardado = guardando;
  escrita = escrito;
}

void tela_dimensiona(int linhas_, int colunas) {
  if (linhas_ < 1) linhas_ = 1;
  if (linhas_ > TELA_MAX_LINHAS) linhas_ = TELA_MAX_LINHAS;
  if (colunas < 1) colunas = 1;
  if (colunas > TELA_MAX_COLUNAS) colunas = TELA_MAX_COLUNAS;
  // Rows the old size used and the new one does not are blanked too.
  int velha = altura;
  altura = linhas_ > velha ? linhas_ : velha;
  alcance = altura;
  tela_limpa();
  altura = linhas_;
  largura = colunas;
}

void tela_dimensiona_mantendo(int linhas_, int colunas) {
  tela_assenta();
  static Celula guardadas[TELA_MAX_LINHAS][TELA_MAX_COLUNAS];
  int velha_altura = altura, velha_largura = largura;
  int coluna = coluna_atual, linha = linha_atual;
  for (int y = 0; y < velha_altura; y++)
    for (int x = 0; x < velha_largura; x++) tela_celula(y, x, &guardadas[y][x]);
  tela_dimensiona(linhas_, colunas);
  for (int y = 0; y < altura && y < velha_altura; y++) {
    LinhaGuardada l = linha_guardada(y);
    int n = velha_largura < largura ? velha_largura : largura;
    alcanca(l, 0, n);
    para_celulas(l);
    memcpy(l.celulas, guardadas[y], sizeof(Celula) * n);
    // A wide character cut in half by the new width is no character.
    if (n > 0 && l.celulas[n - 1].tipo == CELULA_LARGA)
      memset(&l.celulas[n - 1], 0, sizeof(Celula));
    for (int x = 0; x < n; x++)
      if (l.celulas[x].tamanho) escrita = 1;
  }
  coluna_atual = coluna < largura ? coluna : largura;
  linha_atual = linha < altura ? linha : altura - 1;
  alcance = altura;
}

void tela_repete(int repetir) {
  tela_assenta();
  repetindo = repetir;
  escondido = 0;
}

int tela_repetindo() { return repetindo; }

int tela_altura() { return altura; }
int tela_largura() { return largura; }

namespace {

// Stored row `f` blank and clean.
inline void apaga_guardada(int f) {
  LinhaGuardada l = linha_guardada(f);
  apaga(l);
  l.suja_de = l.suja_ate = 0;
}

// The rest of a clear, once its rows are blank: the cursor, the count of
// rows text reached, the record.
void recomeca() {
  alcance = 0;
  primeira = 0;
  coluna_atual = linha_atual = 0;
  escrita = 0;
  if (registro_guardado) registro_recomeca();
}

}  // namespace

void tela_limpa() {
  diario.ligado = 0;  // its rows are blank
  // Only the rows text reached: the first stored rows when the screen has
  // not scrolled since it was cleared, all of them when it has.
  const int n = primeira == 0 ? alcance : altura;
  for (int f = 0; f < n; f++) apaga_guardada(f);
  recomeca();
}

namespace {

// tela_transcreve_e_limpa about to write the transcript out, `brancas` blank
// rows after the last row put that shows something, before screen row `y`:
// the rows put leave the screen as if scrolled off, so that what was written
// and what the screen holds make up the whole. Returns where the text goes
// on, the blank rows put again at the start.
__attribute__((noinline)) int esvazia_no_meio(int inicio, int y, int brancas) {
  int topo = inicio + y - brancas;
  primeira = topo >= altura ? topo - altura : topo;
  alcance = altura;
  transcricao.esvazia();
  memset(transcricao.buffer, '\n', brancas);
  return brancas;
}

}  // namespace

void tela_transcreve_e_limpa() {
  if (diario.ligado) {
    if (diario_serve() && diario_transcreve()) {
      recomeca();
      return;
    }
    tela_assenta();
  }
  // The rows text reached, from the top, each put and then blanked; the
  // blank ones after the last that shows something are dropped at the end.
  const int colunas = largura, ultima = altura - 1, n = primeira == 0 ? alcance : altura;
  const int inicio = primeira, limite = transcricao.tamanho - (TELA_LINHA_BYTES + 1);
  char *__restrict destino = transcricao.buffer;
  int usado = transcricao.usado, fim = usado, f = inicio;
  for (int y = 0; y < n; y++, f = f == ultima ? 0 : f + 1) {
    if (usado > limite) {
      int brancas = usado - fim;  // a line end each
      transcricao.usado = fim;
      usado = esvazia_no_meio(inicio, y, brancas);
      fim = 0;
    }
    int k = texto_guardado(f, destino + usado, colunas);
    usado += k;
    destino[usado++] = '\n';
    if (k > 0) fim = usado;
    apaga_guardada(f);
  }
  transcricao.usado = fim;
  recomeca();
}

int tela_move(int coluna, int linha) {
  // To the start of a row below (or of the cursor's row from its start): the
  // same as line ends, which move the cursor and put nothing.
  if (coluna == 1 && linha <= altura && pelo_diario() &&
      (linha - 1 > diario.linhas || (linha - 1 == diario.linhas && diario.coluna == 0))) {
    while (diario.linhas < linha - 1 && diario_nova_linha(altura, &roladas)) {
    }
    if (diario.linhas == linha - 1) {
      pelo_diario_feito();
      return 1;
    }
  }
  tela_assenta();
  if (coluna < 1 || coluna > largura || linha < 1 || linha > altura) {
    if (repetindo) escondido = 1;
    return 0;
  }
  escondido = 0;
  coluna_atual = coluna - 1;
  linha_atual = linha - 1;
  if (registro_guardado) anota_move(coluna, linha);
  return 1;
}

void tela_texto_simples(const char *texto, int n) {
  if (n <= 0 || escondido) return;
  if (pelo_diario()) {
    if (ascii_imprimivel((const unsigned char *)texto, n) == n &&
        diario_simples(texto, n, largura, altura, &roladas)) {
      pelo_diario_feito();
      escrita = 1;
      return;
    }
    tela_assenta();
  }
  if (registro_guardado) anota_texto(texto, n);
  escrita = 1;
  for (;;) {
    if (coluna_atual >= largura) desce();
    LinhaGuardada l = linha_mostrada(linha_atual);
    int x = coluna_atual;
    int k = largura - x < n ? largura - x : n;
    if (l.mista == CELULAS) {
      poe_em_celulas(l, x, texto, k);
    } else {
      alcanca_campos(l.usado, l.buracos, x, x + k);
      memcpy(l.simples + x, texto, k);
    }
    suja(l, x, x + k);
    coluna_atual = x + k;
    n -= k;
    if (n == 0) break;
    texto += k;
  }
  alcanca_cursor();
}

namespace {

// tela_texto_ascii for any text.
__attribute__((noinline)) int texto_ascii(const char *texto, int n) {
  const unsigned char *p = (const unsigned char *)texto, *fim = p + n;
  if (escondido || registro_guardado) {
    // The general way: runs of text, line ends, each recorded.
    while (p < fim) {
      int k = ascii_imprimivel(p, (int)(fim - p));
      if (k > 0) tela_texto_simples((const char *)p, k);
      p += k;
      if (p < fim && *p == '\n') {
        tela_nova_linha();
        p++;
        continue;
      }
      break;
    }
    return (int)(p - (const unsigned char *)texto);
  }
  // Straight into the rows, a word at a time, with the cursor kept in locals
  // (written back before a scroll and at the end). The size does not change
  // meanwhile (the scroll handler only reads the model); `f` is the stored
  // row of screen row `y`, one on after every line end, scrolled or not.
  const int colunas = largura, ultima = altura - 1;
  int x = coluna_atual, y = linha_atual;
  int f = guardada(y);
  sem_passagem = nullptr;
  while (p < fim) {
    int nova_linha = *p == '\n';
    if (!nova_linha && (*p < 0x20 || *p >= 0x7F)) break;
    if (nova_linha || x >= colunas) {
      // A line end, or a character after a full row: the next row, the screen
      // scrolling below the last.
      x = 0;
      int rolou = y == ultima;
      if (!rolou) {
        y++;
      } else {
        coluna_atual = x;
        linha_atual = y;
        rola();
      }
      f = f == ultima ? 0 : f + 1;
      if (nova_linha) {
        p++;
        if (rolou) {
          p = depois_de_rolar(p, fim);
          f = guardada(y);
        }
        continue;
      }
    }
    Estado &e = estados[f];
    if (e.mista == CELULAS) {
      coluna_atual = x;
      linha_atual = y;
      int k = ascii_imprimivel(p, (int)(fim - p));
      tela_texto_simples((const char *)p, k);
      p += k;
      x = coluna_atual;
      y = linha_atual;
      f = guardada(y);
      continue;
    }
    int k = copia_corrida(simples_de[f] + x, TELA_MAX_COLUNAS - x, (const unsigned char *)texto, p,
                          fim, colunas - x);
    int ate = x + k;
    alcanca_campos(e.usado, e.buracos, x, ate);
    suja_campos(e.suja_de, e.suja_ate, x, ate);
    x = ate;
    p += k;
  }
  coluna_atual = x;
  linha_atual = y;
  alcanca_cursor();
  if (p > (const unsigned char *)texto) escrita = 1;
  return (int)(p - (const unsigned char *)texto);
}

// tela_texto_ascii for a long text from the start of a blank row, most often
// a page drawn onto a cleared screen: its first lines straight into the rows,
// then the rest as any text.
__attribute__((noinline)) int texto_longo(const char *texto, int n) {
  const unsigned char *p = (const unsigned char *)texto, *fim = p + n;
  p = linhas_em_brancas(p, fim, linha_atual);
  int k = (int)(p - (const unsigned char *)texto);
  if (k > 0) escrita = 1;  // the cursor is at the start of the row after them
  return k + texto_ascii((const char *)p, n - k);
}

}  // namespace

namespace {

// texto[0..n) onto the diary as diario_texto takes it: the bytes taken, or -1
// with the diary's text put into the rows.
inline int texto_no_diario(const char *texto, int n, int letras) {
  int k = diario_texto(texto, n, largura, altura, &roladas, letras);
  if (k < 0) {
    tela_assenta();
    return -1;
  }
  pelo_diario_feito();
  if (k > 0) escrita = 1;
  return k;
}

}  // namespace

int tela_texto_ascii(const char *texto, int n) {
  if (pelo_diario()) {
    int k = texto_no_diario(texto, n, 0);
    if (k >= 0) return k;
  }
  if (n > 256 && coluna_atual == 0 && !(escondido | registro_guardado))
    return texto_longo(texto, n);
  return texto_ascii(texto, n);
}

int tela_texto_letras(const char *texto, int n) {
  if (pelo_diario()) {
    int k = texto_no_diario(texto, n, 1);
    if (k >= 0) return k;
  }
  int k = 0;
  for (;;) {
    k += tela_texto_ascii(texto + k, n - k);
    if (!letra_latina((const unsigned char *)texto + k, n - k)) return k;
    tela_caracter(texto + k, 2, 1);
    k += 2;
  }
}

void tela_caracter(const char *bytes, int n, int largura_car) {
  if (escondido) return;
  if (n < 1 || n > 4) return;
  if (pelo_diario()) {
    if (diario_caracter(bytes, n, largura_car, largura, altura, &roladas)) {
      pelo_diario_feito();
      escrita = 1;
      return;
    }
    tela_assenta();
  }
  if (registro_guardado) anota_caracter(bytes, n, largura_car);
  escrita = 1;
  if (largura_car == 0) {
    // A combining mark joins the character it follows.
    int x = coluna_atual - 1;
    if (x < 0) return;
    LinhaGuardada l = linha_mostrada(linha_atual);
    if (x >= l.usado) return;
    para_celulas(l);
    if (l.celulas[x].tipo == CELULA_METADE && x > 0) x--;
    Celula &c = l.celulas[x];
    if (c.tamanho == 0 || c.tamanho + n > CELULA_BYTES) return;
    memcpy(c.bytes + c.tamanho, bytes, n);
    c.tamanho = (unsigned char)(c.tamanho + n);
    suja(l, x, x + (c.tipo == CELULA_LARGA ? 2 : 1));
    return;
  }
  if (largura_car == 2 && largura < 2) largura_car = 1;
  if (coluna_atual + largura_car > largura) desce();
  LinhaGuardada l = linha_mostrada(linha_atual);
  int x = coluna_atual;
  if (n == 2 && largura_car == 1 && l.mista != CELULAS && dupla_rapida &&
      (l.mista == BYTES || l.dupla == x || !eh_dupla(l, l.dupla))) {
    // The row's one character of two bytes: the row stays a run of single bytes.
    alcanca_campos(l.usado, l.buracos, x, x + 1);
    l.simples[x] = (char)MARCA_DUPLA;
    l.mista = BYTES_E_DUPLA;
    l.dupla = (short)x;
    memcpy(l.dupla_bytes, bytes, 2);
    suja(l, x, x + 1);
    coluna_atual = x + 1;
    alcanca_cursor();
    return;
  }
  alcanca(l, x, x + largura_car);
  para_celulas(l);
  separa(l, x);
  if (largura_car == 2) {
    separa(l, x + 1);
    poe_celula(l, x, bytes, n, CELULA_LARGA);
    poe_celula(l, x + 1, "", 0, CELULA_METADE);
  } else {
    poe_celula(l, x, bytes, n, CELULA_SIMPLES);
  }
  suja(l, x, x + largura_car);
  coluna_atual += largura_car;
  alcanca_cursor();
}

void tela_nova_linha() {
  if (escondido) return;
  if (pelo_diario()) {
    if (diario_nova_linha(altura, &roladas)) {
      pelo_diario_feito();
      escrita = 1;
      return;
    }
    tela_assenta();
  }
  if (registro_guardado) anota_linha();
  desce();
  escrita = 1;
}

void tela_tabulacao() {
  tela_assenta();
  if (escondido) return;
  if (registro_guardado) anota_tab();
  if (coluna_atual >= largura) return;
  int alvo = (coluna_atual / 8 + 1) * 8;
  coluna_atual = alvo < largura - 1 ? alvo : largura - 1;
}

void tela_poe_cursor(int linha, int coluna) {
  tela_assenta();
  if (linha < 0 || linha >= altura || coluna < 0 || coluna > largura) return;
  linha_atual = linha;
  coluna_atual = coluna;
}

void tela_ao_rolar(tela_rolagem_fn fn) {
  tela_assenta();
  ao_rolar = fn;
}
long tela_roladas() { return roladas; }

void tela_celula(int linha, int coluna, Celula *destino) {
  tela_assenta();
  const LinhaGuardada &l = linha_mostrada(linha);
  if (coluna >= l.usado) {
    memset(destino, 0, sizeof *destino);
  } else if (l.mista == CELULAS) {
    *destino = l.celulas[coluna];
  } else {
    memset(destino, 0, sizeof *destino);
    if (eh_dupla(l, coluna)) {
      memcpy(destino->bytes, l.dupla_bytes, 2);
      destino->tamanho = 2;
    } else if (l.simples[coluna]) {
      destino->bytes[0] = l.simples[coluna];
      destino->tamanho = 1;
    }
  }
}

int tela_celula_igual(int linha, int coluna, const Celula *outra) {
  tela_assenta();
  const LinhaGuardada &l = linha_mostrada(linha);
  if (coluna >= l.usado) return outra->tamanho == 0 && outra->tipo == CELULA_SIMPLES;
  if (l.mista == CELULAS) return celulas_iguais(&l.celulas[coluna], outra);
  char b = l.simples[coluna];
  if (outra->tipo != CELULA_SIMPLES) return 0;
  if (eh_dupla(l, coluna))
    return outra->tamanho == 2 && memcmp(outra->bytes, l.dupla_bytes, 2) == 0;
  return b ? outra->tamanho == 1 && outra->bytes[0] == b : outra->tamanho == 0;
}

int tela_texto_linha(int linha, char *destino) {
  tela_assenta();
  return texto_guardado(guardada(linha), destino, largura);
}

int tela_texto_linhas(int *linha, int ate, char *destino, int espaco) {
  tela_assenta();
  // The size and the first row in locals: the text written may alias them.
  const int colunas = largura, ultima = altura - 1, limite = espaco - (TELA_LINHA_BYTES + 1);
  int y = *linha, f = guardada(y), n = 0;
  for (; y < ate && n <= limite; y++, f = f == ultima ? 0 : f + 1) {
    n += texto_guardado(f, destino + n, colunas);
    destino[n++] = '\n';
  }
  *linha = y;
  return n;
}

int tela_linhas_usadas() {
  tela_assenta();
  for (int y = alcance - 1; y >= 0; y--)
    if (fim_da_linha(linha_mostrada(y)) > 0) return y + 1;
  return 0;
}

int tela_escrita() { return escrita; }
int tela_coluna() { return coluna_atual; }
int tela_linha() { return linha_atual; }

int tela_suja(int linha, int *de, int *ate) {
  tela_assenta();
  const LinhaGuardada &l = linha_mostrada(linha);
  if (l.suja_de >= l.suja_ate) return 0;
  *de = l.suja_de;
  *ate = l.suja_ate < largura ? l.suja_ate : largura;
  return *de < *ate;
}

void tela_marca_limpa(int linha) {
  tela_assenta();
  LinhaGuardada l = linha_mostrada(linha);
  l.suja_de = l.suja_ate = 0;
}

void tela_marca_toda_suja() {
  tela_assenta();
  alcance = altura;
  for (int y = 0; y < altura; y++) {
    LinhaGuardada l = linha_mostrada(y);
    l.suja_de = 0;
    l.suja_ate = (short)largura;
  }
}

void tela_marca_sujas(int marcar) {
  tela_assenta();
  marca_sujas = marcar;
}

void tela_dupla_rapida(int ligada) {
  tela_assenta();
  dupla_rapida = ligada;
}
