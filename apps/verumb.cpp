// verumb: checks sentences of propositional logic by the neighbour rules.
#include "comum/opcoes.h"
#include "console/teclado.h"
#include "neighbourrules/dialog/dialogo.h"

int main(int argc, char **argv) {
  const Identidade programa = {"verumb", &verumb_ajuda, 0};
  console_nome_programa(argv[0]);
  Opcoes opcoes;
  int status = le_opcoes(argc, argv, &programa, &opcoes);
  return status >= 0 ? status : verumb_dialogo(&opcoes);
}
