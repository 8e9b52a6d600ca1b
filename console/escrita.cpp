// The output operations of the console, over the screen model and its output.
#include "console/escrita.h"

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "console/copia_curta.h"
#include "console/largura.h"
#include "console/numero.h"
#include "console/saida.h"
#include "console/tela.h"

int linhas_da_tela() { return tela_altura(); }
int colunas_da_tela() { return tela_largura(); }

namespace {

// The widths and precisions of numbers are kept to two digits, so that one
// converted number (a double up to 1e308 has 309 integer digits) always fits
// `convertido`; a string's width has no limit.
const int MAXIMO_CAMPO = 99;

int le_numero(const char **p) {
  int n = 0;
  while (**p >= '0' && **p <= '9') {
    if (n < 10000) n = n * 10 + (**p - '0');
    (*p)++;
  }
  return n;
}

// A double that holds a whole number, not negative, small enough to print exactly as one.
int inteiro_exato(double v) { return v >= 0 && v < 1e15 && v == (double)(long long)v; }

// `v` as "%*.*f" prints a whole number: right-aligned in `largura` columns,
// `decimais` zeros after the point, put at `destino`, which has room for
// the text and 7 bytes more. Returns the length.
int escreve_inteiro(char *destino, unsigned long long v, int decimais, int largura) {
  int digitos = 1;
  for (unsigned long long resto = v; resto >= 10; resto /= 10) digitos++;
  int tamanho = digitos + (decimais > 0 ? 1 + decimais : 0);
  int brancos_antes = largura > tamanho ? largura - tamanho : 0;
  // A few blanks as one word (the digits go over the rest of it).
  const uint64_t oito_brancos = 0x2020202020202020ull;
  if (brancos_antes > 8)
    memset(destino, ' ', brancos_antes);
  else if (brancos_antes > 0)
    memcpy(destino, &oito_brancos, 8);
  char *ponto = destino + brancos_antes + digitos, *q = ponto;
  do *--q = (char)('0' + v % 10);
  while ((v /= 10) > 0);
  if (decimais > 0) {
    *ponto++ = '.';
    // The decimals' zeros, a word at a time (the last word may run up to 7
    // bytes past them).
    const uint64_t zeros = 0x3030303030303030ull;  // eight '0'
    for (int k = 0; k < decimais; k += 8) memcpy(ponto + k, &zeros, 8);
  }
  return brancos_antes + tamanho;
}

// "%i" of `v` at `d` (room for 11). Returns the length.
inline int converte_inteiro(int v, char *d) {
  int n = 0;
  if (v < 0) d[n++] = '-';
  return n + digitos_decimais(v < 0 ? 0u - (unsigned)v : (unsigned)v, d + n);
}

// The length of the count conversion at p ("%lf" 3, "%2.0lf" 6), 0 for any other.
inline int tamanho_contagem(const char *p) {
  if (p[1] == 'l' && p[2] == 'f') return 3;
  if (p[1] == '2' && p[2] == '.' && p[3] == '0' && p[4] == 'l' && p[5] == 'f') return 6;
  return 0;
}

const int CONTAGEM_BYTES = 512;  // 1e308 has 309 digits

// "%lf" (seis) or "%2.0lf" of `v` at `d` (CONTAGEM_BYTES). Returns the length.
int converte_contagem(double v, int seis, char *d) {
  if (inteiro_exato(v))
    return escreve_inteiro(d, (unsigned long long)v, seis ? 6 : 0, seis ? 0 : 2);
  if (seis) return snprintf(d, CONTAGEM_BYTES, "%lf", v);
  return snprintf(d, CONTAGEM_BYTES, "%2.0lf", v);
}

// The pieces of one escreve (runs of the format, converted values), or of
// every escreve while escreve_junta gathers, so that most go to the output as
// one text: a piece joins the ones before it when it fits and both sides of
// the cut between them are saida_byte_sozinho (saida.h); the others go on
// their own, in order. No text is cut. A piece that outlives the call (a run
// of the format, a string given) is copied only when another joins it: a text
// of one piece goes out from where it is. Gathering over several calls, every
// piece that fits is copied (a string given may not outlive its call).
struct Junta {
  char bytes[1024];
  int n = 0;
  const char *fora = nullptr;  // that piece, not copied yet (n is 0 meanwhile)
  int tamanho_fora = 0;
  int copia = 0;  // every piece that fits is copied
  // formata_texto: the texts go at `texto` (room for `cabe` bytes and a
  // NUL), not to the screen; `total` counts them all.
  char *texto = nullptr;
  int cabe = 0, total = 0;

  void entrega(const char *p, int k) {
    if (!texto) {
      saida_texto(p, k);
      return;
    }
    int m = k < cabe - total ? k : cabe - total;
    if (m > 0) memcpy(texto + total, p, m);
    total += k;
  }

