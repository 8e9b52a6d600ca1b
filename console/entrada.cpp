#include "console/entrada.h"

#include <string.h>

#include "console/edicao.h"
#include "console/editor.h"
#include "console/entrada_rapida.h"
#include "console/escrita.h"
#include "console/largura.h"
#include "console/morte.h"
#include "console/saida.h"
#include "console/teclado.h"
#include "console/teclas.h"
#include "console/terminal.h"

namespace {

// ---- the queue of the input

// From a terminal, per byte too: whether it came in a paste, and the read it
// came in (a count that wraps). Piped input leaves both alone.
unsigned char fila[1 << 16];
unsigned char colado[1 << 16];
unsigned char lote[1 << 16];
unsigned char lote_atual;
int inicio, fim;  // pending bytes are fila[inicio, fim)
int acabou;       // end of input seen

// The most one read of a terminal takes. A paste is kept in the queue up to
// LIMITE_COLADO; the rest of it, up to its end, is let go, so that the room
// after it always holds a read: the key the user presses behind a paste too
// long to keep can still be read, and no part of the paste is ever taken for
// that key.
const int BLOCO = 4096;

// Bracketed paste: the terminal sends ESC [ 200 ~ before a paste and ESC [ 201 ~
// after it. A mark cut between two reads is held back until the rest comes
// (or until a pause shows it was none).
const char INICIO_COLAGEM[] = "\x1b[200~", FIM_COLAGEM[] = "\x1b[201~";
const int MARCA = 6;
const int LIMITE_COLADO = (int)sizeof fila - BLOCO - MARCA;
unsigned char retido[MARCA];
int retidos;
int em_colagem;

// Piped input: how far the current line has been shown.
int ecoado;        // bytes of the current line before this one have been shown
int linha_aberta;  // a line has been started and its line end not yet taken
// The start of a character that the end of what has been read cut off, shown
// once the rest of it comes (taken for shown meanwhile).
unsigned char eco_retido[4];
int eco_retidos;

void entrega_esquece();
void so_teclas_esquece();

void guarda_na_fila(unsigned char b) {
  if (em_colagem && fim >= LIMITE_COLADO) return;
  fila[fim] = b;
  colado[fim] = (unsigned char)em_colagem;
  lote[fim] = lote_atual;
  fim++;
}

int prefixo_de_marca(int n) {
  return memcmp(retido, INICIO_COLAGEM, n) == 0 || memcmp(retido, FIM_COLAGEM, n) == 0;
}

void solta_retidos() {
  for (int k = 0; k < retidos; k++) guarda_na_fila(retido[k]);
  retidos = 0;
}

// Bytes read from the terminal, the paste marks taken out.
void acrescenta(const unsigned char *p, int n) {
  for (int k = 0; k < n; k++) {
    if (retidos == 0 && p[k] != 0x1b) {
      guarda_na_fila(p[k]);
      continue;
    }
    retido[retidos++] = p[k];
    while (retidos > 0 && !prefixo_de_marca(retidos)) {
      // Not a mark: its first byte is plain input; the rest may start one.
      guarda_na_fila(retido[0]);
      memmove(retido, retido + 1, --retidos);
    }
    if (retidos == MARCA) {
      em_colagem = memcmp(retido, INICIO_COLAGEM, MARCA) == 0;
      retidos = 0;
    }
  }
}

// Moves the n bytes of the queue at `de` to `para`, with what is known of each.
void desloca(int para, int de, int n) {
  memmove(fila + para, fila + de, n);
  memmove(colado + para, colado + de, n);
  memmove(lote + para, lote + de, n);
}

void compacta() {
  if (inicio == 0) return;
  desloca(0, inicio, fim - inicio);
  fim -= inicio;
  ecoado = ecoado > inicio ? ecoado - inicio : 0;
  inicio = 0;
}

}  // namespace

void entrada_inicia() {
  inicio = fim = 0;
  acabou = 0;
  retidos = 0;
  em_colagem = 0;
  lote_atual = 0;
  ecoado = 0;
  linha_aberta = 0;
  eco_retidos = 0;
  entrega_esquece();
  so_teclas_esquece();
  edicao_esquece();
}

Fila entrada_fila() { return Fila{fila + inicio, colado + inicio, fim - inicio}; }

void entrada_tira(int de, int n) {
  int p = inicio + de;
  if (de == 0) {
    inicio += n;
  } else {
    desloca(p, p + n, fim - p - n);
    fim -= n;
  }
  if (inicio == fim) inicio = fim = 0;
}

