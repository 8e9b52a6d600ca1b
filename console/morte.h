// The program's one way out other than the normal end (console_termina):
// on a fatal signal, a write that fails and a read that fails.
#pragma once

// Turns bracketed paste off first, then writes what is left to write (the
// unwritten screen of a transcript included) and ends the last row on a
// terminal, each within a short bounded wait, gives the terminals back as they
// were found (the terminal's part only when in the foreground), then ends the
// process: by `sinal` when it is not 0, so the parent sees it, otherwise with
// `status`. Safe to reach from anywhere, once, also from inside
// console_termina.
[[noreturn]] void console_morre(int sinal, int status);

// Standard input could not be read (an error other than its end or a hang-up):
// one line on standard error, the program's name, ": erro ao ler a entrada: "
// and the system's reason; then the way out with status 1.
[[noreturn]] void console_erro_de_leitura(int erro);
