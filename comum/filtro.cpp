#include "comum/filtro.h"

#include <errno.h>
#include <string.h>

#include "comum/textos.h"
#include "console/teclado.h"

namespace {

void grava(void *contexto, const char *bytes, int n) {
  Filtro *f = static_cast<Filtro *>(contexto);
  if (f->erro_escrita) return;
  if (fwrite(bytes, 1, (size_t)n, f->saida) != (size_t)n) f->erro_escrita = errno ? errno : EIO;
}

int separa(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// The next byte, or EOF at the end of input or on a read error (kept).
int proximo(Filtro *f) {
  errno = 0;
  int ch = getc(f->entrada);
  if (ch == EOF && ferror(f->entrada) && !f->erro_leitura) f->erro_leitura = errno ? errno : EIO;
  return ch == 0 ? 127 : ch;
}

}  // namespace

void filtro_inicia(Filtro *f, const Opcoes *opcoes, FILE *entrada, FILE *saida) {
  f->entrada = entrada;
  f->saida = saida;
  // The name the program was called by, as the screen's messages give it.
  const char *chamado = console_programa();
  f->nome = chamado[0] ? chamado : opcoes->nome ? opcoes->nome : "verum";
  f->erro_leitura = f->erro_escrita = 0;
  f->destino.grava = grava;
  f->destino.contexto = f;
  f->destino.usados = 0;
  f->documento.formato = opcoes->formato;
  f->documento.subformulas = opcoes->subformulas;
  f->documento.classifica = opcoes->classifica;
  f->documento.posicao = opcoes->posicao;
  f->documento.destino = &f->destino;
  documento_inicia(&f->documento);
  destino_esvazia(&f->destino);  // the beginning goes out before the first read waits
}

int filtro_le(Filtro *f, int palavras, char *destino, int tamanho) {
  int ch = proximo(f);
  if (palavras)
    while (ch != EOF && separa(ch)) ch = proximo(f);
  if (ch == EOF) {
    destino[0] = 0;
    return FILTRO_FIM;
  }
  int n = 0, longa = 0, cr = 0;
  // A byte of the sentence, kept while the buffer has room for it and its NUL.
  auto poe = [&](char b) {
    if (n < tamanho - 1)
      destino[n++] = b;
    else
      longa = 1;
  };
  for (; ch != EOF && ch != '\n' && !(palavras && separa(ch)); ch = proximo(f)) {
    if (cr) {  // a CR not before the line feed is a byte of the line
      poe('\r');
      cr = 0;
    }
    if (ch == '\r' && !palavras) {
      cr = 1;
      continue;
    }
    poe((char)ch);
  }
  destino[n] = 0;
  return longa ? FILTRO_LONGA : FILTRO_OK;
}

void marca_cortada(char *texto) {
  int k = (int)strlen(texto) - (int)(sizeof TEXTO_RETICENCIAS - 1);
  if (k < 0) k = 0;
  while (k > 0 && ((unsigned char)texto[k] & 0xC0) == 0x80) k--;  // not inside a character
  memcpy(texto + k, TEXTO_RETICENCIAS, sizeof TEXTO_RETICENCIAS);
}

void resposta_aceita(Resposta *r, int fatores, int limite, int lida, const Leitura *leitura,
                     char *aviso) {
  r->aceita = 1;
  if (fatores > limite) {
    snprintf(aviso, AVISO_BYTES, TEXTO_GRANDE, limite);
    r->aviso = aviso;
  } else if (lida) {
    r->leitura = leitura;
  } else {
    r->aviso = TEXTO_SEM_RESULTADO;
    r->lugar = leitura->falha;
  }
}

void filtro_escreve(Filtro *f, const Resposta *r) {
  documento_sentenca(&f->documento, r);
  destino_esvazia(&f->destino);
}

int filtro_termina(Filtro *f) {
  documento_termina(&f->documento);
  if (!f->erro_escrita && fflush(f->saida) != 0) f->erro_escrita = errno ? errno : EIO;
  if (f->erro_leitura) {
    fprintf(stderr, "%s: erro ao ler a entrada: %s\n", f->nome, strerror(f->erro_leitura));
    return 1;
  }
  if (f->erro_escrita) {
    fprintf(stderr, "%s: erro ao escrever a saida: %s\n", f->nome, strerror(f->erro_escrita));
    return 1;
  }
  return 0;
}
