// JSON Lines: one object per sentence, on one line.
#include <string.h>

#include "comum/documento_formatos.h"
#include "comum/veredito.h"
#include "console/largura.h"

namespace {

// A JSON string of any bytes: valid UTF-8 as it is, quotes and backslashes
// escaped, controls (C1 included) as \uXXXX, and each byte that is not valid
// UTF-8 as the character of its number (\u0080 to \u00ff).
void cadeia(Destino *d, const char *texto, int n) {
  const unsigned char *p = (const unsigned char *)texto;
  destino_texto(d, "\"");
  for (int k = 0; k < n;) {
    unsigned char b = p[k];
    uint32_t cp = b;
    int bytes = 1;
    if (b >= 0x80) {
      int s = utf8_sequencia(p + k, n - k, &cp);
      if (s > 0)
        bytes = s;
      else
        cp = b;
    }
    if (cp == '"' || cp == '\\') {
      char e[2] = {'\\', (char)cp};
      destino_bytes(d, e, 2);
    } else if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || (bytes == 1 && b >= 0x80)) {
      const char *hex = "0123456789abcdef";
      char e[6] = {'\\', 'u', '0', '0', hex[(cp >> 4) & 15], hex[cp & 15]};
      destino_bytes(d, e, 6);
    } else {
      destino_bytes(d, texto + k, bytes);
    }
    k += bytes;
  }
  destino_texto(d, "\"");
}

// A number, or null where there is none (a negative `n`).
void numero_ou_nulo(Destino *d, int n) {
  if (n >= 0)
    destino_numero(d, n);
  else
    destino_texto(d, "null");
}

void chave(Destino *d, const char *nome) {
  destino_texto(d, ",\"");
  destino_texto(d, nome);
  destino_texto(d, "\":");
}

// A one-letter string of an array, after a comma unless it is the first.
void letra(Destino *d, char valor, int primeira) {
  char e[5] = {',', '"', valor, '"', 0};
  destino_texto(d, primeira ? e + 1 : e);
}

// An array of one-letter strings.
void letras(Destino *d, const char *valores, int n) {
  destino_texto(d, "[");
  for (int k = 0; k < n; k++) letra(d, valores[k], k == 0);
  destino_texto(d, "]");
}

// The values of column `coluna` (after the factors') top to bottom; returns how many are V.
int32_t valores_da_coluna(Destino *d, const Resposta *r, const Quadro *q, int coluna) {
  int32_t verdadeiras = 0;
  destino_texto(d, "[");
  for (int32_t linha = 0; linha < q->linhas; linha++) {
    char valores[LEITURA_SIMBOLOS], celulas[LEITURA_SIMBOLOS];
    linha_do_quadro(r, q, linha, valores, celulas);
    verdadeiras += celulas[coluna] == 'V';
    letra(d, celulas[coluna], linha == 0);
  }
  destino_texto(d, "]");
  return verdadeiras;
}

}  // namespace

void json_sentenca(const Documento *d, const Resposta *r) {
  Destino *o = d->destino;
  destino_texto(o, "{\"sentenca\":");
  cadeia(o, r->sentenca, (int)strlen(r->sentenca));
  chave(o, "aceita");
  destino_texto(o, r->aceita ? "true" : "false");
  chave(o, "erro");
  numero_ou_nulo(o, r->erro);
  chave(o, "mensagem");
  const char *mensagem = r->aviso ? r->aviso : r->mensagem;
  cadeia(o, mensagem, (int)strlen(mensagem));
  if (d->posicao) {
    chave(o, "lugar");
    numero_ou_nulo(o, r->lugar);
  }
  chave(o, "fatores");
  if (r->fatores)
    letras(o, r->fatores, (int)strlen(r->fatores));
  else
    destino_texto(o, "null");

  if (!r->leitura) {
    destino_texto(o, ",\"linhas\":null,\"valores\":null");
    if (d->subformulas) destino_texto(o, ",\"subformulas\":null");
    destino_texto(o, ",\"veredito\":null}\n");
    return;
  }
  Quadro q;
  prepara_quadro(d, r, &q);
  chave(o, "linhas");
  destino_texto(o, "[");
  for (int32_t linha = 0; linha < q.linhas; linha++) {
    char valores[LEITURA_SIMBOLOS], celulas[LEITURA_SIMBOLOS];
    linha_do_quadro(r, &q, linha, valores, celulas);
    if (linha > 0) destino_texto(o, ",");
    letras(o, valores, q.fatores);
  }
  destino_texto(o, "]");
  chave(o, "valores");
  int32_t verdadeiras = valores_da_coluna(o, r, &q, q.colunas - 1);
  if (d->subformulas) {
    chave(o, "subformulas");
    destino_texto(o, "[");
    for (int c = 0; c < q.colunas; c++) {
      int inicio, tamanho;
      texto_da_coluna(r, &q, c, &inicio, &tamanho);
      destino_texto(o, c > 0 ? ",{\"texto\":" : "{\"texto\":");
      cadeia(o, r->sentenca + inicio, tamanho);
      chave(o, "valores");
      valores_da_coluna(o, r, &q, c);
      destino_texto(o, "}");
    }
    destino_texto(o, "]");
  }
  chave(o, "veredito");
  destino_texto(o, "\"");
  destino_texto(o, nome_veredito(veredito(verdadeiras, q.linhas)));
  destino_texto(o, "\"}\n");
}
