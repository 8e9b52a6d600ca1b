// Fast paths of the screen model over runs of single-byte cells: bytes moved
// into and out of a row's bytes (one per cell, 0 for a cell never written)
// eight at a time, as whole words. Each gives exactly what the byte-by-byte
// loop in its comment gives; the model's loops inline them, so most are
// defined here. Internal to the model (tela.cpp). tela_rapida_test.cpp holds
// each to its loop; tela_test.cpp holds the two ways text goes in (run by run,
// and word by word through these) to the same screens.
#pragma once

#include <stdint.h>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The eight bytes at p as a word, and a word put at p.
inline uint64_t palavra(const void *p) {
  uint64_t w;
  memcpy(&w, p, 8);
  return w;
}
inline void poe_palavra(void *p, uint64_t w) { memcpy(p, &w, 8); }
// The four bytes at p as a word.
inline uint32_t quatro(const void *p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}

// Bytes of a word that are not printable ASCII (below 0x20, 0x7F and above)
// flagged in their high bit. The lowest flagged byte is exactly the first one
// not printable (no borrow or carry reaches it from the bytes below, which are
// printable); higher ones may be flagged wrongly.
inline uint64_t nao_imprimiveis(uint64_t w) {
  const uint64_t altos = 0x8080808080808080ull, um = 0x0101010101010101ull;
  return ((w - 0x20 * um) | (w + um) | w) & altos;
}

// The first `k` bytes of a word (none below 1, all from 8).
inline uint64_t primeiros(int k) { return k >= 8 ? ~0ull : k <= 0 ? 0 : (1ull << (8 * k)) - 1; }

// Word `w` over the word at `d`: its first `k` bytes (0 to 8) go in, the others stay.
inline void poe_comeco(char *d, uint64_t w, int k) {
  uint64_t leva = primeiros(k);
  poe_palavra(d, (w & leva) | (palavra(d) & ~leva));
}

// The first 16 bytes at p, read as two words: returns how many of them,
// from the first, are printable (16 when all are).
inline int imprimiveis_em_duas(const unsigned char *p, uint64_t *w1, uint64_t *w2) {
  *w1 = palavra(p);
  *w2 = palavra(p + 8);
  uint64_t o1 = nao_imprimiveis(*w1), o2 = nao_imprimiveis(*w2);
  if (o1) return __builtin_ctzll(o1) / 8;
  return o2 ? 8 + __builtin_ctzll(o2) / 8 : 16;
}

// The first `k` bytes (0 to 16) of the words w1, w2 at d[0..16), the other bytes there 0.
inline void poe_primeiros_16(char *d, uint64_t w1, uint64_t w2, int k) {
  poe_palavra(d, w1 & primeiros(k));
  poe_palavra(d + 8, w2 & primeiros(k - 8));
}

// A row of single bytes may hold one character of two bytes and one cell (a
// letter with its accent, as in the programs' messages) without becoming a row
// of cells: MARCA_DUPLA, a byte no single-byte cell holds, stands in its cell
// and the row keeps its two bytes apart. tela_dupla_rapida(0) turns that off
// (every such character then turns its row into cells), for the test that
// holds both ways to the same screens.
enum { MARCA_DUPLA = 0x80 };
void tela_dupla_rapida(int ligada);

// The text of a row, `n` bytes at `destino` with MARCA_DUPLA at `x` (< n),
// with the two bytes `dupla` in its place; returns the new length. The
// byte-by-byte loop: the bytes before x, then dupla[0..2), then those after.
inline int poe_dupla(char *destino, int n, int x, const char *dupla) {
  memmove(destino + x + 2, destino + x + 1, n - x - 1);
  destino[x] = dupla[0];
  destino[x + 1] = dupla[1];
  return n + 1;
}

// How many bytes from the start of p[0..n) are printable ASCII.
int ascii_imprimivel(const unsigned char *p, int n);

// The bytes of a row, `usado` of them, cleared (the bytes past `usado` are 0
// already; the row holds at least 64).
void apaga_longa(char *simples, int usado);
inline void apaga_bytes(char *simples, int usado) {
  poe_palavra(simples, 0);
  poe_palavra(simples + 8, 0);
  if (usado > 16) {
    if (usado <= 32) {
      poe_palavra(simples + 16, 0);
      poe_palavra(simples + 24, 0);
    } else {
      apaga_longa(simples, usado);
    }
  }
}

