#include "console/tela_diario.h"

#include <stdint.h>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "console/copia_curta.h"
#include "console/largura.h"
#include "console/transcricao.h"

Diario diario;
int diario_usado = 1;

void tela_diario(int ligado) { diario_usado = ligado; }

void diario_comeca() {
  diario.ligado = 0;
  diario.inicio = diario.fim = 0;
  diario.linhas = diario.coluna = 0;
  diario.marcas_de = diario.marcas_ate = 0;
}

namespace {

// Mark `m` into marcas[*n], while they fit.
inline void marca(int *marcas, int cabem, int *n, int m) {
  if (*n < cabem) marcas[*n] = m;
  if (*n <= cabem) ++*n;
}

// The bytes p[de..ate) (printable ASCII and line ends) byte by byte, *x the
// cells on the row before them; `branco`: the byte before p is a blank.
inline void passo_bytes(const unsigned char *p, int de, int ate, int largura, int branco, int *x,
                        int *linhas, int *marcas, int cabem, int *n) {
  for (int k = de; k < ate; k++) {
    if (p[k] == '\n') {
      if (*x > 0 && (k > 0 ? p[k - 1] == ' ' : branco))
        marca(marcas, cabem, n, 2 * k + MARCA_BRANCO);
      *x = 0;
      ++*linhas;
    } else {
      if (*x == largura) {
        marca(marcas, cabem, n, 2 * k + MARCA_QUEBRA);
        ++*linhas;
        *x = 0;
      }
      ++*x;
    }
  }
}

// A letter's cell after *x cells on a row `largura` wide: a full row wraps
// before it (at offset k).
inline void passo_letra(int k, int largura, int *x, int *linhas, int *marcas, int cabem, int *n) {
  if (*x == largura) {
    marca(marcas, cabem, n, 2 * k + MARCA_QUEBRA);
    ++*linhas;
    *x = 0;
  }
  ++*x;
}

}  // namespace

int diario_varre_bytes(const unsigned char *p, int n, int largura, int branco, int letras,
                       int *coluna, int *linhas, int *marcas, int cabem, int *nmarcas) {
  int k = 0;
  *linhas = *nmarcas = 0;
  while (k < n) {
    if (p[k] == '\n' || (p[k] >= 0x20 && p[k] < 0x7F)) {
      passo_bytes(p, k, k + 1, largura, branco, coluna, linhas, marcas, cabem, nmarcas);
      k++;
    } else if (letras && letra_latina(p + k, n - k)) {
      passo_letra(k, largura, coluna, linhas, marcas, cabem, nmarcas);
      k += 2;
    } else {
      break;
    }
  }
  return k;
}

