// A whole dialog session in this process over bytes as standard input, and
// what must hold of the transcript it writes to standard output.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

#include "fuzz/confere.h"

// Runs `dialogo` with standard input reading `entrada` (a memory file) and
// standard output on another memory file; puts back both descriptors, the
// signal dispositions and the signal mask afterwards. The dialog's result goes
// to *status; returns the transcript.
std::string sessao(int (*dialogo)(const void *), const void *contexto, const uint8_t *entrada,
                   size_t tamanho, int *status);

// Traps unless the transcript is one of screens of 80x25: valid UTF-8 of
// printable characters, '\n' and form feeds, a form feed only as a line of its
// own (between two screens); every line ended, none with a trailing blank, none
// wider than 80 columns; and its lines no more than the rows the screens had
// (25 each) and the rows that scrolled off their tops (`roladas` in all, each
// written as it left). A screen that saw none scroll off ends on a row that
// holds something. `primeiras` lists what the first row of every screen
// begins with (one of them), null-terminated.
void confere_transcricao(const std::string &t, long roladas, const char *const *primeiras);
