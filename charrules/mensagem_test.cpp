// The message of a failing character: each code's text, made once and kept,
// shows what the formatter shows of the message's format and the code, the
// first time and every time after, in any order of codes.
#include "charrules/mensagem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charrules/regras.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"

namespace {

std::string tela_inteira() {
  std::string s;
  for (int y = 0; y < TELA_LINHAS; y++) {
    char texto[TELA_LINHA_BYTES];
    s += std::string(texto, tela_texto_linha(y, texto)) + "\n";
  }
  return s + std::to_string(tela_linha()) + "," + std::to_string(tela_coluna());
}

TEST(Mensagem, ComoOFormatadorEmQualquerOrdem) {
  saida_inicia(SAIDA_MODELO, nullptr);
  std::vector<int> codigos;
  for (int c = 11; c >= 0; c--) codigos.push_back(c);
  for (int c = 0; c < 12; c++) codigos.push_back(c);
  codigos.insert(codigos.end(), {8, 8, 0, 11, 3});
  for (int c : codigos) {
    SCOPED_TRACE("code " + std::to_string(c));
    limpa_tela();
    escreve("x");  // after something already on the row, as after the prompt
    const char *formato = mensagemerro(c);
    if (formato != nullptr) escreve(formato, c);
    std::string esperada = tela_inteira();
    limpa_tela();
    escreve("x");
    exibemensagem((int16_t)c);
    EXPECT_EQ(tela_inteira(), esperada);
  }
}

}  // namespace