// The first `n` cells (at most 64, every one written) of a row's bytes as
// text at `destino` without its trailing blanks; returns its length. Whole
// words are copied: both hold at least 64 bytes.
inline int texto_curto(char *destino, const char *simples, int n) {
  poe_palavra(destino, palavra(simples));
  poe_palavra(destino + 8, palavra(simples + 8));
  if (n > 16) {
    poe_palavra(destino + 16, palavra(simples + 16));
    poe_palavra(destino + 24, palavra(simples + 24));
    if (n > 32)
      for (int k = 32; k < 64; k += 16) {
        poe_palavra(destino + k, palavra(simples + k));
        poe_palavra(destino + k + 8, palavra(simples + k + 8));
      }
  }
  while (n > 0 && (simples[n - 1] == 0 || simples[n - 1] == ' ')) n--;
  return n;
}

// texto_curto for a row with cells never written (0) inside it: those read as
// blanks. The byte-by-byte loop: each of the first `n` bytes, 0 turned into
// ' ', then the trailing blanks dropped.
inline int texto_curto_com_buracos(char *destino, const char *simples, int n) {
  const uint64_t baixos = 0x7F7F7F7F7F7F7F7Full;
  for (int k = 0; k < n; k += 8) {
    uint64_t w = palavra(simples + k);
    // The high bit of each byte that is 0, exactly (no carry crosses bytes).
    uint64_t zeros = ~(((w & baixos) + baixos) | w | baixos);
    poe_palavra(destino + k, w | (zeros >> 2));  // 0x80 >> 2 is ' '
  }
  while (n > 0 && destino[n - 1] == ' ') n--;
  return n;
}

// When the text at p (at least 17 bytes before `fim`) is a run of fewer than
// 16 printable bytes and a line end, puts the run at `d`, the first 16 bytes of
// a blank row (all 0), and returns its length; otherwise returns -1 and
// touches nothing.
inline int linha_curta(const unsigned char *p, const unsigned char *fim, char *d) {
  if (fim - p < 17) return -1;
  uint64_t w1, w2;
  int k = imprimiveis_em_duas(p, &w1, &w2);
  if (k == 16 || p[k] != '\n') return -1;
  poe_primeiros_16(d, w1, w2, k);
  return k;
}

// linha_curta for runs of fewer than 64 bytes, `d` the first 64 bytes of a
// blank row (all 0, and so left when it returns -1): a run of fewer than 32
// when the text at p is at least 33 bytes before `fim`, and of fewer than 64
// when at least 65. The first 32 bytes are looked at in two steps written
// out, the most common lengths; the others in a loop. linha_media is the
// fastest way the machine has; linha_media_palavras, the way a word at a
// time, stands in without SSE2.
inline int linha_media_palavras(const unsigned char *p, const unsigned char *fim, char *d) {
  if (fim - p < 33) return -1;
  uint64_t w1, w2, w3, w4;
  int k = imprimiveis_em_duas(p, &w1, &w2);
  if (k < 16) {
    if (p[k] != '\n') return -1;
    poe_primeiros_16(d, w1, w2, k);
    return k;
  }
  k = imprimiveis_em_duas(p + 16, &w3, &w4);
  if (k < 16 ? p[16 + k] != '\n' : fim - p < 65) return -1;
  poe_palavra(d, w1);
  poe_palavra(d + 8, w2);
  if (k < 16) {
    poe_primeiros_16(d + 16, w3, w4, k);
    return 16 + k;
  }
  poe_palavra(d + 16, w3);
  poe_palavra(d + 24, w4);
  for (int j = 32; j < 64; j += 16) {
    k = imprimiveis_em_duas(p + j, &w1, &w2);
    if (k < 16) {
      if (p[j + k] != '\n') break;
      poe_primeiros_16(d + j, w1, w2, k);
      return j + k;
    }
    poe_palavra(d + j, w1);
    poe_palavra(d + j + 8, w2);
  }
  for (int j = 0; j < 64; j += 8) poe_palavra(d + j, 0);
  return -1;
}

#ifdef __SSE2__
// The bytes of p[0..16) that are not printable ASCII, a bit each.
inline unsigned nao_imprimiveis_16(const unsigned char *p) {
  __m128i v = _mm_loadu_si128((const __m128i *)p);
  unsigned imprimiveis = (unsigned)_mm_movemask_epi8(_mm_cmpgt_epi8(v, _mm_set1_epi8(0x1F))) &
                         ~(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x7F)));
  return ~imprimiveis & 0xFFFF;
}

