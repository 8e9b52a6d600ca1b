// The LaTeX document: one that pdflatex compiles with the base packages alone.
// Each sentence's table is a tabular headed by the sentence in mathematics;
// texts stand in \texttt, every special character and every byte outside
// printable ASCII in a safe form.
#include <string.h>

#include "comum/documento_formatos.h"
#include "comum/veredito.h"

namespace {

// Rows of a tabular: a longer table goes in several, each with its header, so
// that pages can break between them.
const int LINHAS_POR_TABULAR = 40;

// The accented letters of Latin-1 (U+00C0 to U+00FF, UTF-8 C3 80 to C3 BF)
// that a LaTeX accent writes; 0 where there is none.
const char *acento(unsigned char segundo) {
  static const char *const letras[64] = {
      "\\`A", "\\'A", "\\^A", "\\~A",  "\\\"A",  0,        0,        "\\c{C}",
      "\\`E", "\\'E", "\\^E", "\\\"E", "\\`I",   "\\'I",   "\\^I",   "\\\"I",
      0,      "\\~N", "\\`O", "\\'O",  "\\^O",   "\\~O",   "\\\"O",  0,
      0,      "\\`U", "\\'U", "\\^U",  "\\\"U",  "\\'Y",   0,        0,
      "\\`a", "\\'a", "\\^a", "\\~a",  "\\\"a",  0,        0,        "\\c{c}",
      "\\`e", "\\'e", "\\^e", "\\\"e", "\\`\\i", "\\'\\i", "\\^\\i", "\\\"\\i",
      0,      "\\~n", "\\`o", "\\'o",  "\\^o",   "\\~o",   "\\\"o",  0,
      0,      "\\`u", "\\'u", "\\^u",  "\\\"u",  "\\'y",   0,        "\\\"y",
  };
  return segundo >= 0x80 && segundo <= 0xbf ? letras[segundo - 0x80] : nullptr;
}

// One ASCII character inside \texttt: the specials by their place in the
// typewriter font, a blank that keeps its width, a control in caret notation.
void ascii(Destino *d, unsigned char ch) {
  if (ch < 0x20 || ch == 0x7f) {
    destino_texto(d, "\\char94{}");
    char c = ch == 0x7f ? '?' : (char)(ch + '@');
    ascii(d, (unsigned char)c);
  } else if (strchr("\\{}$&#^_%~", ch)) {
    destino_texto(d, "\\char");
    destino_numero(d, ch);
    destino_texto(d, "{}");
  } else if (ch == ' ') {
    destino_texto(d, "~");
  } else {
    char c = (char)ch;
    destino_bytes(d, &c, 1);
  }
}

// Any bytes as text inside \texttt: ASCII as above, the accented letters of
// Latin-1 by their accents, every other byte in `cat -v` notation.
void texto(Destino *d, const char *t, int n) {
  const unsigned char *p = (const unsigned char *)t;
  for (int k = 0; k < n; k++) {
    if (p[k] < 0x80) {
      ascii(d, p[k]);
      continue;
    }
    const char *letra = p[k] == 0xc3 && k + 1 < n ? acento(p[k + 1]) : nullptr;
    if (letra) {
      destino_texto(d, "{");
      destino_texto(d, letra);
      destino_texto(d, "}");
      k++;
      continue;
    }
    char forma[8];
    notacao_meta(p[k], forma);
    for (char *f = forma; *f; f++) ascii(d, (unsigned char)*f);
  }
}

void tt(Destino *d, const char *t, int n) {
  destino_texto(d, "\\texttt{");
  texto(d, t, n);
  destino_texto(d, "}");
}

// How tightly each kind of instruction binds, tightest highest.
int forca(int peca) {
  switch (peca) {
    case PECA_FATOR: return 6;
    case PECA_NEGA: return 5;
    case PECA_E: return 4;
    case PECA_OU: return 3;
    case PECA_IMPLICA: return 2;
    default: return 1;
  }
}

// The subformula of instruction `k` in mathematics, with the parentheses its
// reading needs and no more: around an operand that binds more loosely, and
// around one that binds the same on the side its connective does not group
// to (implication groups to the right, the others to the left).
void formula(Destino *d, const Resposta *r, const Subformulas *s, int k) {
  const Simbolo &ins = r->leitura->instrucoes[k];
  if (ins.peca == PECA_FATOR) {
    destino_bytes(d, &r->fatores[(int)ins.fator], 1);
    return;
  }
  int f = forca(ins.peca);
  if (ins.peca == PECA_NEGA) {
    int a = s->esquerda[k];
    int grupo = forca(r->leitura->instrucoes[a].peca) < f;
    destino_texto(d, grupo ? "\\lnot(" : "\\lnot ");
    formula(d, r, s, a);
    if (grupo) destino_texto(d, ")");
    return;
  }
  int a = s->esquerda[k], b = s->direita[k];
  int fa = forca(r->leitura->instrucoes[a].peca), fb = forca(r->leitura->instrucoes[b].peca);
  int direita = ins.peca == PECA_IMPLICA;
  int grupo_a = fa < f || (fa == f && direita);
  int grupo_b = fb < f || (fb == f && !direita);
  if (grupo_a) destino_texto(d, "(");
  formula(d, r, s, a);
  if (grupo_a) destino_texto(d, ")");
  destino_texto(d, ins.peca == PECA_E         ? " \\land "
                   : ins.peca == PECA_OU      ? " \\lor "
                   : ins.peca == PECA_IMPLICA ? " \\rightarrow "
                                              : " \\leftrightarrow ");
  if (grupo_b) destino_texto(d, "(");
  formula(d, r, s, b);
  if (grupo_b) destino_texto(d, ")");
}

void cabecalho(Destino *d, const Resposta *r, const Quadro *q) {
  destino_texto(d, "\\noindent\\cabe{\\begin{tabular}{");
  for (int k = 0; k < q->fatores; k++) destino_texto(d, "c");
  destino_texto(d, "|");
  for (int c = 0; c < q->colunas; c++) destino_texto(d, "c");
  destino_texto(d, "}\n");
  for (int k = 0; k < q->fatores; k++) {
    destino_texto(d, "$");
    destino_bytes(d, &r->fatores[k], 1);
    destino_texto(d, "$ & ");
  }
  for (int c = 0; c < q->colunas; c++) {
    destino_texto(d, c > 0 ? " & $" : "$");
    formula(d, r, &q->subs, instrucao_da_coluna(r, q, c));
    destino_texto(d, "$");
  }
  destino_texto(d, " \\\\\n\\hline\n");
}

void lugar(const Documento *d, const Resposta *r) {
  if (!d->posicao || r->lugar < 0) return;
  destino_texto(d->destino, " \\texttt{(lugar ");
  destino_numero(d->destino, r->lugar);
  destino_texto(d->destino, ")}");
}

}  // namespace