#ifdef __SSE2__
namespace {

// The bits set in each byte value (the machine's own count is not assumed).
struct Bits8 {
  unsigned char n[256];
};
constexpr Bits8 faz_bits8() {
  Bits8 b{};
  for (int v = 1; v < 256; v++) b.n[v] = (unsigned char)(b.n[v >> 1] + (v & 1));
  return b;
}
constexpr Bits8 bits8 = faz_bits8();

// The bits set in a 16-bit mask.
inline int bits_16(unsigned v) { return bits8.n[v & 0xFF] + bits8.n[v >> 8]; }

// The classes of the bytes of `v`: printable ASCII, line end, blank, a bit each.
struct Classes {
  unsigned imprimiveis, fins, brancos;
};

inline Classes classes_de(__m128i v) {
  // Printable ASCII is 0x20 to 0x7E: one more, 0x21 to 0x7F, the signed bytes
  // above 0x20 (0x7F goes to -128, 0x80 and above stay negative or wrap to 0).
  const __m128i imprimiveis =
      _mm_cmpgt_epi8(_mm_add_epi8(v, _mm_set1_epi8(1)), _mm_set1_epi8(0x20));
  return {(unsigned)_mm_movemask_epi8(imprimiveis),
          (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
          (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))};
}

// The classes of the first r bytes at p (0 < r < 16), read within them: two
// loads of 8, 4 or the bytes themselves, the second ending at the last byte,
// put together (the bits from r on are any).
inline Classes classes_curtas(const unsigned char *p, int r) {
  __m128i a, b;
  int largura, desloca;
  if (r >= 8) {
    a = _mm_loadl_epi64((const __m128i *)p);
    b = _mm_loadl_epi64((const __m128i *)(p + r - 8));
    largura = 8;
    desloca = r - 8;
  } else if (r >= 4) {
    uint32_t x, y;
    memcpy(&x, p, 4);
    memcpy(&y, p + r - 4, 4);
    a = _mm_cvtsi32_si128((int)x);
    b = _mm_cvtsi32_si128((int)y);
    largura = 4;
    desloca = r - 4;
  } else {
    // One to three bytes: the first, the middle and the last cover them.
    uint32_t x = p[0] | (uint32_t)p[r >> 1] << (8 * (r >> 1)) | (uint32_t)p[r - 1] << (8 * (r - 1));
    a = b = _mm_cvtsi32_si128((int)x);
    largura = r;
    desloca = 0;
  }
  const unsigned baixos = (1u << largura) - 1;
  Classes ca = classes_de(a), cb = classes_de(b);
  return {(ca.imprimiveis & baixos) | (cb.imprimiveis & baixos) << desloca,
          (ca.fins & baixos) | (cb.fins & baixos) << desloca,
          (ca.brancos & baixos) | (cb.brancos & baixos) << desloca};
}

// The bits set in a 64-bit mask.
inline int bits_64(uint64_t v) {
  v = v - ((v >> 1) & 0x5555555555555555u);
  v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return (int)((v * 0x0101010101010101u) >> 56);
}

inline int bits_de(unsigned v) { return bits_16(v); }
inline int bits_de(uint64_t v) { return bits_64(v); }
inline int primeiro_de(unsigned v) { return __builtin_ctz(v); }
inline int primeiro_de(uint64_t v) { return __builtin_ctzll(v); }
inline int ultimo_de(unsigned v) { return 31 - __builtin_clz(v); }
inline int ultimo_de(uint64_t v) { return 63 - __builtin_clzll(v); }

// The rows and marks of the `ate` bytes taken of a step (16 bytes, masks of
// `unsigned`) or a run (64, masks of uint64_t) at offset q, *x cells on the
// row before them, on a row at least as wide as the step: `nl` their line ends,
// `brancos` the step's blanks, `antes` 1 when the byte before it is a blank.
// The row fills up only before the first line end (or the end), and then once:
// it wraps before the byte that finds it full; the bytes after a line end are
// fewer than a row.
template <typename Mascara>
inline void linhas_do_passo(int q, int ate, Mascara nl, Mascara brancos, Mascara antes, int largura,
                            int *x, int *fins, int *marcas, int cabem, int *nmarcas) {
  int primeiro = nl != 0 ? primeiro_de(nl) : ate;
  if (*x + primeiro > largura) {
    marca(marcas, cabem, nmarcas, 2 * (q + largura - *x) + MARCA_QUEBRA);
    ++*fins;
    *x -= largura;
  }
  if (nl == 0) {
    *x += ate;
    return;
  }
  // Its line ends, and a blank just before one (its byte in the step, or the
  // one before).
  for (Mascara r = nl & (brancos << 1 | antes); r; r &= r - 1)
    marca(marcas, cabem, nmarcas, 2 * (q + primeiro_de(r)) + MARCA_BRANCO);
  *fins += bits_de(nl);
  *x = ate - ultimo_de(nl) - 1;
}

// diario_varre sixteen bytes a step, the last ones read within the text. On
// a row at least 16 wide a step's bytes up to its first line end can fill the
// row only once, and those after it never; a narrower row goes byte by byte.
// After a letter the steps go on from the byte after it.
inline int varre_sse2(const unsigned char *p, int n, int largura, int branco, int letras,
                      int *coluna, int *linhas, int *marcas, int cabem, int *nmarcas) {
  int x = *coluna, fins = 0;
  unsigned antes = branco != 0;  // the byte before the step is a blank
  *nmarcas = 0;
  for (int q = 0;;) {
    int resto = n - q;
    if (resto <= 0) {
      *coluna = x;
      *linhas = fins;
      return n;
    }
    Classes c;
    unsigned depois;  // the bit past the step's bytes
    if (resto >= 16) {
      c = classes_de(_mm_loadu_si128((const __m128i *)(p + q)));
      depois = 0x10000u;
    } else {
      c = classes_curtas(p + q, resto);
      depois = 1u << resto;
    }
    // The bytes of this step taken: up to the first of another kind or the end.
    int ate = __builtin_ctz(~(c.imprimiveis | c.fins) | depois);
    unsigned nl = c.fins & ((1u << ate) - 1);
    if (largura < 16)
      passo_bytes(p, q, q + ate, largura, antes, &x, &fins, marcas, cabem, nmarcas);
    else
      linhas_do_passo(q, ate, nl, c.brancos, antes, largura, &x, &fins, marcas, cabem, nmarcas);
    if (ate < 16) {
      if (letras && letra_latina(p + q + ate, n - q - ate)) {
        passo_letra(q + ate, largura, &x, &fins, marcas, cabem, nmarcas);
        q += ate + 2;
        antes = 0;
        continue;
      }
      *coluna = x;
      *linhas = fins;
      return q + ate;
    }
    antes = c.brancos >> 15;
    q += 16;
  }
}

// The classes of p[0..m) (0 < m <= 64), bit k for byte k; the bits from m on
// are 0. Reads only p[0..m).
struct Mapas {
  uint64_t imprimiveis, fins, brancos;
};
inline Mapas mapas_de(const unsigned char *p, int m) {
  Mapas r = {0, 0, 0};
  int k = 0;
  if (m == 64) {
    // A whole run, its four steps laid out.
    Classes c[4];
    for (int j = 0; j < 4; j++) c[j] = classes_de(_mm_loadu_si128((const __m128i *)(p + 16 * j)));
    for (int j = 0; j < 4; j++) {
      r.imprimiveis |= (uint64_t)c[j].imprimiveis << (16 * j);
      r.fins |= (uint64_t)c[j].fins << (16 * j);
      r.brancos |= (uint64_t)c[j].brancos << (16 * j);
    }
    return r;
  }
  for (; k + 16 <= m; k += 16) {
    Classes c = classes_de(_mm_loadu_si128((const __m128i *)(p + k)));
    r.imprimiveis |= (uint64_t)c.imprimiveis << k;
    r.fins |= (uint64_t)c.fins << k;
    r.brancos |= (uint64_t)c.brancos << k;
  }
  if (k < m) {
    Classes c = classes_curtas(p + k, m - k);
    const unsigned baixos = (1u << (m - k)) - 1;
    r.imprimiveis |= (uint64_t)(c.imprimiveis & baixos) << k;
    r.fins |= (uint64_t)(c.fins & baixos) << k;
    r.brancos |= (uint64_t)(c.brancos & baixos) << k;
  }
  return r;
}

// diario_varre sixteen bytes a step and the work of a line sixty-four bytes
// at a time, on a row at least 64 wide: then, in a run of 64 bytes, only the
// part before the first line end can fill the row, and only once; the parts
// after line ends are shorter than a row. Narrower rows go by varre_sse2.
inline int varre_mapas(const unsigned char *p, int n, int largura, int branco, int letras,
                       int *coluna, int *linhas, int *marcas, int cabem, int *nmarcas) {
  if (largura < 64)
    return varre_sse2(p, n, largura, branco, letras, coluna, linhas, marcas, cabem, nmarcas);
  int x = *coluna, fins = 0, q = 0;
  uint64_t antes = branco != 0;  // the byte before the run is a blank
  *nmarcas = 0;
  while (q < n) {
    int m = n - q < 64 ? n - q : 64;
    Mapas c = mapas_de(p + q, m);
    // The bytes of this run taken: up to the first of another kind or the end.
    uint64_t fora = ~(c.imprimiveis | c.fins);
    int ate = fora != 0 ? __builtin_ctzll(fora) : 64;
    uint64_t nl = ate == 64 ? c.fins : c.fins & ((1ull << ate) - 1);
    linhas_do_passo(q, ate, nl, c.brancos, antes, largura, &x, &fins, marcas, cabem, nmarcas);
    if (ate < m) {
      if (letras && letra_latina(p + q + ate, n - q - ate)) {
        passo_letra(q + ate, largura, &x, &fins, marcas, cabem, nmarcas);
        q += ate + 2;
        antes = 0;
        continue;
      }
      q += ate;
      break;
    }
    antes = c.brancos >> 63;
    q += m;
  }
  *coluna = x;
  *linhas = fins;
  return q;
}

}  // namespace