int entrada_enche(int espera_ms) {
  if (acabou) return -1;
  compacta();
  if (fim + MARCA >= (int)sizeof fila) return 3;  // full: what is there must be taken first
  // Everything shown so far is on the screen before the wait.
  escreve_solta();
  saida_descarrega();
  // Bytes held back as the start of a paste mark are a key if nothing follows soon.
  if (retidos > 0 && (espera_ms < 0 || espera_ms > ESPERA_SEQUENCIA_MS))
    espera_ms = ESPERA_SEQUENCIA_MS;
  int r = terminal_espera_leitura(0, espera_ms);
  if (r == ESPERA_TEMPO) {
    if (retidos == 0) return 0;
    lote_atual++;
    solta_retidos();
    return 1;
  }
  if (r == ESPERA_EVENTO) return 2;
  int livre = (int)sizeof fila - fim - MARCA;
  // Piped input goes straight into the queue, as much as there is room for:
  // it holds no paste marks, and nothing is known of its bytes but themselves.
  if (terminal_teclado() != TECLADO_ENTRADA) {
    int n = terminal_le(0, fila + fim, livre);
    if (n < 0) console_erro_de_leitura(-n);
    if (n == 0) {
      acabou = 1;
      return fim > inicio ? 1 : -1;
    }
    fim += n;
    return 1;
  }
  unsigned char bloco[BLOCO];
  int n = terminal_le(0, bloco, livre < (int)sizeof bloco ? livre : (int)sizeof bloco);
  if (n < 0) console_erro_de_leitura(-n);
  if (n == 0) {
    acabou = 1;
    solta_retidos();
    return fim > inicio ? 1 : -1;
  }
  lote_atual++;
  acrescenta(bloco, n);
  return 1;
}

// ---- input from a file or a pipe

namespace {

// 1 when the queue holds a line end at `p` ("\n", or "\r\n"); 0 when not;
// -1 when a CR ends what has been read and the next read must tell.
int fim_de_linha_em(int p) {
  if (fila[p] == '\n') return 1;
  if (fila[p] != '\r') return 0;
  if (p + 1 < fim) return fila[p + 1] == '\n';
  return acabou ? 0 : -1;
}

int cortado(const unsigned char *p, int n) {
  uint32_t cp;
  return n > 0 && p[0] >= 0x80 && utf8_sequencia(p, n, &cp) < 0;
}

// Shows the held start of a character (completed, or as it is).
void solta_eco_retido() {
  escreve_eco((const char *)eco_retido, eco_retidos);
  eco_retidos = 0;
}

// Shows the current line from the first byte not yet shown up to its line end
// or to the end of what has been read (short of a CR that may end the line,
// and of the start of a character whose rest is still to come).
void ecoa_linha() {
  int p = ecoado > inicio ? ecoado : inicio;
  // The line ends at its first '\n' (a CR before it with it); short of one, a
  // CR that ends what has been read may start the line end.
  const void *lf = p < fim ? memchr(fila + p, '\n', fim - p) : nullptr;
  int quebra = lf != nullptr;
  int q = quebra ? (int)((const unsigned char *)lf - fila) : fim > p ? fim : p;
  if (q > p && fila[q - 1] == '\r' && (quebra || !acabou)) q--;
  int mais = !quebra && !acabou;  // the line may go on in the next read
  // The held start takes the bytes that go on with it; a byte that cannot is
  // not part of it (shown whole, the start would be shown byte by byte, then
  // that byte starts anew).
  uint32_t cp;
  while (eco_retidos > 0 && eco_retidos < 4 && p < q && cortado(eco_retido, eco_retidos)) {
    eco_retido[eco_retidos] = fila[p];
    if (utf8_sequencia(eco_retido, eco_retidos + 1, &cp) == 0) break;
    eco_retidos++;
    p++;
  }
  if (eco_retidos > 0 && !(mais && p == q && cortado(eco_retido, eco_retidos))) solta_eco_retido();
  int ate = q;
  if (mais && eco_retidos == 0)
    for (int k = q - 1; k >= p && k >= q - 3; k--)
      if (fila[k] >= 0xc0) {
        if (cortado(fila + k, q - k)) ate = k;
        break;
      }
  escreve_eco((const char *)fila + p, ate - p);
  for (int k = ate; k < q; k++) eco_retido[eco_retidos++] = fila[k];
  if (quebra) escreve_eco("\n", 1);
  ecoado = quebra ? q + (fila[q] == '\r' ? 2 : 1) : q;
}

// Reads until the queue holds a byte that can be taken (a CR at its end waits
// for the next read, which tells whether a line feed follows), showing more of
// an open line as it comes. Returns 0 at end of input with the queue empty.
int enche_para_tomar() {
  while (inicio == fim || (fila[inicio] == '\r' && inicio + 1 == fim && !acabou)) {
    int r = entrada_enche(-1);
    if (r < 0) return inicio < fim;
    if (r == 1 && linha_aberta) ecoa_linha();
  }
  return 1;
}

// Whole lines at once (see linha_pronta); off, every byte goes the plain way.
int inteiras = 1;

// Takes the line end whose '\n' is at `q` (and a CR before it): the line is done.
void tira_fim_de_linha(int q) {
  inicio = q + 1;
  linha_aberta = 0;
  if (inicio == fim) inicio = fim = ecoado = 0;
}

// Starts the line at the head of the queue, whose '\n' is at `q`, and shows it
// in one piece, as entrada_byte shows it when it takes its first byte.
inline void comeca_linha_inteira(int q) {
  linha_aberta = 1;
  ecoado = q + 1;
  if (q > inicio && fila[q - 1] == '\r') {
    escreve_eco((const char *)fila + inicio, q - 1 - inicio);
    escreve_eco("\n", 1);
  } else {
    escreve_eco((const char *)fila + inicio, q + 1 - inicio);
  }
}

// For the word reader, whether the head of the queue can go whole, as
// linha_pronta tells for a line: the bytes where its line end is looked for
// are fila[inicio, *ate); with *aberta, the line is open, shown up to its line
// end at *ate - 1.
int pode_inteira(int *ate, int *aberta) {
  if (!inteiras || (inicio == fim && !enche_para_tomar())) return 0;
  *aberta = linha_aberta;
  if (linha_aberta) {
    *ate = ecoado;
    return ecoado > inicio && fila[ecoado - 1] == '\n';
  }
  *ate = fim;
  return eco_retidos == 0;
}

// Where the '\n' of the current line stands, when its line end is in the queue
// and the whole line has been shown; a line not started yet is started here and
// shown in one piece, as entrada_byte shows it when it takes its first byte.
// Returns -1, having taken and shown nothing, when the bytes must go the plain
// way (the line end still to come, or the line shown only in part).
int linha_pronta() {
  if (!inteiras || (inicio == fim && !enche_para_tomar())) return -1;
  // An open line is shown up to its line end as soon as that is read.
  if (linha_aberta) return ecoado > inicio && fila[ecoado - 1] == '\n' ? ecoado - 1 : -1;
  if (eco_retidos > 0) return -1;
  const unsigned char *f = (const unsigned char *)memchr(fila + inicio, '\n', fim - inicio);
  if (f == nullptr) return -1;
  int q = (int)(f - fila);
  comeca_linha_inteira(q);
  return q;
}

}  // namespace

