#include "console/eco.h"

#include <string.h>

#include "console/largura.h"
#include "console/saida.h"
#include "console/tela.h"
#include "console/terminal.h"

namespace {

// What the row shows: the line, after the search's label while a search runs.
struct Vista {
  const char *texto;
  int tamanho;
  int cursor;
};

char com_rotulo[EDITOR_ROTULO_BYTES + EDITOR_BYTES];

Vista vista(const Linha *l, int final) {
  int n = final ? 0 : editor_rotulo(com_rotulo);
  if (n == 0) return Vista{l->texto, l->tamanho, final ? l->tamanho : l->cursor};
  memcpy(com_rotulo + n, l->texto, l->tamanho);
  return Vista{com_rotulo, n + l->tamanho, n + l->cursor};
}

// ---- on the screen, through the model

// Rows are kept as "absolute" numbers (screen row plus rows scrolled since
// start), so they stay right when the screen scrolls under the line.
long inicio_linha;
int inicio_coluna;
long fim_linha;  // where the drawing before this one ended
int fim_coluna;
// What the drawing before this one showed.
char desenhado[EDITOR_ROTULO_BYTES + EDITOR_BYTES];
int desenhado_tamanho, desenhado_cursor;

// Whether `l` is what was drawn before with text put in at its end, the cursor
// following it, as typing does.
int so_acrescentada(const Vista *l) {
  return desenhado_cursor == desenhado_tamanho && l->cursor == l->tamanho &&
         l->tamanho >= desenhado_tamanho && memcmp(l->texto, desenhado, desenhado_tamanho) == 0;
}

long absoluta(int linha) { return linha + tela_roladas(); }
int linha_na_tela(long linha) { return (int)(linha - tela_roladas()); }

void tela_comeca() {
  inicio_linha = fim_linha = absoluta(tela_linha());
  inicio_coluna = fim_coluna = tela_coluna();
  desenhado_tamanho = desenhado_cursor = 0;
}

// Draws the line; `registrar` records it as text of the current screen (the
// final line; while it is edited it is not recorded).
void tela_desenha(const Vista *l, int registrar) {
  tela_pausa_registro(!registrar);
  int largura = tela_largura();
  int linha = linha_na_tela(inicio_linha);
  // A start that scrolled off the top cannot be written at; a line that long
  // is drawn from where it is on the screen.
  if (linha < 0) linha = 0;
  tela_poe_cursor(linha, inicio_coluna);
  saida_eco_linha(l->texto, l->cursor);
  long cursor_linha = absoluta(tela_linha());
  int cursor_coluna = tela_coluna();
  saida_eco_linha(l->texto + l->cursor, l->tamanho - l->cursor);
  long novo_fim = absoluta(tela_linha());
  int novo_fim_coluna = tela_coluna();
  // Blank what the drawing before left past the new end.
  long y = novo_fim;
  int x = novo_fim_coluna;
  while (y < fim_linha || (y == fim_linha && x < fim_coluna)) {
    if (x >= largura) {
      y++;
      x = 0;
      continue;
    }
    int ate = y < fim_linha ? largura : fim_coluna;
    if (linha_na_tela(y) >= 0 && ate > x) {
      tela_poe_cursor(linha_na_tela(y), x);
      char brancos[TELA_MAX_COLUNAS];
      memset(brancos, ' ', ate - x);
      tela_texto_simples(brancos, ate - x);
    }
    y++;
    x = 0;
  }
  // A character that terminals draw at different widths leaves the terminal's
  // cells and cursor after it unsure: unless the line only grew at its end,
  // its rows are written again from its start, each cleared to its end.
  if ((largura_incerta(l->texto, l->tamanho) || largura_incerta(desenhado, desenhado_tamanho)) &&
      !so_acrescentada(l)) {
    long ultima = novo_fim > fim_linha ? novo_fim : fim_linha;
    for (long y = inicio_linha; y <= ultima; y++)
      saida_reescreve_linha(linha_na_tela(y), y == inicio_linha ? inicio_coluna : 0);
  }
  memcpy(desenhado, l->texto, l->tamanho);
  desenhado_tamanho = l->tamanho;
  desenhado_cursor = l->cursor;
  fim_linha = novo_fim;
  fim_coluna = novo_fim_coluna;
  // A cursor inside the line at a wrap goes to the start of the next row.
  if (cursor_coluna >= largura && l->cursor < l->tamanho) {
    cursor_linha++;
    cursor_coluna = 0;
  }
  tela_poe_cursor(linha_na_tela(cursor_linha), cursor_coluna);
  tela_pausa_registro(0);
}

void tela_termina(const Linha *l) {
  Vista final = vista(l, 1);
  tela_desenha(&final, 0);
  // Once more, recorded: the cells are the same (nothing reaches the terminal)
  // and nothing is left to blank, so the record gets the line's text alone,
  // right after what stood before it.
  tela_desenha(&final, 1);
  tela_nova_linha();
}

// ---- on the keyboard's terminal, when the output goes elsewhere

static_assert((int)EDITOR_ROTULO_BYTES + (int)EDITOR_BYTES <= (int)AVULSA_MAX_BYTES,
              "a line is drawn whole, the search's label included");

int fd = -1;
int largura_eco = 80;
int linha_cursor;  // rows below the line's start where the terminal's cursor is

// Where showing bytes [0, n) of the line leaves the cursor, from the start of a
// row `largura_eco` wide: rows below the start and column (largura_eco = wrap pending).
void posicao(const Vista *l, int n, int *linha, int *coluna) {
  int y = 0, x = 0;
  const unsigned char *p = (const unsigned char *)l->texto;
  for (int k = 0; k < n;) {
    Unidade u;
    unidade_em(p + k, n - k, 1, &u);
    k += u.bytes;
    if (u.tabulacao) {
      int parada = (x / 8 + 1) * 8;  // the next tab stop, the last column at most
      if (x < largura_eco) x = parada < largura_eco - 1 ? parada : largura_eco - 1;
      continue;
    }
    int partes = u.notacao ? u.tamanho_mostra : 1;
    int cada = u.notacao ? 1 : u.largura;
    for (int q = 0; q < partes; q++) {
      if (x + cada > largura_eco) y++, x = 0;
      x += cada;
    }
  }
  *linha = y;
  *coluna = x;
}

void fd_desenha(const Linha *linha, int final) {
  const Vista v = vista(linha, final);
  LinhaAvulsa a = {fd, v.texto, v.tamanho, linha_cursor, final, terminal_linha_com_cr(), -1, 0};
  int y, x;
  posicao(&v, v.tamanho, &y, &x);
  linha_cursor = 0;
  if (!final) {
    int cy, cx;
    posicao(&v, v.cursor, &cy, &cx);
    if (cx >= largura_eco && v.cursor < v.tamanho) cy++, cx = 0;
    if (cy != y || cx != x) a.sobe = y - cy, a.coluna = cx;
    linha_cursor = cy;
  }
  saida_linha_avulsa(&a);
}

int no_terminal_da_saida() { return terminal_saida_tty(); }

}  // namespace

void eco_comeca() {
  if (no_terminal_da_saida()) {
    tela_comeca();
    return;
  }
  fd = terminal_fd_eco();
  int linhas;
  terminal_tamanho(fd, &linhas, &largura_eco);
  linha_cursor = 0;
}

void eco_desenha(const Linha *l) {
  if (no_terminal_da_saida()) {
    Vista v = vista(l, 0);
    tela_desenha(&v, 0);
  } else if (fd >= 0) {
    fd_desenha(l, 0);
  }
}

void eco_termina(const Linha *l) {
  if (no_terminal_da_saida()) {
    tela_termina(l);
    return;
  }
  if (fd >= 0) fd_desenha(l, 1);
  // The transcript has the line where the screen has it.
  saida_eco_linha(l->texto, l->tamanho);
  tela_nova_linha();
}

void eco_recomeca() {
  if (no_terminal_da_saida()) {
    tela_comeca();
    return;
  }
  int linhas;
  terminal_tamanho(fd, &linhas, &largura_eco);
}
