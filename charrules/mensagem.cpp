#include "charrules/mensagem.h"

#include "charrules/regras.h"
#include "console/escrita.h"

namespace {

// The text of each code, 0 to 11, once made (the longest has 61 bytes).
const int MENSAGEM_BYTES = 128;
char mensagens_prontas[12][MENSAGEM_BYTES];
int tamanhos_prontos[12];  // 0: not made yet

}  // namespace

void exibemensagem(int16_t retorno) {
  const char *formato = mensagemerro(retorno);
  if (formato == nullptr) return;  // code 1 and no code: no message
  int &tamanho = tamanhos_prontos[retorno];
  if (tamanho == 0) {
    tamanho = formata_texto(mensagens_prontas[retorno], MENSAGEM_BYTES, formato, retorno);
    if (tamanho >= MENSAGEM_BYTES) tamanho = MENSAGEM_BYTES - 1;  // not one of the messages
  }
  escreve_pronto(mensagens_prontas[retorno], tamanho);
}