void entrada_linhas_inteiras(int sim) { inteiras = sim; }

int entrada_byte() {
  if (!enche_para_tomar()) {
    if (!linha_aberta) return -1;
    // End of input inside a line: the line ends here, and shows a line end.
    linha_aberta = 0;
    if (eco_retidos > 0) solta_eco_retido();
    escreve_eco("\n", 1);
    return '\n';
  }
  if (!linha_aberta) {
    linha_aberta = 1;
    ecoado = inicio;
    ecoa_linha();
  }
  int b;
  if (fim_de_linha_em(inicio) > 0) {
    inicio += fila[inicio] == '\r' ? 2 : 1;
    linha_aberta = 0;
    b = '\n';
  } else {
    b = fila[inicio++];
  }
  if (inicio == fim) inicio = fim = ecoado = 0;
  return b;
}

// ---- the readers

namespace {

// The line the editor handed over last, of which verum4 takes word after word.
Linha entregue;
int entregue_pos, entregue_resta;

void entrega_esquece() { entregue_pos = entregue_resta = 0; }

// Stores de[0, n) and a NUL as the readers store what they read.
int copia(const char *de, int n, char *destino, int tamanho, int transbordou) {
  int longa = transbordou;
  int k = 0;
  guarda_corrida(destino, tamanho, &k, &longa, (const unsigned char *)de, n);
  destino[k] = 0;
  return longa ? LEITURA_LONGA : LEITURA_OK;
}

// The next word at once, when the line it starts on is ready (see
// linha_pronta): as the plain way of le_palavra would store and take it.
// Returns -1 when the plain way must go on (having taken, of what it would
// skip, whole lines of blanks at most).
int palavra_inteira(char *destino, int tamanho) {
  for (;;) {
    int ate, aberta;
    if (!pode_inteira(&ate, &aberta)) return -1;
    // The line's '\n' ends the word at the latest; it is found with the word.
    CortePalavra c = corta_palavra(fila, (int)sizeof fila, inicio, ate);
    int p = c.p, e = c.e, q = c.q;
    if (q == ate && !aberta) return -1;  // the line end is still to come
    if (!aberta) comeca_linha_inteira(q);
    if (p == q) {
      tira_fim_de_linha(q);
      continue;
    }
    int r = copia((const char *)fila + p, e - p, destino, tamanho, 0);
    // The byte that ends the word is taken too; a line end, whole.
    if (e == q || (e + 1 == q && fila[e] == '\r'))
      tira_fim_de_linha(q);
    else
      inicio = e + 1;
    return r;
  }
}

}  // namespace