void latex_inicia(const Documento *d) {
  // A table wider than the text (one column per subformula of a long
  // sentence) is scaled down to the text's width rather than run off the page.
  destino_texto(d->destino,
                "\\documentclass{article}\n\\usepackage{graphicx}\n"
                "\\newcommand{\\cabe}[1]{\\resizebox{\\ifdim\\width>\\linewidth\\linewidth"
                "\\else\\width\\fi}{!}{#1}}\n\\begin{document}\n\n");
}

void latex_termina(const Documento *d) { destino_texto(d->destino, "\\end{document}\n"); }

void latex_sentenca(const Documento *d, const Resposta *r) {
  Destino *o = d->destino;
  destino_texto(o, "\\noindent ");
  tt(o, r->sentenca, (int)strlen(r->sentenca));
  destino_texto(o, "\\quad ");
  tt(o, r->mensagem, (int)strlen(r->mensagem));
  if (!r->aceita) lugar(d, r);
  destino_texto(o, "\n\n");
  if (r->aviso) {
    destino_texto(o, "\\noindent ");
    tt(o, r->aviso, (int)strlen(r->aviso));
    lugar(d, r);
    destino_texto(o, "\n\n");
  }
  if (r->leitura) {
    Quadro q;
    prepara_quadro(d, r, &q);
    int32_t verdadeiras = 0;
    for (int32_t linha = 0; linha < q.linhas; linha++) {
      if (linha % LINHAS_POR_TABULAR == 0) {
        if (linha > 0) destino_texto(o, "\\end{tabular}}\n\n");
        cabecalho(o, r, &q);
      }
      char valores[LEITURA_SIMBOLOS], celulas[LEITURA_SIMBOLOS];
      verdadeiras += linha_do_quadro(r, &q, linha, valores, celulas) == 'V';
      char texto_linha[4 * LEITURA_SIMBOLOS + 8];
      int n = 0;
      for (int k = 0; k < q.fatores + q.colunas; k++) {
        if (k > 0) {
          texto_linha[n++] = ' ';
          texto_linha[n++] = '&';
          texto_linha[n++] = ' ';
        }
        texto_linha[n++] = k < q.fatores ? valores[k] : celulas[k - q.fatores];
      }
      for (const char *fim = " \\\\\n"; *fim; fim++) texto_linha[n++] = *fim;
      destino_bytes(o, texto_linha, n);
    }
    destino_texto(o, "\\end{tabular}}\n\n");
    if (d->classifica) {
      char linha[VEREDITO_BYTES];
      int n = linha_veredito(verdadeiras, q.linhas, linha);
      destino_texto(o, "\\noindent ");
      tt(o, linha, n);
      destino_texto(o, "\n\n");
    }
  }
  destino_texto(o, "\\bigskip\n\n");
}