int diario_varre(const unsigned char *p, int n, int largura, int branco, int letras, int *coluna,
                 int *linhas, int *marcas, int cabem, int *nmarcas) {
  return varre_mapas(p, n, largura, branco, letras, coluna, linhas, marcas, cabem, nmarcas);
}
#define VARRE varre_mapas
#else
int diario_varre(const unsigned char *p, int n, int largura, int branco, int letras, int *coluna,
                 int *linhas, int *marcas, int cabem, int *nmarcas) {
  return diario_varre_bytes(p, n, largura, branco, letras, coluna, linhas, marcas, cabem, nmarcas);
}
#define VARRE diario_varre_bytes
#endif

namespace {

inline int marca_lugar(int m) { return m >> 1; }

// The marks moved to the start of their storage.
void compacta_marcas() {
  int n = diario.marcas_ate - diario.marcas_de;
  memmove(diario.marcas, diario.marcas + diario.marcas_de, sizeof(int) * n);
  diario.marcas_de = 0;
  diario.marcas_ate = n;
}

// Room for `n` more bytes in the diary: its text moved to the start of its
// storage when it lacks them there.
int cabe(int n) {
  if (diario.fim + n <= DIARIO_BYTES) return 1;
  int de = diario.inicio;
  memmove(diario.texto, diario.texto + de, diario.fim - de);
  diario.fim -= de;
  diario.inicio = 0;
  for (int k = diario.marcas_de; k < diario.marcas_ate; k++) diario.marcas[k] -= 2 * de;
  return diario.fim + n <= DIARIO_BYTES;
}

// Room for one more mark.
inline int cabe_marca() {
  if (diario.marcas_ate == DIARIO_MARCAS && diario.marcas_de > 0) compacta_marcas();
  return diario.marcas_ate < DIARIO_MARCAS;
}

// The lines of the diary from its start up to `corte` at `d`, each row as its
// text gives it (without trailing blanks) with a line end, the diary's start
// following them; `livre` bytes there. Whole rows go, up to the first that
// does not fit. Returns the bytes put.
int poe_linhas(char *d, int livre, int corte) {
  const char *t = diario.texto;
  char *comeco = d;
  while (diario.inicio < corte) {
    int de = diario.inicio;
    // The piece up to the next mark (its line end, or the byte a row wraps
    // before), or up to `corte`.
    int m = diario.marcas_de < diario.marcas_ate ? diario.marcas[diario.marcas_de] : -1;
    int ate = corte, marcada = 0;
    if (m >= 0) {
      int lugar = marca_lugar(m) + ((m & 1) == MARCA_BRANCO);
      if (lugar <= corte) ate = lugar, marcada = 1;
    }
    int k = ate - de;
    if (k + 1 > livre) {
      // The whole lines that fit.
      k = livre;
      while (k > 0 && t[de + k - 1] != '\n') k--;
      if (k == 0) break;
      ate = de + k;
      marcada = 0;
    }
    copia_curta(d, t + de, k);
    char *fim = d + k;
    if (marcada) {
      // The row without its trailing blanks (they never come before the
      // start of their line, the piece's start at the latest) and its line end.
      if ((m & 1) == MARCA_BRANCO) fim--;
      while (fim > d && fim[-1] == ' ') fim--;
      *fim++ = '\n';
      diario.marcas_de++;
    }
    livre -= (int)(fim - d);
    d = fim;
    diario.inicio = ate;
  }
  return (int)(d - comeco);
}

// The rows of the diary up to `corte` onto the transcript: at every write of
// its buffer, what was written and what the diary holds make up the whole.
void sai_ate(int corte) {
  while (diario.inicio < corte) {
    int n = poe_linhas(transcricao.buffer + transcricao.usado,
                       transcricao.tamanho - transcricao.usado, corte);
    transcricao_avanca(n);
    if (diario.inicio < corte) transcricao.esvazia();
  }
}

// Where the rows above the last `altura` end: past the line end or at the
// wrap that ends the sai-th row.
int corte_de(int sai, int altura) {
  const char *t = diario.texto;
  int quebras = 0;
  for (int k = diario.marcas_de; k < diario.marcas_ate; k++) quebras |= diario.marcas[k] & 1;
  if (!quebras) {
    const char *q;
    if (sai <= altura) {
      // Past the sai-th line end from the start.
      q = t + diario.inicio - 1;
      for (int k = 0; k < sai; k++) q = (const char *)memchr(q + 1, '\n', t + diario.fim - q - 1);
    } else {
      // Past the altura-th line end from the end.
      q = t + diario.fim;
      for (int k = 0; k < altura; k++)
        q = (const char *)memrchr(t + diario.inicio, '\n', q - (t + diario.inicio));
    }
    return (int)(q - t) + 1;
  }
  // Row by row: each ends at its line end or at the next wrap before it.
  int c = diario.inicio, i = diario.marcas_de;
  for (int k = 0; k < sai; k++) {
    const char *fim_da_linha = (const char *)memchr(t + c, '\n', diario.fim - c);
    int e = fim_da_linha ? (int)(fim_da_linha - t) : diario.fim;
    while (i < diario.marcas_ate &&
           (marca_lugar(diario.marcas[i]) <= c || (diario.marcas[i] & 1) != MARCA_QUEBRA))
      i++;
    if (i < diario.marcas_ate && marca_lugar(diario.marcas[i]) <= e)
      c = marca_lugar(diario.marcas[i]);
    else
      c = e + 1;
  }
  return c;
}

// More rows than the screen's: those above the last `altura` leave, as rows
// scrolling off.
void rola_diario(int altura, long *roladas) {
  int sai = diario.linhas - (altura - 1);
  sai_ate(corte_de(sai, altura));
  diario.linhas = altura - 1;
  *roladas += sai;
}

}  // namespace