int le_linha(char *destino, int tamanho) {
  if (terminal_teclado() == TECLADO_ENTRADA) {
    escreve_solta();  // the line editor draws at the cursor
    entregue_resta = 0;
    if (!edita(&entregue)) {
      destino[0] = 0;
      return LEITURA_FIM;
    }
    return copia(entregue.texto, entregue.tamanho, destino, tamanho, entregue.transbordou);
  }
  int n = 0, longa = 0;
  for (int primeiro = 1;; primeiro = 0) {
    // Once the rest of the line is in, it is taken at once.
    int q = linha_pronta();
    if (q >= 0) {
      int corpo = q > inicio && fila[q - 1] == '\r' ? q - 1 : q;
      guarda_corrida(destino, tamanho, &n, &longa, fila + inicio, corpo - inicio);
      tira_fim_de_linha(q);
      break;
    }
    int b = entrada_byte();
    if (b < 0) {
      if (!primeiro) break;
      destino[0] = 0;
      return LEITURA_FIM;
    }
    if (b == '\n') break;
    guarda_byte(destino, tamanho, &n, &longa, b);
  }
  destino[n] = 0;
  return longa ? LEITURA_LONGA : LEITURA_OK;
}

int le_palavra(char *destino, int tamanho) {
  if (terminal_teclado() == TECLADO_ENTRADA) {
    escreve_solta();  // the line editor draws at the cursor
    for (;;) {
      while (entregue_resta > 0 && espaco((unsigned char)entregue.texto[entregue_pos]))
        entregue_pos++, entregue_resta--;
      if (entregue_resta > 0) break;
      if (!edita(&entregue)) {
        destino[0] = 0;
        return LEITURA_FIM;
      }
      entregue_pos = 0;
      entregue_resta = entregue.tamanho;
    }
    int k = 0;
    while (k < entregue_resta && !espaco((unsigned char)entregue.texto[entregue_pos + k])) k++;
    int r = copia(entregue.texto + entregue_pos, k, destino, tamanho,
                  entregue.transbordou && k == entregue_resta);
    // The byte that ends the word is taken too: the next read skips it anyway.
    int tomados = k < entregue_resta ? k + 1 : k;
    entregue_pos += tomados;
    entregue_resta -= tomados;
    return r;
  }
  int r = palavra_inteira(destino, tamanho);
  if (r >= 0) return r;
  int b, n = 0, longa = 0;
  do {
    b = entrada_byte();
    if (b < 0) {
      destino[0] = 0;
      return LEITURA_FIM;
    }
  } while (espaco(b));
  do guarda_byte(destino, tamanho, &n, &longa, b);
  while ((b = entrada_byte()) >= 0 && !espaco(b));
  destino[n] = 0;
  return longa ? LEITURA_LONGA : LEITURA_OK;
}

// ---- the key wait

