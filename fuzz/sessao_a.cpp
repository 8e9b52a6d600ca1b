// A whole session of verum4 or verum4l in this process, over the input as
// standard input and a transcript as standard output (see sessao.h). The first
// byte chooses the program and its options: bit 0 -r, bit 1 -p, bit 2 one word
// at a time (verum4) instead of lines, bit 3 -s, bit 4 -c.
#include <stddef.h>
#include <stdint.h>

#include "charrules/dialog/dialogo.h"
#include "comum/opcoes.h"
#include "console/tela.h"
#include "fuzz/sessao.h"

namespace {

int programa_escolhido;

int dialogo(const void *opcoes) {
  return verum_dialogo(programa_escolhido, (const Opcoes *)opcoes);
}

// Every screen of these programs begins with the legend box (lines) or the prompt (words).
const char *const kLegenda[] = {"+-----------------------------------------+", nullptr};
const char *const kPrompt[] = {"Informe a expressao ou FIM para encerrar:", nullptr};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  Opcoes opcoes = {};
  opcoes.resultado = dados[0] & 1;
  opcoes.posicao = (dados[0] >> 1) & 1;
  opcoes.subformulas = (dados[0] >> 3) & 1;
  opcoes.classifica = (dados[0] >> 4) & 1;
  programa_escolhido = dados[0] & 4 ? PROGRAMA_PALAVRA : PROGRAMA_LINHA;
  long antes = tela_roladas();
  int status = -1;
  std::string t = sessao(dialogo, &opcoes, dados + 1, tamanho - 1, &status);
  confere(status == 0);
  confere_transcricao(t, tela_roladas() - antes,
                      programa_escolhido == PROGRAMA_LINHA ? kLegenda : kPrompt);
  return 0;
}