namespace {

// The last two long texts remembered with what the scan found, each taken
// again when the same bytes come at the same place of a row as wide (the
// legend of every screen, whatever long text follows it): comparing them
// costs less than looking them over.
enum { VISTO_MINIMO = 128 };
struct Visto {
  int n, coluna, largura, branco, letras;  // the text and where it went
  int tomados, coluna_depois, linhas, nmarcas;
  int marcas[DIARIO_MARCAS];
  char texto[DIARIO_TEXTO_MAXIMO];
} vistos[2];
int visto_antes;  // the one of the two taken or made less recently

// The last two long texts looked over and not remembered, by their first and
// last eight bytes and where they went: a text is remembered when it comes
// again, so that a text put once (most of them) costs no copy.
struct Pegada {
  int n, coluna, largura, branco, letras;
  uint64_t comeco, fim;
  bool operator==(const Pegada &o) const {
    return n == o.n && coluna == o.coluna && largura == o.largura && branco == o.branco &&
           letras == o.letras && comeco == o.comeco && fim == o.fim;
  }
} pegadas[2];
int pegada_antes;

// diario_varre over the text, or what it found the last time over the same.
int varre_ou_lembra(const char *texto, int n, int largura, int branco, int letras, int *coluna,
                    int *linhas, int *marcas, int cabem, int *nmarcas) {
  if (n < VISTO_MINIMO)
    return VARRE((const unsigned char *)texto, n, largura, branco, letras, coluna, linhas, marcas,
                 cabem, nmarcas);
  for (int e = 0; e < 2; e++) {
    const Visto &v = vistos[e];
    if (v.n == n && v.coluna == *coluna && v.largura == largura && v.branco == branco &&
        v.letras == letras && memcmp(v.texto, texto, n) == 0) {
      *coluna = v.coluna_depois;
      *linhas = v.linhas;
      *nmarcas = v.nmarcas;
      memcpy(marcas, v.marcas, sizeof(int) * (v.nmarcas < cabem ? v.nmarcas : cabem));
      visto_antes = 1 - e;
      return v.tomados;
    }
  }
  Pegada esta = {n, *coluna, largura, branco, letras, 0, 0};
  memcpy(&esta.comeco, texto, 8);
  memcpy(&esta.fim, texto + n - 8, 8);
  if (!(esta == pegadas[0]) && !(esta == pegadas[1])) {
    pegadas[pegada_antes] = esta;
    pegada_antes = 1 - pegada_antes;
    return VARRE((const unsigned char *)texto, n, largura, branco, letras, coluna, linhas, marcas,
                 cabem, nmarcas);
  }
  Visto &v = vistos[visto_antes];
  v.n = 0;
  const int de = *coluna;
  int achadas;
  int k = VARRE((const unsigned char *)texto, n, largura, branco, letras, coluna, linhas, v.marcas,
                DIARIO_MARCAS, &achadas);
  memcpy(marcas, v.marcas, sizeof(int) * (achadas < cabem ? achadas : cabem));
  *nmarcas = achadas > cabem ? cabem + 1 : achadas;
  // Remembered with all its marks, whatever room this caller has for them.
  if (achadas <= DIARIO_MARCAS) {
    memcpy(v.texto, texto, n);
    v.n = n;
    v.coluna = de;
    v.largura = largura;
    v.branco = branco;
    v.letras = letras;
    v.tomados = k;
    v.coluna_depois = *coluna;
    v.linhas = *linhas;
    v.nmarcas = achadas;
    visto_antes = 1 - visto_antes;
  }
  return k;
}

}  // namespace

