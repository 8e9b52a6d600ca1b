// The line editor at work: keys from the input queue fed to the line (see
// editor_alimenta), the line drawn as it changes (eco.h), the terminal in the
// editor's mode meanwhile, and the signal keys sent on.
#pragma once

#include "console/editor.h"

// Runs the line editor on `l` until a line is done; it goes into the history.
// Returns 0 at end of input (an end-of-file key on an empty line, or the end
// of the input on an empty line), 1 otherwise.
int edita(Linha *l);

// Forgets the state of an earlier session's editing.
void edicao_esquece();
