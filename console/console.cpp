// Start and end of the console: what standard input and output are, and the
// way back to the terminal as it was found.
#include "console/teclado.h"

#include <stdlib.h>
#include <unistd.h>

#include "console/saida.h"
#include "console/terminal.h"

namespace {

int iniciado, terminado;

// Standard output refused a write (closed pipe with SIGPIPE ignored, full disk):
// nothing more can be shown, so the program ends with the failure status.
void saida_falhou(int) {
  terminal_restaura();
  _exit(1);
}

void ao_retomar() { saida_repinta(); }

}  // namespace

void console_inicia() {
  if (iniciado) return;
  iniciado = 1;
  saida_inicia(isatty(1) ? SAIDA_TERMINAL : SAIDA_TEXTO, saida_falhou);
  terminal_inicia(ao_retomar);
  atexit(console_termina);
}

void console_termina() {
  if (!iniciado || terminado) return;
  terminado = 1;
  saida_final();
  terminal_restaura();
}
