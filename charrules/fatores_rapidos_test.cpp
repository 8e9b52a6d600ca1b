// The factor list of a sentence: letter by letter against character by character.
#include "charrules/fatores_rapidos.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>

namespace {

// `sentenca` in a sentence buffer with a NUL at `nul` (up to its last byte)
// and letters behind it, which no way may list; listed both ways into lists
// holding `inicio` before: the same length and the same bytes.
void lista_como_um_a_um(const std::string &sentenca, int nul, const char *inicio) {
  char buffer[SENTENCA_BYTES];
  for (int k = 0; k < SENTENCA_BYTES; k++)
    buffer[k] = k < (int)sentenca.size() ? sentenca[k] : (char)('Z' - k % 26);
  buffer[nul] = 0;
  char simples[SENTENCA_BYTES], rapida[SENTENCA_BYTES];
  memset(simples, '.', sizeof simples);
  memset(rapida, '.', sizeof rapida);
  int16_t n = (int16_t)strlen(inicio);
  memcpy(simples, inicio, n + 1);
  memcpy(rapida, inicio, n + 1);
  int16_t esperado = lista_um_a_um(buffer, simples, n);
  ASSERT_EQ(lista_fatores(buffer, rapida, n), esperado) << sentenca << ", NUL at " << nul;
  ASSERT_EQ(memcmp(rapida, simples, sizeof simples), 0) << sentenca << ", NUL at " << nul;
}

TEST(ListaFatores, ComoUmAUm) {
  const std::string sentencas[] = {
      "",
      "A",
      "'",
      "A&B",
      "B&A&B",
      "(Z&A)->Z'",
      "a&b|C",
      "@[`{AZ",                  // the neighbours of A and Z
      "\xc1&\xda|\xe1\x81\x9a",  // bytes of 128 or more
      "Q&W&E&R&T&Y&U&I&O&P&A&S&D&F&G&H&J&K&L&Z&X&C&V&B&N&M",
      "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG",  // 59 letters
      "A&B|A&B|B&A&B|A&A|B&B&A|B&A&A&A&B|A|B|B&A|A&B|B|A&A|B&A|B|C",
      "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((",
  };
  for (const std::string &s : sentencas)
    for (int nul = 0; nul < SENTENCA_BYTES; nul++)
      for (const char *inicio : {"", "B", "QWERTYUIOPASDFGHJKLZXCVBNM"})
        lista_como_um_a_um(s, nul, inicio);
}

TEST(ListaFatores, CadaLetraEmCadaLugar) {
  // Every byte value at every place of a sentence of factors that ends
  // before it, at it and after it, a new factor or one seen before.
  for (int b = 1; b < 256; b++)
    for (int lugar = 0; lugar < SENTENCA_BYTES; lugar++) {
      std::string s(SENTENCA_BYTES, 'M');
      for (int k = 0; k < SENTENCA_BYTES; k += 3) s[k] = 'K';
      s[lugar] = (char)b;
      for (int nul : {lugar, lugar + 1, 15, 16, 17, 59})
        if (nul < SENTENCA_BYTES) lista_como_um_a_um(s, nul, "");
    }
}

}  // namespace