  static int junta_se(int antes, unsigned char ultimo, int k, unsigned char primeiro) {
    return antes + k <= (int)sizeof bytes && saida_byte_sozinho(ultimo) &&
           saida_byte_sozinho(primeiro);
  }
  void descarrega() {
    if (fora) entrega(fora, tamanho_fora);
    fora = nullptr;
    if (n > 0) entrega(bytes, n);
    n = 0;
  }
  // poe of a piece while gathering over calls, in the common case: it joins
  // what is gathered (or starts it). Returns 0, with nothing done, otherwise.
  int poe_junto(const char *p, int k) {
    if (!copia || fora || k <= 0 || n + k > (int)sizeof bytes) return 0;
    if (n > 0 && !junta_se(n, (unsigned char)bytes[n - 1], k, (unsigned char)p[0])) return 0;
    copia_curta(bytes + n, p, k);
    n += k;
    return 1;
  }
  void poe(const char *p, int k, int dura) {
    if (k <= 0) return;
    dura &= !copia;
    if (fora &&
        junta_se(tamanho_fora, (unsigned char)fora[tamanho_fora - 1], k, (unsigned char)p[0])) {
      memcpy(bytes, fora, tamanho_fora);
      n = tamanho_fora;
      fora = nullptr;
    }
    if (fora || (n > 0 && !junta_se(n, (unsigned char)bytes[n - 1], k, (unsigned char)p[0])))
      descarrega();
    if (n == 0 && (dura || k > (int)sizeof bytes)) {
      if (k > (int)sizeof bytes) {
        entrega(p, k);
      } else {
        fora = p;
        tamanho_fora = k;
      }
      return;
    }
    copia_curta(bytes + n, p, k);
    n += k;
  }
};

// The texts of the escreve calls while escreve_junta gathers them.
Junta juntos;
int juntando;

// What is gathered goes to the screen; the gathering, if any, goes on.
__attribute__((noinline)) void descarrega_juntos() { juntos.descarrega(); }
inline void solta_juntos() {
  if (juntando) descarrega_juntos();
}

// A program text: gathered, or at once to the screen.
inline void poe_texto(const char *texto, int n) {
  if (juntando) {
    if (!juntos.poe_junto(texto, n)) juntos.poe(texto, n, 0);
  } else {
    saida_texto(texto, n);
  }
}

// poe_texto with the gathering out of line, for escreve and the echo: their
// way without a gathering stays as short as it is without one.
__attribute__((noinline)) void junta_texto(const char *texto, int n) {
  if (!juntos.poe_junto(texto, n)) juntos.poe(texto, n, 0);
}
inline void poe_texto_breve(const char *texto, int n) {
  if (juntando)
    junta_texto(texto, n);
  else
    saida_texto(texto, n);
}

// The first '%' at or after p, or the NUL that ends the text.
inline const char *proxima_marca(const char *p) {
  const char *marca = strchr(p, '%');
  return marca ? marca : p + strlen(p);
}

void brancos(Junta &junta, int n) {
  while (n-- > 0) junta.poe(" ", 1, 1);
}

// The pieces of a format from `p` (its first '%') on, with the values of
// `args`: runs of the format as they are, each conversion formatted on its own,
// gathered into as few texts as Junta allows; no text is ever cut to fit a buffer.
void formata_em(Junta &junta, const char *formato, const char *p, va_list args) {
  if (p > formato) junta.poe(formato, (int)(p - formato), 1);
  while (*p) {
    if (p[0] != '%') {  // a run of the format, up to the next conversion or its end
      const char *corrida = p;
      p = proxima_marca(p);
      junta.poe(corrida, (int)(p - corrida), 1);
      continue;
    }
    // The usual plain conversions, with nothing between '%' and their letter.
    if (p[1] == 'c') {
      char c = (char)va_arg(args, int);
      junta.poe(&c, 1, 0);
      p += 2;
      continue;
    }
    if (p[1] == 's') {
      const char *t = va_arg(args, const char *);
      if (!t) t = "(null)";
      junta.poe(t, (int)strlen(t), 1);
      p += 2;
      continue;
    }
    if (p[1] == 'i' || p[1] == 'd') {
      char d[11];
      junta.poe(d, converte_inteiro(va_arg(args, int), d), 0);
      p += 2;
      continue;
    }
    // The counts: "%lf" and "%2.0lf" of a whole number.
    int k = tamanho_contagem(p);
    if (k) {
      char d[CONTAGEM_BYTES];
      junta.poe(d, converte_contagem(va_arg(args, double), k == 3, d), 0);
      p += k;
      continue;
    }

    // %[flags][width or *][.precision][length]conversion
    const char *inicio = p++;
    while (*p && strchr("-+ #0", *p)) p++;
    const char *fim_flags = p;
    int largura;
    if (*p == '*') {
      largura = va_arg(args, int);
      p++;
    } else {
      largura = le_numero(&p);
    }
    if (largura < 0) largura = 0;
    int precisao = -1;
    if (*p == '.') {
      p++;
      precisao = le_numero(&p);
    }
    while (*p == 'l' || *p == 'h') p++;
    char conversao = *p;
    if (!conversao) break;
    p++;

    int largura_numero = largura < MAXIMO_CAMPO ? largura : MAXIMO_CAMPO;
    if (precisao > MAXIMO_CAMPO) precisao = MAXIMO_CAMPO;
    // For the C library: the conversion as written, its width and precision kept to two digits.
    char especificacao[24];
    auto especifica = [&](char letra) {
      int n = 0;
      especificacao[n++] = '%';
      for (const char *f = inicio + 1; f < fim_flags && n < 8; f++) especificacao[n++] = *f;
      if (largura_numero)
        n += snprintf(especificacao + n, sizeof especificacao - n, "%d", largura_numero);
      if (precisao >= 0)
        n += snprintf(especificacao + n, sizeof especificacao - n, ".%d", precisao);
      especificacao[n++] = letra;
      especificacao[n] = 0;
      return especificacao;
    };

    char convertido[512];
    int tamanho = 0;
    switch (conversao) {
      case '%': junta.poe("%", 1, 1); break;
      case 's': {
        const char *s = va_arg(args, const char *);
        if (!s) s = "(null)";
        int k = (int)strlen(s);
        if (precisao >= 0 && precisao < k) k = precisao;
        int esquerda = memchr(inicio, '-', fim_flags - inicio) != nullptr;
        if (!esquerda) brancos(junta, largura - k);
        junta.poe(s, k, 1);
        if (esquerda) brancos(junta, largura - k);
        break;
      }
      case 'c':
        tamanho = snprintf(convertido, sizeof convertido, especifica('c'), va_arg(args, int));
        break;
      case 'i':
      case 'd':
        tamanho = snprintf(convertido, sizeof convertido, especifica('d'), va_arg(args, int));
        break;
      case 'f': {
        double v = va_arg(args, double);
        if (fim_flags == inicio + 1 && inteiro_exato(v)) {
          // A whole number (the counts): its digits, then the decimals' zeros.
          tamanho = escreve_inteiro(convertido, (unsigned long long)v, precisao < 0 ? 6 : precisao,
                                    largura_numero);
          break;
        }
        tamanho = snprintf(convertido, sizeof convertido, especifica('f'), v);
        break;
      }
      default:  // not a conversion this console knows: shown as written
        junta.poe(inicio, (int)(p - inicio), 1);
        break;
    }
    if (tamanho > 0) junta.poe(convertido, tamanho, 0);
  }
}

// formata_em into what is gathered, or into a Junta of this call alone.
__attribute__((noinline)) void formata(const char *formato, const char *p, va_list args) {
  if (juntando) {
    formata_em(juntos, formato, p, args);
    return;
  }
  Junta junta;
  formata_em(junta, formato, p, args);
  junta.descarrega();
}

}  // namespace

