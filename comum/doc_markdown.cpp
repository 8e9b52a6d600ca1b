// The Markdown document: for each sentence a paragraph with the sentence in a
// code span and the program's answer, then a pipe table (GitHub's tables).
#include <string.h>

#include "comum/documento_formatos.h"
#include "comum/sentenca.h"
#include "comum/veredito.h"
#include "console/largura.h"

namespace {

// Bytes of a sentence (at most SENTENCA_MAXIMO) as the screen shows them:
// controls as ^X, bytes that are not valid UTF-8 as `cat -v` does. Returns the
// length of the shown text in `mostra` (8 * SENTENCA_BYTES bytes).
int seguro(const char *texto, int n, char *mostra) {
  const unsigned char *p = (const unsigned char *)texto;
  int m = 0;
  if (n > SENTENCA_MAXIMO) n = SENTENCA_MAXIMO;
  for (int k = 0; k < n;) {
    Unidade u;
    unidade_em(p + k, n - k, 0, &u);
    memcpy(mostra + m, u.mostra, u.tamanho_mostra);
    m += u.tamanho_mostra;
    k += u.bytes;
  }
  return m;
}

// A code span of the shown text: fenced by more backticks than any run inside,
// padded with a blank each side where the content would otherwise lose its
// ends or join the fence (blanks alone lose nothing); inside a table a `|` is written `\|`.
void codigo(Destino *d, const char *texto, int n, int em_tabela) {
  char mostra[8 * SENTENCA_BYTES];
  int m = seguro(texto, n, mostra);
  if (m == 0) {  // no code span is empty: a blank stands for nothing
    destino_texto(d, "` `");
    return;
  }
  int cercas = 1, corrida = 0;
  for (int k = 0; k < m; k++) {
    corrida = mostra[k] == '`' ? corrida + 1 : 0;
    if (corrida + 1 > cercas) cercas = corrida + 1;
  }
  // A blank is stripped from each end only when something other than blanks
  // stands between them.
  int so_brancos = 1;
  for (int k = 0; k < m && so_brancos; k++) so_brancos = mostra[k] == ' ';
  int folga = mostra[0] == '`' || mostra[m - 1] == '`' ||
              (mostra[0] == ' ' && mostra[m - 1] == ' ' && !so_brancos);
  for (int k = 0; k < cercas; k++) destino_texto(d, "`");
  if (folga) destino_texto(d, " ");
  for (int k = 0; k < m; k++) {
    if (em_tabela && mostra[k] == '|') destino_texto(d, "\\");
    destino_bytes(d, &mostra[k], 1);
  }
  if (folga) destino_texto(d, " ");
  for (int k = 0; k < cercas; k++) destino_texto(d, "`");
}

// A program text as a paragraph's inline Markdown: escaped where a character
// could start markup (emphasis, code, links, strike-through), and "&" and "<"
// where they could start an entity or a tag; elsewhere as it is, to read well
// (a "|" makes no table in a paragraph that a blank line ends).
void texto(Destino *d, const char *t) {
  for (; *t; t++) {
    char seguinte = t[1];
    int letra = (seguinte >= 'a' && seguinte <= 'z') || (seguinte >= 'A' && seguinte <= 'Z');
    if (strchr("\\`*_[]~", *t) || (*t == '&' && (letra || seguinte == '#')) ||
        (*t == '<' && (letra || (seguinte && strchr("/!?", seguinte)))))
      destino_texto(d, "\\");
    destino_bytes(d, t, 1);
  }
}

// With -p, the place of the error (or of the reading's failure) after a text.
void lugar(const Documento *d, const Resposta *r) {
  if (!d->posicao || r->lugar < 0) return;
  destino_texto(d->destino, " (lugar ");
  destino_numero(d->destino, r->lugar);
  destino_texto(d->destino, ")");
}

}  // namespace

void markdown_sentenca(const Documento *d, const Resposta *r) {
  Destino *o = d->destino;
  codigo(o, r->sentenca, (int)strlen(r->sentenca), 0);
  destino_texto(o, " ");
  texto(o, r->mensagem);
  if (!r->aceita) lugar(d, r);
  destino_texto(o, "\n\n");
  if (r->aviso) {
    texto(o, r->aviso);
    lugar(d, r);
    destino_texto(o, "\n\n");
  }
  if (!r->leitura) return;

  Quadro q;
  prepara_quadro(d, r, &q);
  destino_texto(o, "|");
  for (int k = 0; k < q.fatores; k++) {
    destino_texto(o, " ");
    destino_bytes(o, &r->fatores[k], 1);
    destino_texto(o, " |");
  }
  for (int c = 0; c < q.colunas; c++) {
    int inicio, tamanho;
    texto_da_coluna(r, &q, c, &inicio, &tamanho);
    destino_texto(o, " ");
    codigo(o, r->sentenca + inicio, tamanho, 1);
    destino_texto(o, " |");
  }
  destino_texto(o, "\n|");
  for (int k = 0; k < q.fatores + q.colunas; k++) destino_texto(o, "---|");
  destino_texto(o, "\n");
  int32_t verdadeiras = 0;
  for (int32_t linha = 0; linha < q.linhas; linha++) {
    char valores[LEITURA_SIMBOLOS], celulas[LEITURA_SIMBOLOS];
    verdadeiras += linha_do_quadro(r, &q, linha, valores, celulas) == 'V';
    char texto_linha[4 * 2 * LEITURA_SIMBOLOS + 2];
    int n = 0;
    texto_linha[n++] = '|';
    for (int k = 0; k < q.fatores + q.colunas; k++) {
      texto_linha[n++] = ' ';
      texto_linha[n++] = k < q.fatores ? valores[k] : celulas[k - q.fatores];
      texto_linha[n++] = ' ';
      texto_linha[n++] = '|';
    }
    texto_linha[n++] = '\n';
    destino_bytes(o, texto_linha, n);
  }
  destino_texto(o, "\n");
  if (d->classifica) {
    char linha[VEREDITO_BYTES];
    linha_veredito(verdadeiras, q.linhas, linha);
    texto(o, linha);
    destino_texto(o, "\n\n");
  }
}