int diario_texto(const char *texto, int n, int largura, int altura, long *roladas, int letras) {
  if (n > DIARIO_TEXTO_MAXIMO || !cabe(n)) return -1;
  if (diario.marcas_ate == DIARIO_MARCAS && diario.marcas_de > 0) compacta_marcas();
  // The text is looked over where it is and then copied (read back from the
  // copy just made, it would wait for the copy's stores).
  int coluna = diario.coluna, linhas, marcas;
  int branco = coluna > 0 && diario.texto[diario.fim - 1] == ' ';
  int *novas = diario.marcas + diario.marcas_ate, cabem = DIARIO_MARCAS - diario.marcas_ate;
  int k =
      varre_ou_lembra(texto, n, largura, branco, letras, &coluna, &linhas, novas, cabem, &marcas);
  if (marcas > cabem) return -1;
  copia_curta(diario.texto + diario.fim, texto, k);
  for (int j = 0; j < marcas; j++) novas[j] += 2 * diario.fim;
  diario.marcas_ate += marcas;
  diario.fim += k;
  diario.coluna = coluna;
  diario.linhas += linhas;
  if (diario.linhas >= altura) rola_diario(altura, roladas);
  return k;
}

int diario_simples(const char *texto, int n, int largura, int altura, long *roladas) {
  if (n > DIARIO_TEXTO_MAXIMO || !cabe(n)) return 0;
  // No line ends: a row wraps before the byte that finds it full, the first
  // where the cursor's row ends, the others a row's width on.
  int quebras = 0, primeira = largura - diario.coluna;
  if (n > primeira) quebras = 1 + (n - primeira - 1) / largura;
  if (quebras > 0) {
    if (diario.marcas_ate + quebras > DIARIO_MARCAS && diario.marcas_de > 0) compacta_marcas();
    if (diario.marcas_ate + quebras > DIARIO_MARCAS) return 0;
    for (int k = 0; k < quebras; k++)
      diario.marcas[diario.marcas_ate++] = 2 * (diario.fim + primeira + k * largura) + MARCA_QUEBRA;
    diario.coluna = n - (primeira + (quebras - 1) * largura);
    diario.linhas += quebras;
  } else {
    diario.coluna += n;
  }
  memcpy(diario.texto + diario.fim, texto, n);
  diario.fim += n;
  if (diario.linhas >= altura) rola_diario(altura, roladas);
  return 1;
}

