// A rejected sentence shown again with a caret under one of its characters: the
// two lines of text, ready to print, built so that the caret stands in the
// column in which the screen shows that character.
#pragma once

#include "comum/sentenca.h"

// A control byte takes two columns, so either line holds at most twice the
// sentence, and its NUL.
enum { APONTADOR_BYTES = 2 * SENTENCA_BYTES };

// Writes into `linha` the first `tamanho` bytes of `sentenca` (0 <= tamanho <=
// SENTENCA_MAXIMO) in a form that is safe to print: a control byte (0 to 31,
// and 127) in caret notation, as the echo showed it when it was typed (^I for a
// tab, ^[ for escape, ^? for 127); every other byte as it is. Writes into
// `marca` the blanks and the '^' that put the caret in the column where `linha`
// shows byte `lugar` (0 <= lugar <= tamanho; `tamanho` is the place just after
// the last character). The bytes of one UTF-8 character share one column, as
// on the screen. Both buffers hold APONTADOR_BYTES; both end with a NUL.
void aponta(const char *sentenca, int tamanho, int lugar, char *linha, char *marca);
