// verumb: checks sentences of propositional logic by the neighbour rules.
#include "neighbourrules/dialogo.h"

int main() { return verumb_dialogo(); }
