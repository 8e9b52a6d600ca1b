// The terminal's own editing characters, as the line editor takes them.
#pragma once

// Each from the terminal's settings; -1 when disabled.
struct Controles {
  int apaga;          // erase (VERASE)
  int mata;           // kill (VKILL)
  int apaga_palavra;  // word erase (VWERASE)
  int fim;            // end of file (VEOF)
  int literal;        // literal next (VLNEXT)
  int interrompe;     // VINTR, VQUIT, VSUSP: the editor runs with them off in the
  int sai;            // terminal and sends their signals itself, so that a
  int suspende;       // literal next can put them into a line
};
