/*
 * Turns what the tests expect of a program in the test terminal into waits with a deadline and
 * checks that explain a miss. The input wait is deduced from the termios flags, and no_modo is the
 * shared test behind espera_modo and espera_tela. The screen wait takes rows, cursor and mode as
 * one condition, and after a timeout evaluates them again to name what differs. The exit check
 * runs from termina through terminou_como to mesmo_modo; termina_devolvendo takes its reference
 * settings from a fresh pseudo-terminal.
 */
#include "tests/pty/esperas.h"

#include <errno.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

namespace esperas {

// The console edits a line itself, with the terminal's canonical mode, echo,
// signal characters and extended characters off (it sends the signals
// itself); the key wait has the signal characters on (off, and taken by the
// program, on a terminal that is not its controlling one), the extended ones
// as found and flow control off; between the two (output) the terminal keeps
// its signal characters and flow control as found.
bool lendo_linha(const struct termios &modo) {
  return (modo.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) == 0 && (modo.c_iflag & IXON) == 0;
}

bool esperando_tecla(const struct termios &modo) {
  // One of ISIG and IEXTEN must be on, while lendo_linha wants both off, so no settings satisfy
  // both tests. Either flag is enough because a key wait may have ISIG off.
  return (modo.c_lflag & (ICANON | ECHO)) == 0 && (modo.c_lflag & (ISIG | IEXTEN)) &&
         (modo.c_iflag & IXON) == 0;
}

bool no_modo(const TerminalTeste &t, Modo modo) {
  if (modo == Modo::qualquer) return true;
  struct termios m;
  // Settings that cannot be read count as not being in the wait, so a waiting caller keeps trying
  // until its deadline.
  if (!t.modo(&m)) return false;
  return modo == Modo::linha ? lendo_linha(m) : esperando_tecla(m);
}

namespace {

const char *nome_do_modo(Modo modo) {
  return modo == Modo::linha ? "a line read" : modo == Modo::tecla ? "a key wait" : "any state";
}

}  // namespace

// With no descriptors, poll is a plain 5 ms sleep, so 10000 ms gives 2000 rounds, not counting the
// time pronto() takes. The check after the loop covers the last sleep, and is the only one when ms
// is under 5.
bool espera_sem_ler(const std::function<bool()> &pronto, int ms) {
  for (int k = 0; k < ms / 5; k++) {
    if (pronto()) return true;
    poll(nullptr, 0, 5);
  }
  return pronto();
}

testing::AssertionResult espera_modo(TerminalTeste &t, Modo modo, int ms) {
  if (t.espera([&] { return no_modo(t, modo); }, ms)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the program is not in " << nome_do_modo(modo) << "; screen:\n"
         << t.tela_texto();
}

// Trailing blanks count here, although espera_tela strips them from the rows it compares: the rows
// "" and "ab " give column 4, row 2.
Cursor apos(const Tela &linhas) {
  if (linhas.empty()) return {1, 1};
  int coluna = telas::colunas(linhas.back()) + 1;
  // A row filled to column 80 leaves the cursor on its last cell, wrap pending.
  return {coluna > 80 ? 80 : coluna, (int)linhas.size()};
}

testing::AssertionResult espera_tela(TerminalTeste &t, const Tela &linhas, Modo modo, Cursor cursor,
                                     int ignora) {
  const int total = t.linhas();
  // Too many rows fail at once, as the resize below would silently drop the extra ones.
  if ((int)linhas.size() > total)
    return testing::AssertionFailure() << "an expected screen of " << linhas.size() << " rows";
  Tela esperada;
  for (const std::string &l : linhas) esperada.push_back(telas::sem_brancos_finais(l));
  // Pads with empty strings, so the rows under the given ones must be blank: 3 rows given on a
  // 25-row terminal still check rows 4 to 25.
  esperada.resize(total);
  // Rows count from 1, so an ignora of 0 leaves none out.
  auto difere = [&](int n) { return n != ignora && t.linha(n) != esperada[n - 1]; };
  auto cursor_certo = [&] {
    return cursor.coluna == 0 ||
           (t.cursor_coluna() == cursor.coluna && t.cursor_linha() == cursor.linha);
  };
  auto pronto = [&] {
    for (int n = 1; n <= total; n++)
      if (difere(n)) return false;
    // All the conditions must hold in the same evaluation: the right rows do not pass while the
    // program is still in another mode.
    return cursor_certo() && no_modo(t, modo);
  };
  if (t.espera(pronto, kPrazo)) return testing::AssertionSuccess();
  testing::AssertionResult r = testing::AssertionFailure();
  for (int n = 1; n <= total; n++)
    if (difere(n))
      r << "row " << n << ": expected \"" << esperada[n - 1] << "\", got \"" << t.linha(n)
        << "\"\n";
  if (!cursor_certo())
    r << "cursor: expected (" << cursor.coluna << ", " << cursor.linha << "), got ("
      << t.cursor_coluna() << ", " << t.cursor_linha() << ")\n";
  if (!no_modo(t, modo)) r << "the program is not in " << nome_do_modo(modo) << "\n";
  r << "screen:\n" << t.tela_texto();
  return r;
}

testing::AssertionResult espera_tela_com_cursor(TerminalTeste &t, const Tela &linhas, Modo modo) {
  return espera_tela(t, linhas, modo, apos(linhas));
}

std::string descreve_status(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

testing::AssertionResult terminou_como(int status, Fim fim) {
  bool certo = false;
  std::string esperado;
  switch (fim.tipo) {
    case Fim::STATUS:
      certo = WIFEXITED(status) && WEXITSTATUS(status) == fim.valor;
      esperado = "exit " + std::to_string(fim.valor);
      break;
    case Fim::FALHA:
      // A death by signal does not count as a failure status, since WIFEXITED must hold too.
      certo = WIFEXITED(status) && WEXITSTATUS(status) != 0;
      esperado = "a failure exit status";
      break;
    case Fim::SINAL:
      certo = WIFSIGNALED(status) && WTERMSIG(status) == fim.valor;
      esperado = std::string("signal ") + strsignal(fim.valor);
      break;
  }
  if (certo) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "expected " << esperado << ", got " << descreve_status(status);
}

// Compares the four flag words and each control character; line speeds are left out.
testing::AssertionResult mesmo_modo(const struct termios &esperado, const struct termios &visto) {
  bool igual = esperado.c_iflag == visto.c_iflag && esperado.c_oflag == visto.c_oflag &&
               esperado.c_cflag == visto.c_cflag && esperado.c_lflag == visto.c_lflag;
  for (int k = 0; k < NCCS; k++) igual = igual && esperado.c_cc[k] == visto.c_cc[k];
  if (igual) return testing::AssertionSuccess();
  char buf[256];
  snprintf(buf, sizeof buf,
           "terminal settings: expected iflag %o oflag %o cflag %o lflag %o, got iflag %o "
           "oflag %o cflag %o lflag %o (VMIN %d/%d VTIME %d/%d)",
           esperado.c_iflag, esperado.c_oflag, esperado.c_cflag, esperado.c_lflag, visto.c_iflag,
           visto.c_oflag, visto.c_cflag, visto.c_lflag, esperado.c_cc[VMIN], visto.c_cc[VMIN],
           esperado.c_cc[VTIME], visto.c_cc[VTIME]);
  return testing::AssertionFailure() << buf;
}

struct termios modo_de_pty_novo() {
  // Zeroed so that a failed openpty still returns defined settings; ADD_FAILURE marks the test as
  // failed without stopping it.
  struct termios m = {};
  int mestre, escravo;
  struct winsize ws = {25, 80, 0, 0};
  if (openpty(&mestre, &escravo, nullptr, nullptr, &ws) == 0) {
    tcgetattr(escravo, &m);
    close(escravo);
    close(mestre);
  } else {
    ADD_FAILURE() << "openpty: " << strerror(errno);
  }
  return m;
}

testing::AssertionResult termina(TerminalTeste &t, Fim fim, const struct termios *achado) {
  int status = 0;
  // The end comes first: a program may restore the terminal as its last act, so settings read
  // earlier could still be its own.
  if (!t.espera_fim(&status, kPrazo))
    return testing::AssertionFailure() << "still running; screen:\n" << t.tela_texto();
  testing::AssertionResult como = terminou_como(status, fim);
  if (!como) return como;
  if (!achado) return testing::AssertionSuccess();
  struct termios agora;
  if (!t.modo(&agora)) return testing::AssertionFailure() << "cannot read the terminal settings";
  return mesmo_modo(*achado, agora) << " (the terminal was not given back as it was found)";
}

testing::AssertionResult termina_devolvendo(TerminalTeste &t, Fim fim) {
  const struct termios novo = modo_de_pty_novo();
  return termina(t, fim, &novo);
}

}  // namespace esperas
