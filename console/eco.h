// Drawing the line being edited: on the screen (through the model, so the model
// always knows every cell) or, when standard output is not a terminal, on the
// keyboard's terminal alone. Plain typing looks as a terminal's echo looks:
// the character at the cursor, wrapping past the last column.
#pragma once

#include "console/editor.h"

// A line starts: on the screen at the cursor; on the keyboard's terminal at the
// start of its row.
void eco_comeca();

// Draws the line as it is now, cursor included. Only what changed is written.
void eco_desenha(const Linha *l);

// The line is done: drawn, the cursor after it, a line end; on the screen it is
// recorded as the screen's text.
void eco_termina(const Linha *l);

// The screen was put again at a new size: the line starts again at the cursor.
void eco_recomeca();
