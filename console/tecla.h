// The key wait's set-up: `teclado` is 1 when standard input is a terminal.
#pragma once

void tecla_inicia(int teclado);
