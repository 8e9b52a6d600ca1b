// The keyboard terminal: its modes and the signals that must give it back.
// Only this file and its .cpp call termios; nothing here writes to the screen.
#pragma once

// Saves the settings of standard input once when it is a terminal, puts it in
// line mode (canonical, echo on) and installs the signal handlers:
// SIGINT, SIGTERM, SIGQUIT, SIGHUP and SIGPIPE give the terminal back and end
// the process by the same signal; SIGTSTP gives it back, stops, and on resume
// lets the next read put the mode back. A signal ignored at start stays ignored.
// `ao_retomar` is called (outside any handler) from a read that the resume
// interrupted, after the mode is set again. Returns 1 when stdin is a terminal.
int terminal_inicia(void (*ao_retomar)());

// 1 when standard input is a terminal whose settings were saved at start.
int terminal_teclado();

// Gives the terminal back as it was found. Safe to call twice, and from a
// signal handler.
void terminal_restaura();

// Line mode (canonical, echo) for the readers; key mode (neither) for one key.
void terminal_modo_linha();
void terminal_modo_tecla();

// Reads up to `n` bytes from standard input. `espera_ms` < 0 waits without limit.
// Returns the number of bytes, 0 at end of input (or when the terminal is gone),
// -1 when `espera_ms` passed with nothing to read. Interruptions by signals are
// retried: they never end a read.
int terminal_le(unsigned char *destino, int n, int espera_ms);