namespace {

// Keys read from the controlling terminal while the sentences come from a file.
unsigned char so_teclas[256];
int so_teclas_n;
int so_teclas_colando;  // inside a bracketed paste: its bytes are no keys

void so_teclas_esquece() { so_teclas_n = so_teclas_colando = 0; }

// Takes the first n bytes of the keys read away.
void tira_das_teclas(int n) {
  memmove(so_teclas, so_teclas + n, so_teclas_n - n);
  so_teclas_n -= n;
}

int comeca_com(const unsigned char *p, int n, const char *marca) {
  return n >= MARCA && memcmp(p, marca, MARCA) == 0;
}

// 1 when p[0, n) could be the start of `marca`, cut by the end of what was read.
int pode_ser_marca(const unsigned char *p, int n, const char *marca) {
  return n < MARCA && memcmp(p, marca, n) == 0;
}

// Drops the pasted bytes at the head of the keys read: a paste on the terminal
// the keys come from is no key (the sentences come from elsewhere), whatever
// it holds. Returns 0 when what is left may be the start of a mark, cut short.
int tira_colagem_das_teclas() {
  for (;;) {
    if (!so_teclas_colando) {
      if (comeca_com(so_teclas, so_teclas_n, INICIO_COLAGEM)) {
        so_teclas_colando = 1;
        tira_das_teclas(MARCA);
        continue;
      }
      return !(so_teclas_n > 0 && pode_ser_marca(so_teclas, so_teclas_n, INICIO_COLAGEM));
    }
    int k = 0;
    while (k < so_teclas_n && !comeca_com(so_teclas + k, so_teclas_n - k, FIM_COLAGEM) &&
           !pode_ser_marca(so_teclas + k, so_teclas_n - k, FIM_COLAGEM))
      k++;
    tira_das_teclas(k);
    if (!comeca_com(so_teclas, so_teclas_n, FIM_COLAGEM)) return so_teclas_n == 0;
    so_teclas_colando = 0;
    tira_das_teclas(MARCA);
  }
}

int espera_no_terminal_das_teclas(int ate_tamanho_novo) {
  int fd = terminal_fd_teclas();
  int completo = 0;
  for (;;) {
    int inteiro = tira_colagem_das_teclas();
    if (so_teclas_n > 0 && !so_teclas_colando && (inteiro || completo)) {
      Tecla t;
      int r = decodifica_tecla(so_teclas, so_teclas_n, completo, &t);
      if (r > 0) {
        tira_das_teclas(r);
        return 1;
      }
    }
    saida_descarrega();
    // A key cut short is complete after a pause; a paste waits for its end mark.
    int w = terminal_espera_leitura(
        fd, so_teclas_n > 0 && !so_teclas_colando ? ESPERA_SEQUENCIA_MS : -1);
    if (w == ESPERA_TEMPO) {
      completo = 1;
      continue;
    }
    if (w == ESPERA_EVENTO) {
      if (ate_tamanho_novo) return TECLA_TAMANHO_NOVO;
      continue;
    }
    int n = terminal_le(fd, so_teclas + so_teclas_n, (int)sizeof so_teclas - so_teclas_n);
    if (n <= 0) return 0;  // the terminal is gone: no more waits
    so_teclas_n += n;
    completo = 0;
  }
}

// The run of bytes at position `de` of the queue that came in one read and in
// no marked paste: when it has the shape of a paste (see forma_de_colagem), it
// becomes one, kept up to LIMITE_COLADO like any paste. Returns 1 then.
int colagem_pela_forma(int de) {
  int p = inicio + de, q = p;
  while (q < fim && !colado[q] && lote[q] == lote[p]) q++;
  if (!forma_de_colagem(fila + p, q - p)) return 0;
  memset(colado + p, 1, q - p);
  int corte = p > LIMITE_COLADO ? p : LIMITE_COLADO;
  if (q > corte) entrada_tira(corte - inicio, q - corte);
  return 1;
}

// Where the first byte of the queue that belongs to no paste stands (the
// queue's length when there is none).
int depois_das_colagens() {
  for (;;) {
    Fila f = entrada_fila();
    int k = 0;
    while (k < f.n && f.colado[k]) k++;  // a paste waits for its prompts
    if (k == f.n || !colagem_pela_forma(k)) return k;
  }
}

int espera(int ate_tamanho_novo) {
  int teclado = terminal_teclado();
  if (teclado == TECLADO_NENHUM) return 1;  // no wait
  escreve_solta();
  terminal_modo(MODO_TECLA);
  if (teclado == TECLADO_SO_TECLAS) return espera_no_terminal_das_teclas(ate_tamanho_novo);
  int completo = 0, resultado = 1;
  for (;;) {
    int k = depois_das_colagens();
    Fila f = entrada_fila();
    if (k < f.n) {
      int corrida = k;
      while (corrida < f.n && !f.colado[corrida]) corrida++;
      Tecla t;
      int r = decodifica_tecla(f.bytes + k, corrida - k, completo || corrida < f.n, &t);
      if (r > 0) {
        entrada_tira(k, r);
        break;
      }
    }
    int w = entrada_enche(k < f.n ? ESPERA_SEQUENCIA_MS : -1);
    completo = w == 0;
    if (w < 0) {
      resultado = 0;
      break;
    }
    if (w == 2 && ate_tamanho_novo) {
      resultado = TECLA_TAMANHO_NOVO;
      break;
    }
    // Full: a paste never fills the queue (see LIMITE_COLADO), so keys came
    // after it, and whatever came of them is taken.
    if (w == 3) {
      if (k == f.n) break;  // (not reached: nothing to take, and no room to read)
      completo = 1;
    }
  }
  terminal_modo(MODO_SAIDA);
  return resultado;
}

}  // namespace

int espera_tecla() { return espera(0); }

int espera_tecla_ou_tamanho() { return espera(1); }
