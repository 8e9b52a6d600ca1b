// The bounds of user-perceived characters: Unicode's own test cases, read from
// the Unicode Character Database where it is installed, and the characters a
// user types that are more than one code point, as the line editor steps over
// them.
#include "console/grafemas.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/largura.h"

namespace {

const char kTestesUnicode[] = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

// Each line of the file: "÷ 0020 × 0308 ÷ ..." (÷ a bound, × none), then a
// comment. Gives the code points and, before each and at the end, whether a
// bound stands there.
bool le_caso(const char *linha, std::vector<uint32_t> *cps, std::vector<int> *quebras) {
  const char *fim = strchr(linha, '#');
  std::string s(linha, fim ? fim - linha : strlen(linha));
  cps->clear();
  quebras->clear();
  for (size_t k = 0; k < s.size();) {
    if (s.compare(k, 2, "\xc3\xb7") == 0) {  // ÷
      quebras->push_back(1);
      k += 2;
    } else if (s.compare(k, 2, "\xc3\x97") == 0) {  // ×
      quebras->push_back(0);
      k += 2;
    } else if (isxdigit((unsigned char)s[k])) {
      char *depois;
      cps->push_back((uint32_t)strtoul(s.c_str() + k, &depois, 16));
      k = depois - s.c_str();
    } else {
      k++;
    }
  }
  return !cps->empty() && quebras->size() == cps->size() + 1;
}

TEST(Grafemas, CasosDeTesteDoUnicode) {
  FILE *f = fopen(kTestesUnicode, "r");
  if (!f) GTEST_SKIP() << kTestesUnicode << " is not installed (Debian: unicode-data)";
  char linha[4096];
  std::string versao = std::string("GraphemeBreakTest-") + grafemas_versao_unicode() + ".txt";
  if (!fgets(linha, sizeof linha, f) || !strstr(linha, versao.c_str())) {
    fclose(f);
    GTEST_SKIP() << "the table was made from Unicode " << grafemas_versao_unicode()
                 << ", the installed test cases are of another version: " << linha;
  }
  int casos = 0;
  std::vector<uint32_t> cps;
  std::vector<int> esperadas;
  while (fgets(linha, sizeof linha, f)) {
    if (!le_caso(linha, &cps, &esperadas)) continue;
    casos++;
    Grafema g = {};
    std::string obtidas, queridas;
    for (size_t k = 0; k < cps.size(); k++) {
      obtidas += grafema_quebra(&g, cps[k]) ? "/" : ".";
      queridas += esperadas[k] ? "/" : ".";
    }
    EXPECT_EQ(obtidas, queridas) << linha;
  }
  fclose(f);
  EXPECT_GT(casos, 0) << "no test case read from " << kTestesUnicode;
}

// The editor's unit at the start of a text: the bytes of its first character.
TEST(Grafemas, UnidadesDoEditor) {
  const struct {
    const char *nome;
    std::string texto;
    int bytes;
  } casos[] = {
      {"LetraSo", "ab", 1},
      {"LetraEAcentoCombinante", "e\xcc\x81x", 3},  // e + U+0301
      {"DoisAcentos", "a\xcc\x81\xcc\xa3x", 5},     // a + U+0301 + U+0323
      {"FamiliaComZwj",
       "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d"
       "\xf0\x9f\x91\xa7x",
       18},                                                  // 👨‍👩‍👧
      {"Bandeira", "\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7x", 8},  // 🇧🇷
      {"DuasBandeiras", "\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7\xf0\x9f\x87\xb5\xf0\x9f\x87\xb9", 8},
      {"CoracaoComSeletor", "\xe2\x9d\xa4\xef\xb8\x8fx", 6},  // ❤️
      {"SilabaHangulDeJamo", "\xe1\x84\x80\xe1\x85\xa1\xe1\x86\xa8x", 9},
      {"LetraAntesDeFamilia", "a\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", 1},
      {"PictograficoLatinoComZwj", "\xc2\xa9\xe2\x80\x8d\xc2\xa9x", 7},  // ©‍©
      {"ControleSozinho", "\x01\xcc\x81", 1},
      {"TabSozinho", "\t\xcc\x81", 1},
      {"ByteInvalidoSozinho", "\xff\xcc\x81", 1},
      {"AcentoDepoisDeByteInvalido", "a\xff", 1},
      {"SequenciaCortada", "e\xcc", 1},
      {"CrLfSeparados", "\r\n", 1},
  };
  for (const auto &c : casos) {
    EXPECT_EQ(grafema_em((const unsigned char *)c.texto.data(), (int)c.texto.size()), c.bytes)
        << c.nome;
  }
}

// The characters whose width terminals may give otherwise.
TEST(Grafemas, LarguraIncerta) {
  const struct {
    std::string texto;
    int incerta;
  } casos[] = {
      {"a&b", 0},
      {"\xc3\xa9", 0},                          // é
      {"e\xcc\x81", 0},                         // e + U+0301
      {"\xe4\xb8\xad", 0},                      // a wide character
      {"a\xf0\x9f\xa7\x91", 1},                 // an emoji
      {"\xe2\x9d\xa4\xef\xb8\x8f", 1},          // an emoji with its variation selector
      {"\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7", 1},  // a flag
      {"\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", 1},  // a skin tone
      {"\x01\xe2\x80\x8d", 1},                  // a joiner
  };
  for (const auto &c : casos)
    EXPECT_EQ(largura_incerta(c.texto.data(), (int)c.texto.size()), c.incerta) << c.texto;
}

}  // namespace
