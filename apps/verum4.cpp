// verum4: checks sentences of propositional logic by the character rules,
// one word at a time.
#include "charrules/dialog/dialogo.h"
#include "comum/opcoes.h"
#include "console/teclado.h"

int main(int argc, char **argv) {
  const Identidade programa = {"verum4", &verum_ajuda, 1};
  console_nome_programa(argv[0]);
  Opcoes opcoes;
  int status = le_opcoes(argc, argv, &programa, &opcoes);
  return status >= 0 ? status : verum_dialogo(PROGRAMA_PALAVRA, &opcoes);
}
