// The filter of -f over any input, in every format and with every option, for
// both designs. The document must be well formed whatever the sentences held:
// - json: one line per object, each beginning {"sentenca":" and ending }, all
//   valid UTF-8 with no control byte but the line ends;
// - markdown: valid UTF-8 with no control byte but the line ends;
// - latex: printable ASCII and line ends, from \documentclass to
//   \end{document}, its braces balanced and its "$" paired (every special
//   character of a text is written by number, so each brace and "$" left is
//   the document's own).
// The first byte chooses: bits 0-1 the format, 2 -s, 3 -c, 4 -p, 5-6 the
// program (verum4l, verum4, verumb); the rest is standard input.
#include <stdio.h>

#include <string>

#include "charrules/dialog/dialogo.h"
#include "comum/documento.h"
#include "console/largura.h"
#include "fuzz/confere.h"
#include "neighbourrules/dialog/dialogo.h"

namespace {

std::string documento_visto;

void relata() { fprintf(stderr, "document:\n%s\n", documento_visto.c_str()); }

// Valid UTF-8 with no control byte but '\n' (C1 controls included).
bool texto_limpo(const std::string &t) {
  const unsigned char *p = (const unsigned char *)t.data();
  int n = (int)t.size();
  for (int k = 0; k < n;) {
    if (p[k] < 0x80) {
      if ((p[k] < 0x20 && p[k] != '\n') || p[k] == 0x7f) return false;
      k++;
      continue;
    }
    uint32_t cp;
    int s = utf8_sequencia(p + k, n - k, &cp);
    if (s <= 0 || cp < 0xa0) return false;
    k += s;
  }
  return true;
}

void confere_json(const std::string &t) {
  confere(texto_limpo(t));
  size_t inicio = 0;
  while (inicio < t.size()) {
    size_t fim = t.find('\n', inicio);
    confere(fim != std::string::npos);
    std::string linha = t.substr(inicio, fim - inicio);
    confere(linha.rfind("{\"sentenca\":\"", 0) == 0 && linha.back() == '}');
    inicio = fim + 1;
  }
}

void confere_latex(const std::string &t) {
  const std::string comeco =
      "\\documentclass{article}\n"
      "\\usepackage{graphicx}\n"
      "\\newcommand{\\cabe}[1]{\\resizebox{\\ifdim\\width>\\linewidth\\linewidth"
      "\\else\\width\\fi}{!}{#1}}\n"
      "\\begin{document}\n";
  confere(t.rfind(comeco, 0) == 0);
  const std::string fim = "\\end{document}\n";
  confere(t.size() >= fim.size() && t.compare(t.size() - fim.size(), fim.size(), fim) == 0);
  int chaves = 0, cifroes = 0;
  for (char ch : t) {
    confere(ch == '\n' || (ch >= 0x20 && ch < 0x7f));
    if (ch == '{') chaves++;
    if (ch == '}') confere(--chaves >= 0);
    if (ch == '$') cifroes++;
  }
  confere(chaves == 0 && cifroes % 2 == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const int formatos[] = {FORMATO_MARKDOWN, FORMATO_LATEX, FORMATO_JSON, FORMATO_JSON};
  Opcoes opcoes = {};
  opcoes.formato = formatos[dados[0] & 3];
  opcoes.subformulas = opcoes.resultado = (dados[0] >> 2) & 1;
  opcoes.classifica = (dados[0] >> 3) & 1;
  opcoes.posicao = (dados[0] >> 4) & 1;
  opcoes.nome = "fuzz";
  int programa = (dados[0] >> 5) & 3;

  FILE *entrada = tmpfile(), *saida = tmpfile();
  confere(entrada && saida);
  fwrite(dados + 1, 1, tamanho - 1, entrada);
  rewind(entrada);
  int status = programa == 2 || programa == 3
                   ? verumb_filtro_em(&opcoes, entrada, saida)
                   : verum_filtro_em(programa == 1 ? PROGRAMA_PALAVRA : PROGRAMA_LINHA, &opcoes,
                                     entrada, saida);
  confere(status == 0);
  rewind(saida);
  documento_visto.clear();
  char bloco[4096];
  size_t lidos;
  while ((lidos = fread(bloco, 1, sizeof bloco, saida)) > 0) documento_visto.append(bloco, lidos);
  fclose(entrada);
  fclose(saida);

  confere_relato = relata;
  if (opcoes.formato == FORMATO_JSON) confere_json(documento_visto);
  if (opcoes.formato == FORMATO_MARKDOWN) confere(texto_limpo(documento_visto));
  if (opcoes.formato == FORMATO_LATEX) confere_latex(documento_visto);
  confere_relato = nullptr;
  return 0;
}