// 32 bytes 0xFF, then 32 bytes 0: from 32 - k on, the mask that keeps the
// first k bytes of sixteen.
extern const unsigned char mascaras_sse2[64];

// The first 32 bytes at p (at least 32 before the end), masked to the first
// k (0 to 32) at d; the others of those 32 at d are 0.
inline void poe_32(char *d, const unsigned char *p, int k) {
  __m128i v1 = _mm_loadu_si128((const __m128i *)p), v2 = _mm_loadu_si128((const __m128i *)(p + 16));
  __m128i m1 = _mm_loadu_si128((const __m128i *)(mascaras_sse2 + 32 - k)),
          m2 = _mm_loadu_si128((const __m128i *)(mascaras_sse2 + 48 - k));
  _mm_storeu_si128((__m128i *)d, _mm_and_si128(v1, m1));
  _mm_storeu_si128((__m128i *)(d + 16), _mm_and_si128(v2, m2));
}

// linha_media for the text at p when its first 32 bytes are printable.
int linha_media_longa(const unsigned char *p, const unsigned char *fim, char *d);

// linha_media sixteen bytes a step: the run found 32 bytes at a time and
// put at once, its bytes kept by masks.
inline int linha_media_sse2(const unsigned char *p, const unsigned char *fim, char *d) {
  if (fim - p < 33) return -1;
  unsigned outros = nao_imprimiveis_16(p) | nao_imprimiveis_16(p + 16) << 16;
  if (!outros) return linha_media_longa(p, fim, d);
  int k = __builtin_ctz(outros);
  if (p[k] != '\n') return -1;
  poe_32(d, p, k);
  return k;
}

inline int linha_media(const unsigned char *p, const unsigned char *fim, char *d) {
  return linha_media_sse2(p, fim, d);
}
#else
inline int linha_media(const unsigned char *p, const unsigned char *fim, char *d) {
  return linha_media_palavras(p, fim, d);
}
#endif

// The last r bytes (1 to 7) before `fim` as the first bytes of a word, the
// others 0; the text is readable from `inicio` on (at least r bytes).
inline uint64_t ultimos(const unsigned char *inicio, const unsigned char *fim, int r) {
  if (fim - inicio >= 8) return palavra(fim - 8) >> (8 * (8 - r));
  if (r >= 4) return quatro(fim - r) | (uint64_t)quatro(fim - 4) << (8 * (r - 4));
  // One to three bytes: the first, the middle and the last cover them.
  return (uint64_t)fim[-r] | (uint64_t)fim[-r + (r >> 1)] << (8 * (r >> 1)) |
         (uint64_t)fim[-1] << (8 * (r - 1));
}

// Copies the run of printable ASCII at p[0..fim - p), at most `espaco` bytes,
// to `d`, a word at a time; returns its length. The row holding `d` has room
// for `resto` bytes from it (at least `espaco`); its bytes past the run stay.
// The text is readable from `inicio` (at most p) on.
inline int copia_corrida(char *d, int resto, const unsigned char *inicio, const unsigned char *p,
                         const unsigned char *fim, int espaco) {
  const unsigned char *q = p;
  if (resto >= 16) {
    // Two words at once: the run most often ends inside them.
    uint64_t w1, w2;
    int k;
    if (fim - p >= 16) {
      k = imprimiveis_em_duas(p, &w1, &w2);
    } else {
      // The text ends inside them: its last bytes, read as whole words from
      // where it is readable, then 0 (which ends the run).
      int r = (int)(fim - p);
      if (r >= 8) {
        w1 = palavra(p);
        w2 = r > 8 ? palavra(fim - 8) >> (8 * (16 - r)) : 0;
      } else {
        w1 = r > 0 ? ultimos(inicio, fim, r) : 0;
        w2 = 0;
      }
      uint64_t o1 = nao_imprimiveis(w1);
      k = o1 ? __builtin_ctzll(o1) / 8 : 8 + __builtin_ctzll(nao_imprimiveis(w2)) / 8;
    }
    if (k < 16) {
      if (k > espaco) k = espaco;
      poe_comeco(d, w1, k);
      poe_comeco(d + 8, w2, k - 8);
      return k;
    }
    if (espaco >= 16) {
      poe_palavra(d, w1);
      poe_palavra(d + 8, w2);
      d += 16;
      q += 16;
      espaco -= 16;
    }
  }
  while (espaco >= 8 && fim - q >= 8) {
    uint64_t w = palavra(q);
    uint64_t outros = nao_imprimiveis(w);
    if (outros) {
      int j = __builtin_ctzll(outros) / 8;
      poe_comeco(d, w, j);
      return (int)(q - p) + j;
    }
    poe_palavra(d, w);
    d += 8;
    q += 8;
    espaco -= 8;
  }
  int falta = (int)(fim - q) < espaco ? (int)(fim - q) : espaco;
  if (falta > 0 && q - p >= 8 - falta) {
    // The text's last bytes (fewer than a word) as the tail of the word
    // before them: its first bytes are put again as they are.
    int antes = 8 - falta;
    uint64_t w = palavra(q - antes);
    uint64_t outros = nao_imprimiveis(w);
    int j = outros ? __builtin_ctzll(outros) / 8 - antes : falta;
    poe_comeco(d - antes, w, antes + j);
    return (int)(q - p) + j;
  }
  const unsigned char *ate = q + falta;
  while (q < ate && *q >= 0x20 && *q < 0x7F) *d++ = (char)*q++;
  return (int)(q - p);
}

