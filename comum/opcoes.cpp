#include "comum/opcoes.h"

#include <stdio.h>
#include <string.h>

#include "comum/documento.h"
#include "comum/sentenca.h"
#include "console/largura.h"

#ifndef VERUM_VERSAO
#define VERUM_VERSAO "0"
#endif

namespace {

void uso(const Identidade *p, FILE *f) {
  fprintf(f, "uso: %s [-r] [-s] [-c] [-p] [-f markdown|latex|json] [-h] [-V]\n", p->nome);
}

void ajuda(const Identidade *p) {
  printf(
      "%s: confere a forma de sentencas da logica proposicional e mostra\n"
      "a tabela verdade dos seus fatores.\n\n",
      p->nome);
  uso(p, stdout);
  printf("\n%s", p->ajuda->sentencas);
  printf(
      "Cada %s digitada e uma sentenca, de no maximo %i caracteres.\n"
      "Depois de cada resposta, qualquer tecla continua.\n",
      p->le_palavras ? "palavra" : "linha", SENTENCA_MAXIMO);
  fputs(p->ajuda->saida, stdout);
  printf(
      "\nOpcoes:\n"
      "  -r, --resultado    a tabela verdade ganha a coluna da propria sentenca\n"
      "  -s, --subformulas  o valor de cada conectivo sob ele (inclui -r)\n"
      "  -c, --classifica   depois da tabela: tautologia, contradicao ou contingente\n"
      "  -p, --posicao      uma sentenca rejeitada e mostrada com ^ sob o erro\n"
      "  -f, --formato=F    le as sentencas da entrada e escreve um documento,\n"
      "                     F: markdown, latex ou json (uma linha JSON por sentenca)\n"
      "  -h, --help         mostra esta ajuda e termina\n"
      "  -V, --version      mostra a versao e termina\n"
      "\nMais em: man %s\n",
      p->nome);
}

// The answer to --help or --version is complete only once it is written.
int escrito(const Identidade *p) {
  if (fflush(stdout) == 0 && !ferror(stdout)) return 0;
  fprintf(stderr, "%s: erro ao escrever a saida\n", p->nome);
  return 1;
}

void versao(const Identidade *p) { printf("%s %s\n", p->nome, VERUM_VERSAO); }

// An argument in a message, in the safe form of shown text: a control byte or
// escape sequence in it must not act on the terminal that shows the message.
void escreve_seguro(const char *texto, FILE *f) {
  const unsigned char *p = (const unsigned char *)texto;
  int n = (int)strlen(texto);
  while (n > 0) {
    Unidade u;
    unidade_em(p, n, 0, &u);
    fwrite(u.mostra, 1, (size_t)u.tamanho_mostra, f);
    p += u.bytes;
    n -= u.bytes;
  }
}

int recusa(const Identidade *p, const char *argumento, const char *motivo) {
  fprintf(stderr, "%s: %s: ", p->nome, motivo);
  escreve_seguro(argumento, stderr);
  fputc('\n', stderr);
  uso(p, stderr);
  return 2;
}

// The format named `nome` for -f in the argument `argumento`; a usage error
// for a missing one (`nome` null) or an unknown one.
int formato(const Identidade *p, const char *argumento, const char *nome, Opcoes *opcoes) {
  if (!nome) return recusa(p, argumento, "falta o formato");
  opcoes->formato = formato_de(nome);
  if (opcoes->formato != FORMATO_NENHUM) return -1;
  return recusa(p, nome, "formato desconhecido");
}

// The options that only switch something on: each one's letter, its long
// form and the field it sets.
const struct {
  char letra;
  const char *longa;
  int Opcoes::*campo;
} chaves[] = {
    {'r', "--resultado", &Opcoes::resultado},
    {'p', "--posicao", &Opcoes::posicao},
    {'s', "--subformulas", &Opcoes::subformulas},
    {'c', "--classifica", &Opcoes::classifica},
};

// The field of the switch whose letter is `letra` (0: none) or whose long form
// is `longa` (null: none); null when no switch is named so.
int *chave(Opcoes *opcoes, char letra, const char *longa) {
  for (const auto &k : chaves)
    if (k.letra == letra || (longa && strcmp(k.longa, longa) == 0)) return &(opcoes->*k.campo);
  return nullptr;
}

}  // namespace

int le_opcoes(int argc, char **argv, const Identidade *programa, Opcoes *opcoes) {
  memset(opcoes, 0, sizeof *opcoes);
  opcoes->nome = programa->nome;
  int fim_das_opcoes = 0;
  for (int k = 1; k < argc; k++) {
    const char *a = argv[k];
    if (fim_das_opcoes || a[0] != '-' || a[1] == 0)
      return recusa(programa, a, "argumento inesperado");
    if (strcmp(a, "--") == 0) {
      fim_das_opcoes = 1;
    } else if (a[1] == '-') {
      if (int *campo = chave(opcoes, 0, a))
        *campo = 1;
      else if (strncmp(a, "--formato=", 10) == 0 || strcmp(a, "--formato") == 0) {
        const char *nome = a[9] == '=' ? a + 10 : k + 1 < argc ? argv[++k] : nullptr;
        int status = formato(programa, a, nome, opcoes);
        if (status >= 0) return status;
      } else if (strcmp(a, "--help") == 0)
        return ajuda(programa), escrito(programa);
      else if (strcmp(a, "--version") == 0)
        return versao(programa), escrito(programa);
      else
        return recusa(programa, a, "opcao desconhecida");
    } else {
      for (const char *c = a + 1; *c; c++) {
        if (*c == 'f') {  // the rest of the word, or the next word, is the format
          const char *nome = c[1] ? c + 1 : k + 1 < argc ? argv[++k] : nullptr;
          int status = formato(programa, a, nome, opcoes);
          if (status >= 0) return status;
          break;
        }
        if (int *campo = chave(opcoes, *c, nullptr)) {
          *campo = 1;
          continue;
        }
        switch (*c) {
          case 'h': return ajuda(programa), escrito(programa);
          case 'V': return versao(programa), escrito(programa);
          default: return recusa(programa, a, "opcao desconhecida");
        }
      }
    }
  }
  if (opcoes->subformulas) opcoes->resultado = 1;
  return -1;
}