void limpa_tela() {
  solta_juntos();
  saida_limpa();
}

void move_cursor(int coluna, int linha) {
  solta_juntos();
  saida_move(coluna, linha);
}

void escreve_pronto(const char *texto, int n) { poe_texto(texto, n); }

void escreve_eco(const char *bytes, int n) { poe_texto_breve(bytes, n); }

void escreve_junta() {
  juntos.copia = 1;
  juntando = 1;
}

void escreve_solta() {
  solta_juntos();
  juntando = 0;
}

void escreve(const char *formato, ...) {
  // A text with no conversion, the most common call: one text.
  const char *p = proxima_marca(formato);
  if (!*p) {
    poe_texto_breve(formato, (int)(p - formato));
    return;
  }
  va_list args;
  va_start(args, formato);
  if (p == formato && p[1] == 's' && p[2] == 0) {  // a text given whole
    const char *t = va_arg(args, const char *);
    if (!t) t = "(null)";
    poe_texto_breve(t, (int)strlen(t));
  } else {
    formata(formato, p, args);
  }
  va_end(args);
}

int formata_texto(char *destino, int tamanho, const char *formato, ...) {
  va_list args;
  va_start(args, formato);
  Junta junta;
  junta.texto = destino;
  junta.cabe = tamanho - 1;
  const char *p = proxima_marca(formato);
  if (*p)
    formata_em(junta, formato, p, args);
  else
    junta.poe(formato, (int)(p - formato), 1);
  junta.descarrega();
  va_end(args);
  int n = junta.total < junta.cabe ? junta.total : junta.cabe;
  destino[n] = 0;
  return junta.total;
}

void escreve_texto(const char *texto, int n) {
  solta_juntos();
  saida_texto_de_entrada(texto, n);
}

int colunas_do_texto(const char *texto, int n) { return largura_texto(texto, n); }

int caracter_do_texto(const char *texto, int n) {
  return grafema_em((const unsigned char *)texto, n);
}
