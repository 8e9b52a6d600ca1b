/*
 * Runs a program under a pseudo-terminal and lets a test wait on what it shows. inicia forks the
 * child and makes the master descriptor non-blocking; after that, output enters through bombeia,
 * which appends it to bruto_ and feeds the same bytes to tela_. The waits alternate that pumping
 * with a condition until a deadline. The exit status is collected once, and terminou_ records that
 * status_ holds it.
 */
#include "tests/pty/terminal_teste.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace {

// Monotonic, so a clock adjustment cannot stretch or cut a deadline; 3 s and 250000000 ns give
// 3250.
long agora_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

}  // namespace

std::string programa(const std::string &nome) { return std::string(VERUM_BIN_DIR) + "/" + nome; }

std::vector<std::string> tela_esperada(const std::vector<std::string> &linhas, int total) {
  std::vector<std::string> t(linhas);
  // Two rows with a total of 25 gain 23 empty ones; rows beyond the total are dropped.
  t.resize(total);
  return t;
}

TerminalTeste::TerminalTeste(int linhas, int colunas) : tela_(linhas, colunas) {}

bool TerminalTeste::redimensiona(int linhas, int colunas) {
  // Output already waiting was written for the old size, so it reaches the screen before the size
  // changes.
  bombeia(0);
  struct winsize ws = {(unsigned short)linhas, (unsigned short)colunas, 0, 0};
  if (ioctl(mestre_, TIOCSWINSZ, &ws) != 0) return false;
  tela_.redimensiona(linhas, colunas);
  return true;
}

TerminalTeste::~TerminalTeste() {
  // Collects the status without blocking, since colagem_desligada reads it to recognise a SIGKILL.
  if (pid_ > 0 && !terminou_ && waitpid(pid_, &status_, WNOHANG) == pid_) terminou_ = true;
  if (pid_ > 0 && terminou_ && mestre_ >= 0) {
    bombeia(0);  // what it wrote last
    EXPECT_TRUE(colagem_desligada());
  }
  // A program still running is killed and reaped here, with no paste check.
  if (pid_ > 0 && !terminou_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (mestre_ >= 0) close(mestre_);
}

testing::AssertionResult TerminalTeste::colagem_desligada() const {
  // A program killed outright, or a terminal closed under it, cannot be asked.
  if (fechado_ || (terminou_ && WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL))
    return testing::AssertionSuccess();
  static const std::string liga = "\x1b[?2004h", desliga = "\x1b[?2004l";
  // Only the last switch-on counts: on at byte 10, off at 50 and on again at 90 is a failure,
  // because the search for the off starts at 90.
  size_t ligado = bruto_.rfind(liga);
  if (ligado == std::string::npos || bruto_.find(desliga, ligado) != std::string::npos)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "bracketed paste was left on (ESC [ ? 2004 h at byte " << ligado << " of "
         << bruto_.size() << ", no ESC [ ? 2004 l after it)";
}

bool TerminalTeste::fecha_terminal() {
  int nulo = open("/dev/null", O_RDWR);
  // dup2 closes the master and reuses its number in one step, so later reads and the destructor's
  // close still have a valid descriptor.
  if (nulo < 0 || dup2(nulo, mestre_) < 0) {
    if (nulo >= 0) close(nulo);
    return false;
  }
  close(nulo);
  fechado_ = true;
  return true;
}

bool TerminalTeste::inicia(const std::vector<std::string> &argv, const std::string &entrada,
                           const std::string &saida) {
  struct winsize ws = {(unsigned short)tela_.linhas(), (unsigned short)tela_.colunas(), 0, 0};
  pid_ = forkpty(&mestre_, nullptr, nullptr, &ws);
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    if (!entrada.empty()) {
      int fd = open(entrada.c_str(), O_RDONLY);
      if (fd < 0) _exit(126);
      dup2(fd, 0);
      close(fd);
    }
    if (!saida.empty()) {
      int fd = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) _exit(126);
      dup2(fd, 1);
      close(fd);
    }
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    // execv needs the null terminator; the other pointers borrow from argv's strings, which
    // outlive the call.
    args.push_back(nullptr);
    setenv("TERM", "xterm", 1);
    if (preparo_) preparo_();
    execv(args[0], args.data());
    // Reached only if execv failed; _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
  }
  fcntl(mestre_, F_SETFL, fcntl(mestre_, F_GETFL) | O_NONBLOCK);
  return true;
}

void TerminalTeste::envia(const std::string &bytes) {
  size_t feito = 0;
  while (feito < bytes.size()) {
    ssize_t w = write(mestre_, bytes.data() + feito, bytes.size() - feito);
    if (w < 0) {
      if (errno == EINTR || errno == EAGAIN) {
        // The program may itself be blocked writing output, so reading it here lets it get back to
        // its input.
        bombeia(10);
        continue;
      }
      return;
    }
    feito += (size_t)w;
  }
}

void TerminalTeste::bombeia(int ms) {
  long limite = agora_ms() + ms;
  for (;;) {
    char buf[8192];
    ssize_t n = read(mestre_, buf, sizeof buf);
    if (n > 0) {
      bruto_.append(buf, (size_t)n);
      tela_.escreve(buf, (size_t)n);
      continue;
    }
    long resta = limite - agora_ms();
    // Checked only when a read brings nothing, so bombeia(0) still drains everything ready.
    if (resta <= 0) return;
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      // The slave side is closed (the program ended); nothing more will come.
      struct timespec t = {0, 2000000};
      nanosleep(&t, nullptr);
      // terminou_ is tested first because a child already reaped cannot be waited for again.
      if (terminou_ || waitpid(pid_, &status_, WNOHANG) == pid_) {
        terminou_ = true;
        return;
      }
      continue;
    }
    struct pollfd p = {mestre_, POLLIN, 0};
    poll(&p, 1, (int)std::min(resta, 20L));
  }
}

// The condition is tested at least once, on fresh output, even with ms at 0.
bool TerminalTeste::espera(const std::function<bool()> &pronto, int ms) {
  long limite = agora_ms() + ms;
  for (;;) {
    bombeia(0);
    if (pronto()) return true;
    if (agora_ms() >= limite) return false;
    bombeia(10);
  }
}

// Rows are joined by newlines, so text that wraps across two rows matches only if it includes the
// newline.
bool TerminalTeste::espera_texto(const std::string &texto, int ms) {
  return espera([&] { return tela_texto().find(texto) != std::string::npos; }, ms);
}

bool TerminalTeste::espera_linha(int l, const std::string &texto, int ms) {
  return espera([&] { return linha(l) == texto; }, ms);
}

std::string TerminalTeste::linha(int l) const { return tela_.linha(l); }

std::vector<std::string> TerminalTeste::tela() const { return tela_.tela(); }

std::string TerminalTeste::tela_texto() const {
  std::string s;
  for (int l = 1; l <= tela_.linhas(); l++) s += linha(l) + "\n";
  return s;
}

int TerminalTeste::cursor_coluna() const { return tela_.cursor_coluna(); }

int TerminalTeste::cursor_linha() const { return tela_.cursor_linha(); }

bool TerminalTeste::modo(struct termios *t) const { return tcgetattr(mestre_, t) == 0; }

bool TerminalTeste::espera_fim(int *status, int ms) {
  bool ok = espera(
      [&] {
        if (!terminou_ && waitpid(pid_, &status_, WNOHANG) == pid_) terminou_ = true;
        return terminou_;
      },
      ms);
  if (ok) {
    // Picks up what the program wrote between the last pump and its end.
    bombeia(0);
    if (status) *status = status_;
  }
  return ok;
}
