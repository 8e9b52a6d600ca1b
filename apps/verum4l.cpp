// verum4l: checks sentences of propositional logic by the character rules.
#include "charrules/dialogo.h"
#include "charrules/estado.h"

int main() { return verum_dialogo(EDICAO_LINHA); }
