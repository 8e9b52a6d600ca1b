// The program's one way out other than the normal end (console_termina):
// on a fatal signal, a write that fails and a read that fails.
#pragma once

// Writes what is left to write without blocking (the unwritten screen of a
// transcript included), ends the last row on a terminal, turns bracketed paste
// off, gives the terminals back as they were found (all of this only when in
// the foreground), then ends the process: by `sinal` when it is not 0, so the
// parent sees it, otherwise with `status`. Safe to reach from anywhere, once.
[[noreturn]] void console_morre(int sinal, int status);

// Standard input could not be read (an error other than its end or a hang-up):
// one line on standard error, the program's name, ": erro ao ler a entrada: "
// and the system's reason; then the way out with status 1.
[[noreturn]] void console_erro_de_leitura(int erro);
