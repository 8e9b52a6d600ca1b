#include "console/terminal.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

struct termios original;  // as found at start; written once
struct termios modo_linha, modo_tecla;
volatile sig_atomic_t tem_original;
const struct termios *volatile modo_atual;  // what the readers want now
volatile sig_atomic_t retomado;             // set by SIGCONT
void (*retomar)();

void aplica(const struct termios *modo) {
  modo_atual = modo;
  if (tem_original) tcsetattr(0, TCSANOW, modo);
}

void instala(int sinal, void (*tratador)(int), int flags) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = tratador;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  sigaction(sinal, &sa, nullptr);
}

int ignorado(int sinal) {
  struct sigaction atual;
  return sigaction(sinal, nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN;
}

// Terminal back, then the signal's own default action, so the parent sees it.
void ao_sinal_fatal(int sinal) {
  terminal_restaura();
  // SA_RESETHAND made the action the default one and SA_NODEFER left the
  // signal unblocked: raising it ends the process here.
  raise(sinal);
}

void ao_suspender(int sinal) {
  int erro = errno;
  terminal_restaura();
  instala(sinal, SIG_DFL, 0);
  sigset_t conjunto;
  sigemptyset(&conjunto);
  sigaddset(&conjunto, sinal);
  sigprocmask(SIG_UNBLOCK, &conjunto, nullptr);
  raise(sinal);  // stops here until SIGCONT
  instala(sinal, ao_suspender, 0);
  errno = erro;
}

void ao_continuar(int) { retomado = 1; }

void depois_de_sinal() {
  if (!retomado) return;
  retomado = 0;
  if (modo_atual) aplica(modo_atual);
  if (retomar) retomar();
}

// A read of the terminal that fails with EIO, or ends with nothing on a terminal
// that no longer answers, means the terminal was hung up (closed). The kernel
// sends SIGHUP for it too, but may wake the read first; raising it here makes
// the end the same either way: the terminal given back and death by SIGHUP, or,
// when SIGHUP is ignored, a plain end of input.
void desligado(int erro) {
  struct termios t;
  if (tem_original && (erro == EIO || tcgetattr(0, &t) != 0)) raise(SIGHUP);
}

long agora_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

}  // namespace

int terminal_inicia(void (*ao_retomar)()) {
  retomar = ao_retomar;
  if (isatty(0) && tcgetattr(0, &original) == 0) {
    modo_linha = original;
    modo_linha.c_lflag |= ICANON | ECHO;
    modo_tecla = modo_linha;
    modo_tecla.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
    modo_tecla.c_cc[VMIN] = 1;
    modo_tecla.c_cc[VTIME] = 0;
    tem_original = 1;
    if ((original.c_lflag & (ICANON | ECHO)) != (ICANON | ECHO)) aplica(&modo_linha);
    modo_atual = &modo_linha;
  }
  const int fatais[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE};
  for (int sinal : fatais)
    if (!ignorado(sinal)) instala(sinal, ao_sinal_fatal, SA_RESETHAND | SA_NODEFER);
  if (!ignorado(SIGTSTP)) instala(SIGTSTP, ao_suspender, 0);
  // No SA_RESTART: a resume must interrupt the blocked read so it can repaint.
  instala(SIGCONT, ao_continuar, 0);
  return tem_original;
}

int terminal_teclado() { return tem_original; }

void terminal_restaura() {
  if (tem_original) tcsetattr(0, TCSANOW, &original);
}

void terminal_modo_linha() {
  if (modo_atual != &modo_linha) aplica(&modo_linha);
}

void terminal_modo_tecla() {
  if (modo_atual != &modo_tecla) aplica(&modo_tecla);
}

int terminal_le(unsigned char *destino, int n, int espera_ms) {
  long limite = espera_ms >= 0 ? agora_ms() + espera_ms : 0;
  for (;;) {
    depois_de_sinal();
    if (espera_ms >= 0) {
      long resta = limite - agora_ms();
      if (resta < 0) resta = 0;
      struct pollfd p = {0, POLLIN, 0};
      int r = poll(&p, 1, (int)resta);
      if (r < 0 && errno == EINTR) continue;
      if (r == 0) return -1;
    }
    ssize_t lidos = read(0, destino, (size_t)n);
    if (lidos > 0) return (int)lidos;
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      struct pollfd p = {0, POLLIN, 0};
      poll(&p, 1, -1);
      continue;
    }
    desligado(lidos < 0 ? errno : 0);
    return 0;  // end of input, or the keyboard is gone
  }
}
