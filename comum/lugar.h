// A rejected sentence shown again with a caret under one of its characters
// (-p), as both dialogs show it under their verdict.
#pragma once

// From the cursor: a line break, the first `tamanho` bytes of `sentenca` as
// escreve_texto shows them, a line break, and a caret in the column of the
// character that starts at byte `lugar` (0 <= lugar <= tamanho; `tamanho` puts
// it just after the last character).
void mostra_lugar(const char *sentenca, int tamanho, int lugar);
