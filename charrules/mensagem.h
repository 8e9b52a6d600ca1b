// The message of the first character that fails, as the dialog prints it.
#pragma once

#include <stdint.h>

// Prints the message of error `retorno` (mensagemerro) with the code in place
// of "%i", as escreve(mensagemerro(retorno), retorno) prints it; each code's
// text is made by the formatter the first time and kept.
void exibemensagem(int16_t retorno);
