// The bytes of the input, as the readers and the key wait take them.
//
// From a terminal: bytes are read as they come into a queue that keeps
// typeahead; a paste (between the terminal's bracketed-paste marks, which are
// taken out) is marked as such: it is text for the line editor, never a key.
// So are the bytes of one read that hold more than one key and a line end, at
// a key wait (a paste on a terminal that does not mark pastes). A paste is
// kept up to a little less than the queue; the rest of it is let go.
// From a file or pipe: lines are taken as they come and shown as they are taken.
#pragma once

// Longest gap between the bytes of one key. A key's bytes may come in separate
// writes a few milliseconds apart; a lone Escape is known when this runs out.
enum { ESPERA_SEQUENCIA_MS = 100 };

// Forgets every byte and every state of an earlier session.
void entrada_inicia();

// What is at the head of the terminal's queue, for the editor and the key wait.
struct Fila {
  const unsigned char *bytes;
  const unsigned char *colado;  // per byte: 1 when it came in a paste
  int n;
};
Fila entrada_fila();
// Takes `n` bytes from position `de` of the queue.
void entrada_tira(int de, int n);

// Reads more into the queue, waiting up to `espera_ms` (< 0: no limit).
// Returns 1 when bytes came, 0 when the time passed, 2 when the screen was put
// again at a new size meanwhile, 3 (at once) when the queue is full, -1 at end
// of input.
int entrada_enche(int espera_ms);

// Piped input: the next byte of the current line (0 to 255), the line shown
// when its first byte is taken (a CR before a line feed is part of the line
// end). Returns -1 at end of input. A last line without a line end ends with
// a '\n' that this function supplies.
int entrada_byte();

// Piped input: a line whose line end is in the queue goes to the readers
// whole (1, the default), or byte by byte through entrada_byte (0, for tests
// that compare the two ways: they give the same lines and the same echo).
void entrada_linhas_inteiras(int sim);