int diario_nova_linha(int altura, long *roladas) {
  int branco = diario.coluna > 0 && diario.texto[diario.fim - 1] == ' ';
  if (!cabe(1) || (branco && !cabe_marca())) return 0;
  if (branco) diario.marcas[diario.marcas_ate++] = 2 * diario.fim + MARCA_BRANCO;
  diario.texto[diario.fim++] = '\n';
  diario.coluna = 0;
  diario.linhas++;
  if (diario.linhas >= altura) rola_diario(altura, roladas);
  return 1;
}

int diario_caracter(const char *bytes, int n, int celulas, int largura, int altura, long *roladas) {
  const unsigned char *b = (const unsigned char *)bytes;
  if (n != 2 || celulas != 1 || b[0] < 0xC2 || b[0] > 0xDF || (b[1] & 0xC0) != 0x80 || !cabe(2))
    return 0;
  if (diario.coluna >= largura) {
    // The row is full: the character goes on the next one.
    if (!cabe_marca()) return 0;
    diario.marcas[diario.marcas_ate++] = 2 * diario.fim + MARCA_QUEBRA;
    diario.linhas++;
    diario.coluna = 0;
  }
  memcpy(diario.texto + diario.fim, bytes, 2);
  diario.fim += 2;
  diario.coluna++;
  if (diario.linhas >= altura) rola_diario(altura, roladas);
  return 1;
}

int diario_transcreve() {
  // Each byte, and a line end for each wrap and at the end.
  int precisa = diario.fim - diario.inicio + 1 + (diario.marcas_ate - diario.marcas_de);
  if (transcricao.tamanho - transcricao.usado < precisa) transcricao.esvazia();
  if (transcricao.tamanho - transcricao.usado < precisa) return 0;
  // The rows, then the last one's line end; the blank rows at the end dropped.
  char *comeco = transcricao.buffer + transcricao.usado, *d = comeco;
  d += poe_linhas(d, precisa, diario.fim);
  while (d > comeco && d[-1] == ' ') d--;
  *d++ = '\n';
  while (d > comeco && d[-1] == '\n' && (d - 1 == comeco || d[-2] == '\n')) d--;
  transcricao.usado += (int)(d - comeco);
  diario.ligado = 0;
  return 1;
}
