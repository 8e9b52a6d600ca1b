#include "console/grafemas.h"

namespace {

struct Faixa {
  uint32_t primeiro, ultimo;
  int classe;
};
const Faixa faixas[] = {
#include "console/grafemas_unicode.inc"
};

int quebra(const Grafema *g, int c) {
  int a = g->anterior;
  if (a == GRAFEMA_CR && c == GRAFEMA_LF) return 0;
  if (a == GRAFEMA_CR || a == GRAFEMA_LF || a == GRAFEMA_CONTROLE) return 1;
  if (c == GRAFEMA_CR || c == GRAFEMA_LF || c == GRAFEMA_CONTROLE) return 1;
  // Hangul syllables of jamo.
  if (a == GRAFEMA_L && (c == GRAFEMA_L || c == GRAFEMA_V || c == GRAFEMA_LV || c == GRAFEMA_LVT))
    return 0;
  if ((a == GRAFEMA_LV || a == GRAFEMA_V) && (c == GRAFEMA_V || c == GRAFEMA_T)) return 0;
  if ((a == GRAFEMA_LVT || a == GRAFEMA_T) && c == GRAFEMA_T) return 0;
  // Marks and joiners stay with what they follow; a prefix with what follows it.
  if (c == GRAFEMA_EXTENSAO || c == GRAFEMA_ZWJ || c == GRAFEMA_MARCA_ESPACANTE) return 0;
  if (a == GRAFEMA_PREFIXO) return 0;
  // An emoji, its extensions and a joiner hold the next emoji.
  if (g->emoji == 2 && c == GRAFEMA_PICTOGRAFICO) return 0;
  // Regional indicators pair up into flags.
  if (c == GRAFEMA_REGIONAL && g->regionais % 2 == 1) return 0;
  return 1;
}

}  // namespace

int grafema_classe(uint32_t cp) {
  // Printable ASCII, the bulk of every line, without the search.
  if (cp >= 0x20 && cp < 0x7F) return GRAFEMA_OUTRO;
  int de = 0, ate = (int)(sizeof faixas / sizeof faixas[0]) - 1;
  while (de <= ate) {
    int meio = (de + ate) / 2;
    if (cp < faixas[meio].primeiro) {
      ate = meio - 1;
    } else if (cp > faixas[meio].ultimo) {
      de = meio + 1;
    } else {
      int c = faixas[meio].classe;
      if (c == GRAFEMA_SILABA_HANGUL) c = (cp - 0xAC00) % 28 == 0 ? GRAFEMA_LV : GRAFEMA_LVT;
      return c;
    }
  }
  return GRAFEMA_OUTRO;
}

int grafema_quebra(Grafema *g, uint32_t cp) {
  int c = grafema_classe(cp);
  int q = !g->comecou || quebra(g, c);
  if (c == GRAFEMA_PICTOGRAFICO)
    g->emoji = 1;
  else if (g->emoji == 1 && c == GRAFEMA_ZWJ)
    g->emoji = 2;
  else if (!(g->emoji == 1 && c == GRAFEMA_EXTENSAO))
    g->emoji = 0;
  g->regionais = c == GRAFEMA_REGIONAL ? g->regionais + 1 : 0;
  g->anterior = c;
  g->comecou = 1;
  return q;
}

int grafema_largura_incerta(uint32_t cp) {
  if ((cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF)) return 1;
  int c = grafema_classe(cp);
  return c == GRAFEMA_PICTOGRAFICO || c == GRAFEMA_REGIONAL || c == GRAFEMA_ZWJ;
}

const char *grafemas_versao_unicode() { return GRAFEMAS_VERSAO_UNICODE; }
