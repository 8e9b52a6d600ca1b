// A whole session of verumb in this process, over the input as standard input
// and a transcript as standard output (see sessao.h). The first byte chooses
// the options: bit 0 -r, bit 1 -p, bit 2 -s, bit 3 -c.
#include <stddef.h>
#include <stdint.h>

#include "comum/opcoes.h"
#include "console/tela.h"
#include "fuzz/sessao.h"
#include "neighbourrules/dialog/dialogo.h"

namespace {

int dialogo(const void *opcoes) { return verumb_dialogo((const Opcoes *)opcoes); }

// Every screen of verumb begins with the legend's title or the table's.
const char *const kPrimeiras[] = {"              Tabela de conectivos e significados",
                                  "TABELA VERDADE", nullptr};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  Opcoes opcoes = {};
  opcoes.resultado = dados[0] & 1;
  opcoes.posicao = (dados[0] >> 1) & 1;
  opcoes.subformulas = (dados[0] >> 2) & 1;
  opcoes.classifica = (dados[0] >> 3) & 1;
  long antes = tela_roladas();
  int status = -1;
  std::string t = sessao(dialogo, &opcoes, dados + 1, tamanho - 1, &status);
  confere(status == 0);
  confere_transcricao(t, tela_roladas() - antes, kPrimeiras);
  return 0;
}
