// A rejected sentence shown again with a caret under one of its characters
// (-p), as both dialogs show it under their verdict.
#pragma once

// The part of a sentence that one row shows around a character: bytes
// [de, ate), "..." before it when `de` > 0 and after it when `ate` < the
// sentence's length, and the column (0-based) of the caret on the row below.
struct Recorte {
  int de, ate;
  int coluna;
};

// Fits the first `tamanho` bytes of `sentenca`, as escreve_texto shows them, to
// a row of `colunas` cells around the character (a whole user-perceived
// character: a letter with its accents, an emoji sequence) that holds byte
// `lugar` (0 <= lugar <= tamanho; `tamanho` stands just after the last
// character, where the caret takes a cell too). A sentence that fits is shown
// whole; else it is cut at whole characters, with as much on each side of the
// named one as the row holds.
Recorte recorta_lugar(const char *sentenca, int tamanho, int lugar, int colunas);

// From the cursor: a line break, the sentence's part that fits the screen's
// row around the character that holds byte `lugar` (see recorta_lugar), a line
// break, and a caret under that character.
void mostra_lugar(const char *sentenca, int tamanho, int lugar);