// The complete lines at the start of p[0..fim - p) that a blank row
// `colunas` wide holds and gives back as they are: printable ASCII, at most
// `colunas` bytes, not ending in a blank (a row's text drops its trailing
// blanks). Returns how many, and in *depois the offset past the last one's
// line end (0 when there is none). The byte-by-byte loop: line by line, each
// byte printable up to its '\n', stopping at the first line that is not whole
// or not such a line. linhas_inteiras is the fastest way the machine has;
// linhas_inteiras_palavras, the way a word at a time, stands in without SSE2.
inline int linhas_inteiras_palavras(const unsigned char *p, const unsigned char *fim, int colunas,
                                    int *depois) {
  int linhas = 0;
  const unsigned char *inicio = p, *q = p, *palavras = fim - 8;
  for (;;) {
    // The first byte from q that is not printable: a word at a time while
    // whole words are left, then byte by byte.
    while (q <= palavras) {
      uint64_t outros = nao_imprimiveis(palavra(q));
      if (outros) {
        q += __builtin_ctzll(outros) / 8;
        goto achado;
      }
      q += 8;
    }
    while (q < fim && *q >= 0x20 && *q < 0x7F) q++;
    if (q == fim) break;
  achado:
    if (*q != '\n' || q - inicio > colunas || (q > inicio && q[-1] == ' ')) break;
    linhas++;
    inicio = ++q;
  }
  *depois = (int)(inicio - p);
  return linhas;
}

#ifdef __SSE2__
// linhas_inteiras sixteen bytes a step: every line end of a step, up to its
// first byte of another kind that is not printable, handled in turn.
inline int linhas_inteiras_sse2(const unsigned char *p, const unsigned char *fim, int colunas,
                                int *depois) {
  const __m128i fim_de_linha = _mm_set1_epi8('\n'), antes_do_branco = _mm_set1_epi8(0x1F),
                apaga = _mm_set1_epi8(0x7F);
  int linhas = 0;
  const unsigned char *inicio = p, *q = p;
  for (; fim - q >= 16; q += 16) {
    __m128i v = _mm_loadu_si128((const __m128i *)q);
    // Signed bytes above 0x1F are 0x20 to 0x7F; 0x80 and above are negative.
    unsigned imprimiveis = (unsigned)_mm_movemask_epi8(_mm_cmpgt_epi8(v, antes_do_branco)) &
                           ~(unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, apaga));
    unsigned fins = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, fim_de_linha));
    unsigned outros = ~(imprimiveis | fins) & 0xFFFF;
    if (outros) fins &= (outros & -outros) - 1;  // only the line ends before it
    for (; fins; fins &= fins - 1) {
      const unsigned char *e = q + __builtin_ctz(fins);
      if (e - inicio > colunas || (e > inicio && e[-1] == ' ')) goto fim_da_busca;
      linhas++;
      inicio = e + 1;
    }
    if (outros) goto fim_da_busca;
  }
  {
    int depois_resto;
    linhas += linhas_inteiras_palavras(inicio, fim, colunas, &depois_resto);
    inicio += depois_resto;
  }
fim_da_busca:
  *depois = (int)(inicio - p);
  return linhas;
}

inline int linhas_inteiras(const unsigned char *p, const unsigned char *fim, int colunas,
                           int *depois) {
  return linhas_inteiras_sse2(p, fim, colunas, depois);
}
#else
inline int linhas_inteiras(const unsigned char *p, const unsigned char *fim, int colunas,
                           int *depois) {
  return linhas_inteiras_palavras(p, fim, colunas, depois);
}
#endif
