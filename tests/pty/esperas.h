// What the end-to-end tests wait for and check on a program in the test
// terminal: which input wait it is in (a line read or a key wait), a whole
// screen with the cursor and that wait, and how it ended (exit status or
// signal, and the terminal's settings given back as they were found).
// Everything has a deadline and, on a miss, says what differs.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <functional>
#include <string>

#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace esperas {

using telas::Tela;

constexpr int kPrazo = 10000;  // ms; generous, the tests run side by side

// The two input waits, told apart by the settings the program gives the
// terminal for each. These two functions are the only place that knows those
// settings: a change in how the console reads changes them alone.
bool lendo_linha(const struct termios &modo);      // the program is reading a line
bool esperando_tecla(const struct termios &modo);  // the program waits for one key

enum class Modo { qualquer, linha, tecla };

// Whether the terminal is in the wait `modo` now (always true for qualquer).
bool no_modo(const TerminalTeste &t, Modo modo);

// Waits until `pronto()` holds without reading the terminal meanwhile (what
// the program writes stays unread, so its writes can come to wait); false at
// the deadline.
bool espera_sem_ler(const std::function<bool()> &pronto, int ms = kPrazo);

// Waits for the wait `modo`, pumping the program's output meanwhile.
testing::AssertionResult espera_modo(TerminalTeste &t, Modo modo, int ms = kPrazo);

// A cursor position, 1-based; 0 for "not compared".
struct Cursor {
  int coluna = 0, linha = 0;
};

// Right after the last character of the last of `linhas` (rows from row 1
// down): where the cursor stands after a program has written them.
Cursor apos(const Tela &linhas);

// Waits until rows 1 to 25 are `linhas` (blank rows after them; trailing blanks
// of a row do not count; row `ignora`, when not 0, is not compared), the cursor
// at `cursor` and the terminal in the wait `modo`. On a miss: the rows that
// differ, the cursor, the wait, and the whole screen.
testing::AssertionResult espera_tela(TerminalTeste &t, const Tela &linhas,
                                     Modo modo = Modo::qualquer, Cursor cursor = {},
                                     int ignora = 0);

// The same, with the cursor right after the last of `linhas`.
testing::AssertionResult espera_tela_com_cursor(TerminalTeste &t, const Tela &linhas, Modo modo);

// How a program must end.
struct Fim {
  enum Tipo { STATUS, FALHA, SINAL } tipo;
  int valor;  // STATUS: the exit status; SINAL: the signal
  static Fim status(int s) { return {STATUS, s}; }
  static Fim falha() { return {FALHA, 0}; }  // any exit status but 0
  static Fim sinal(int s) { return {SINAL, s}; }
};

std::string descreve_status(int status);  // "exit 0", "signal Interrupt", ...

// Whether the wait status `status` is the end `fim`.
testing::AssertionResult terminou_como(int status, Fim fim);

// Whether the settings `visto` are `esperado` (flags and control characters).
testing::AssertionResult mesmo_modo(const struct termios &esperado, const struct termios &visto);

// The settings every new pseudo-terminal starts with, so those a program run
// by the harness finds.
struct termios modo_de_pty_novo();

// The exit check: waits for the program to end, checks it ended as `fim` and,
// unless `achado` is null, that the terminal's settings are `*achado` again.
testing::AssertionResult termina(TerminalTeste &t, Fim fim, const struct termios *achado);

// The same for a program started on a fresh pseudo-terminal: given back as new.
testing::AssertionResult termina_devolvendo(TerminalTeste &t, Fim fim);

}  // namespace esperas
