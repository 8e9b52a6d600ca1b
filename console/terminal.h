// The platform seam: everything the console asks of the operating system's
// terminals and process. The terminals' modes, their size, the signals that
// concern them, the one place where the program waits for input, reads, the
// one way to write all of a buffer, the program's end. terminal_posix.cpp is
// the POSIX implementation; a new platform implements this header alone.
// Descriptors are the usual three (0 input, 1 output, 2 errors) and the ones
// this header hands out.
//
// Signals only set flags (and wake the one wait); they are never blocked, and
// are dealt with at the next wait or after a write of the output: a fatal one
// (INT, TERM, QUIT, HUP, PIPE) ends the program through the console's way out; a stop
// (TSTP) gives the terminal back and stops, unless the process group is
// orphaned (nobody could resume it), where it is left alone; a resume (CONT)
// or a resize (WINCH) makes the console draw the screen again. In the
// background the terminal's settings are left alone: the shell owns them then;
// a program started in the background waits, stopped, for the foreground
// before it changes or draws anything. A terminal that is not the controlling
// terminal (no job control on it) counts as in the foreground.
#pragma once

#include "console/controles.h"

// What standard input and output are, found at start.
enum {
  TECLADO_NENHUM,     // standard input is no terminal and no terminal gives keys
  TECLADO_ENTRADA,    // standard input is a terminal: lines and keys come from it
  TECLADO_SO_TECLAS,  // standard input is no terminal; keys come from the
                      // controlling terminal (standard output is a terminal)
};

// Finds the terminals, saves their settings, installs the signal flags (never
// blocked: each also wakes the wait that may be going on), and puts the keyboard's terminal in the
// mode for output (no echo, no line editing by the terminal). A signal ignored at start stays
// ignored. Returns one of TECLADO_*.
int terminal_inicia();
int terminal_teclado();    // what terminal_inicia found
int terminal_fd_teclas();  // where keys are read from, or -1
int terminal_saida_tty();  // 1 when standard output is a terminal
// Where the line editor's echo goes when standard output is not a terminal
// but the keyboard is: a descriptor on the keyboard's terminal, or -1.
int terminal_fd_eco();

// The keyboard terminal's editing characters, read from its settings at start.
Controles terminal_controles();

// 1 when that terminal needs "\r\n" to start a row on output.
int terminal_linha_com_cr();

// The size of the terminal on `fd` (rows, columns); 80x25 when it tells none.
void terminal_tamanho(int fd, int *linhas, int *colunas);

enum {
  MODO_SAIDA,   // between reads: no echo, no line editing; signals and flow control as found
  MODO_EDICAO,  // the console's line editor: no signal or flow-control characters either
  MODO_TECLA,   // the key wait: signals as found, no flow control (Ctrl-S is a key)
};
// Sets the mode of the keyboard's terminal (done at once when in the foreground,
// or when the program is back in the foreground).
void terminal_modo(int modo);

// 1 unless the program runs in the background of its keyboard's terminal.
int terminal_em_primeiro_plano();

// Gives every terminal back as it was found (not from the background). Safe to call twice.
void terminal_restaura();

// What the console does when the terminal may have to be drawn again: after a
// resume (`retomado` 1: the whole screen) or a resize signal (0). It returns 1
// when it put the current screen again at a new size. And how the program ends
// (see teclado.h).
void terminal_ganchos(int (*redesenhar)(int retomado), void (*morrer)(int sinal, int status));

// Bytes sent on a stop and a resume (bracketed paste off and on).
void terminal_sequencias(const char *ao_parar, const char *ao_voltar, int fd);

enum { ESPERA_PRONTO, ESPERA_TEMPO, ESPERA_EVENTO };

// Waits until `fd` can be read, or until `espera_ms` passes (< 0: no limit).
// Deals with the signals that arrive meanwhile; returns ESPERA_EVENTO after the
// screen was put again at a new size, so the caller can draw anew what it owns.
// A read of a terminal from the background stops the program, as a read would.
int terminal_espera_leitura(int fd, int espera_ms);

// Reads what is there after ESPERA_PRONTO. Returns the number of bytes; 0 at
// end of input (a hung-up terminal ends the program by SIGHUP instead, unless
// SIGHUP was ignored, where it is end of input); minus the error number when
// the read failed.
int terminal_le(int fd, unsigned char *destino, int n);

// The two ways of writing all of p[0, n) to `fd`, one loop behind them.
// Each returns n, or minus the error number of the write that failed (what
// came before it was written).
// For the program's output (saida_escritor) once the console started: signals
// are let in while a write may wait (on a pipe's or a terminal's reader), so
// that they can end it, and are dealt with; an output that is full is waited for.
int terminal_escreve(int fd, const char *p, int n);
// Waits while the output is full and retries an interrupted write; the flags
// of the signals that came meanwhile are left for the next wait.
int terminal_escreve_tudo(int fd, const char *p, int n);
// The three ways of writing what `fd` takes by a deadline and never past it,
// one loop behind them too; each returns the number of bytes written.
// Writes only what `fd` takes at once and never blocks (for control bytes that
// must not hang on a held terminal). Async-signal-safe.
int terminal_escreve_sem_esperar(int fd, const char *p, int n);
// For the way out: writes what `fd` takes within a short bounded wait (half a
// second), the flags of signals that come meanwhile left alone, in pieces that
// end on a line end where they can, so that output cut by the wait ends on a
// whole line. Returns the number of bytes written.
int terminal_escreve_na_saida(int fd, const char *p, int n);
// For the way out, when the terminal `fd` took nothing within that wait: lets
// go of what it holds and never took (it may never take it), so that p[0, n)
// gets in, then writes p[0, n) as terminal_escreve_na_saida does. Returns the
// number of bytes written.
int terminal_escreve_no_lugar_do_retido(int fd, const char *p, int n);
// 1 when a fatal signal ended the program inside a write of standard output
// whose rest could not be written (a terminal's drawing is left as it was cut;
// other outputs get their rest within a moment first): what the program had
// still to write would no longer follow what was written.
int terminal_saida_cortada();

// The characters of the terminal that send a signal, as the line editor sees them.
enum { SINAL_INTERROMPE, SINAL_SAI, SINAL_SUSPENDE };
// Sends the signal of the interrupt, quit or suspend character (one of
// SINAL_*) to the foreground job, as the terminal does when it sees one.
void terminal_envia_sinal(int qual);
// Deals at once with the signals that came (terminal_envia_sinal's among
// them): a fatal one ends the program here, a stop stops it until resumed. A
// drawing they ask for is left to the next wait.
void terminal_toma_sinais();

// Ends the process: by `sinal` (a number the way-out hook was given) when it is
// not 0, its default action back, so that the parent sees it; otherwise, or
// when that signal does not end it, with `status`, or 128 + `sinal` when
// `status` is 0.
[[noreturn]] void terminal_sai(int sinal, int status);
