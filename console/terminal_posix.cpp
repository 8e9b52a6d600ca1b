// The platform seam for POSIX: termios, signals, ppoll, read and write.
#include "console/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

int teclado = TECLADO_NENHUM;
int fd_teclas = -1;  // the terminal keys (and, for TECLADO_ENTRADA, lines) come from
int fd_eco = -1;
int saida_tty;

struct termios original;  // of fd_teclas, as found; written once
struct termios modos[3];
int modo_pedido = MODO_SAIDA;
int modo_posto = -1;  // what the terminal is in, as far as this program set it; -1: as found
int linha_com_cr;
// fd_teclas is not this session's controlling terminal (started by setsid): its
// signal characters would signal the group in front there, never this
// program, so the modes turn them off and terminal_le acts on them instead.
int sem_controle;

const int fatais[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE};
sigset_t tratados;  // the signals this program handles: never blocked, so that they end any wait

// A pipe each handler writes a byte to after setting its flag, which every
// wait also waits on: a signal that comes after the flags were looked at and
// before the wait began ends the wait all the same. Both ends non-blocking.
int aviso[2] = {-1, -1};
int primeiro_plano = 1;  // the keyboard's terminal is ours: looked at on start and on each SIGCONT

volatile sig_atomic_t sinal_fatal;  // the first fatal signal that came
volatile sig_atomic_t parar;        // SIGTSTP came
volatile sig_atomic_t continuou;    // SIGCONT came
volatile sig_atomic_t redimensionou;
int redesenhar_tudo;     // a resume was dealt with: the screen must be drawn again
int redesenhar_tamanho;  // the size changed: the screen must be put again at it

int (*redesenhar)(int);
void (*morrer)(int, int);

const char *seq_parar = "", *seq_voltar = "";
int fd_sequencias = -1;

int escrevendo;       // a write of the output is under way (terminal_escreve)
int voltar_pendente;  // the resume sequence waits for the end of that write
int saida_cortada;    // the way out left a write of standard output unfinished

// How long the way out waits for a reader: for the rest of a write that a
// fatal signal cut, and for each write of the way out itself. A stop waits
// less for the rest of a write before it sends its own bytes.
const int ESPERA_CORTE_MS = 1000, ESPERA_SAIDA_MS = 500, ESPERA_PARADA_MS = 200;

void avisa() {
  int erro = errno;
  if (aviso[1] >= 0 && write(aviso[1], "", 1) < 0) {
    // Full: a byte already waits to be read, which is all a wait needs.
  }
  errno = erro;
}

void ao_fatal(int sinal) {
  if (!sinal_fatal) sinal_fatal = sinal;
  avisa();
}
void ao_parar(int) {
  parar = 1;
  avisa();
}
void ao_continuar(int) {
  continuou = 1;
  avisa();
}
void ao_redimensionar(int) {
  redimensionou = 1;
  avisa();
}

// The bytes of the signals that came, taken out of the pipe.
void esvazia_aviso() {
  char lixo[64];
  while (read(aviso[0], lixo, sizeof lixo) > 0) {
  }
}

// Sets the action of `sinal` (a handler, or SIG_DFL), the one before it into
// `*antes` when given. No SA_RESTART: a signal ends the wait it came in.
int instala(int sinal, void (*tratador)(int), struct sigaction *antes = nullptr) {
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = tratador;
  sigemptyset(&sa.sa_mask);
  return sigaction(sinal, &sa, antes);
}

// Installs `tratador` unless the signal was ignored when the program started
// (an ignored signal stays ignored); returns 1 when it installed it.
int instala_se_nao_ignorado(int sinal, void (*tratador)(int)) {
  struct sigaction antes;
  if (instala(sinal, tratador, &antes) != 0) return 0;
  if (antes.sa_handler != SIG_IGN) return 1;
  sigaction(sinal, &antes, nullptr);
  return 0;
}

int ignorado(int sinal) {
  struct sigaction atual;
  return sigaction(sinal, nullptr, &atual) == 0 && atual.sa_handler == SIG_IGN;
}

// A terminal that is not the controlling terminal of this session (tcgetpgrp
// fails with ENOTTY: started by setsid, say) has no job control for this
// program: nothing can put it in the background there.
int em_primeiro_plano(int fd) {
  pid_t grupo = tcgetpgrp(fd);
  return grupo == getpgrp() || (grupo < 0 && errno == ENOTTY);
}

// 1 unless the keyboard's terminal has another group in front.
int teclado_na_frente() { return fd_teclas < 0 || em_primeiro_plano(fd_teclas); }

// No process of the group has a parent in another group of the same session,
// so no shell can resume it after a stop: the kernel discards stops sent by the
// terminal then. Judged by this process's own parent.
int grupo_orfao() {
  pid_t pai = getppid();
  return getsid(pai) != getsid(0) || getpgid(pai) == getpgrp();
}

void aplica() {
  if (fd_teclas < 0 || modo_posto == modo_pedido || !em_primeiro_plano(fd_teclas)) return;
  if (tcsetattr(fd_teclas, TCSANOW, &modos[modo_pedido]) == 0) modo_posto = modo_pedido;
}

void monta_modos() {
  struct termios base = original;
  base.c_lflag &= ~(tcflag_t)(ICANON | ECHO | ECHONL);
  base.c_iflag &= ~(tcflag_t)(ICRNL | INLCR | IGNCR);
  base.c_cc[VMIN] = 1;
  base.c_cc[VTIME] = 0;
  // A signal character (Ctrl-Z above all) must not throw away output already
  // written and not yet shown: a stopped table goes on where it was.
  base.c_lflag |= NOFLSH;
  modos[MODO_SAIDA] = base;
  modos[MODO_TECLA] = base;
  modos[MODO_TECLA].c_iflag &= ~(tcflag_t)(IXON | IXOFF);
  modos[MODO_EDICAO] = modos[MODO_TECLA];
  modos[MODO_EDICAO].c_lflag &= ~(tcflag_t)(ISIG | IEXTEN);
  if (sem_controle)
    for (struct termios &m : modos) m.c_lflag &= ~(tcflag_t)ISIG;
}

// Lets `sinal` act by its default action (`*antes` gets the action it had) and
// sends it to this process, or to its whole group; returns when it did not end
// or stop the process, or once the process is continued.
void age_por_padrao(int sinal, int grupo, struct sigaction *antes) {
  instala(sinal, SIG_DFL, antes);
  sigset_t so;
  sigemptyset(&so);
  sigaddset(&so, sinal);
  sigprocmask(SIG_UNBLOCK, &so, nullptr);
  if (grupo)
    kill(0, sinal);
  else
    raise(sinal);
}

// Stops the process with `sinal` (SIGTSTP, or SIGTTIN for the whole group),
// its default action for the moment, and puts the action back once continued.
// A fatal signal sent while it is stopped acts once it is continued (bash's
// `kill` continues the job it signals).
void para(int sinal, int grupo) {
  struct sigaction antes;
  age_por_padrao(sinal, grupo, &antes);  // stopped until SIGCONT, whose flag the next wait takes
  sigaction(sinal, &antes, nullptr);
}

// Sends one of the stop's and resume's sequences, when there are any.
void envia_sequencia(const char *seq) {
  if (fd_sequencias >= 0) terminal_escreve_sem_esperar(fd_sequencias, seq, (int)strlen(seq));
}

void suspende() {
  parar = 0;
  if (grupo_orfao()) return;  // nobody could resume it: go on as if nothing came
  int na_frente = fd_teclas >= 0 && em_primeiro_plano(fd_teclas);
  if (na_frente) envia_sequencia(seq_parar);
  if (na_frente && modo_posto >= 0 && tcsetattr(fd_teclas, TCSANOW, &original) == 0)
    modo_posto = -1;
  para(SIGTSTP, 0);
}

// Deals with the flags. Returns 1 when the screen was put again from its
// record (at a new size): what is being edited must then be drawn anew.
int trata_sinais(int pode_redesenhar) {
  int refeita = 0;
  for (;;) {
    if (sinal_fatal) morrer(sinal_fatal, 0);
    if (parar) {
      suspende();
      continue;
    }
    if (continuou) {
      continuou = 0;
      modo_posto = -2;  // unknown: whoever had the terminal may have changed it
      // The shell gives the terminal back, or not (bg), before it continues
      // the job: the one time the foreground is looked at again.
      primeiro_plano = teclado_na_frente();
      if (fd_teclas >= 0 && primeiro_plano) {
        // Not inside a write cut by the stop: its rest goes first.
        if (escrevendo)
          voltar_pendente = 1;
        else
          envia_sequencia(seq_voltar);
        aplica();
        redesenhar_tudo = 1;
      }
      continue;
    }
    if (redimensionou) {
      redimensionou = 0;
      redesenhar_tamanho = 1;
      continue;
    }
    break;
  }
  if (pode_redesenhar && (redesenhar_tudo || redesenhar_tamanho)) {
    int retomado = redesenhar_tudo;
    redesenhar_tudo = redesenhar_tamanho = 0;
    if (redesenhar) refeita = redesenhar(retomado);
  }
  return refeita;
}

long agora_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

// Writes p[0, n) to `fd` until the monotonic clock passes `limite` (ms), and
// never past it: each write is made without blocking, once `fd` has room, in
// pieces no larger than a pipe takes whole then, each ending on a line end
// when it holds one, so that a cut falls between lines. The flags of signals
// that come meanwhile are left as they are. Returns the number of bytes
// written.
int escreve_ate(int fd, const char *p, int n, long limite) {
  int feitos = 0;
  int flags = fcntl(fd, F_GETFL);
  int sem_bloquear = flags >= 0 && !(flags & O_NONBLOCK);
  while (feitos < n) {
    long ms = limite - agora_ms();
    struct pollfd q = {fd, POLLOUT, 0};
    int r = poll(&q, 1, ms > 0 ? (int)ms : 0);
    if (r < 0 && errno == EINTR) continue;
    if (r != 1) break;
    int resta = n - feitos;
    if (resta > 4096) resta = 4096;
    if (feitos + resta < n) {
      int k = resta;
      while (k > 0 && p[feitos + k - 1] != '\n') k--;
      if (k > 0) resta = k;
    }
    // Non-blocking for this write only: the descriptor is shared with others.
    if (sem_bloquear) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    ssize_t w = write(fd, p + feitos, (size_t)resta);
    int erro = errno;
    if (sem_bloquear) fcntl(fd, F_SETFL, flags);
    if (w > 0) {
      feitos += (int)w;
      continue;
    }
    if (w < 0 && (erro == EINTR || erro == EAGAIN || erro == EWOULDBLOCK)) continue;
    break;
  }
  return feitos;
}

// Waits for `eventos` on `fd`; see terminal_espera_leitura.
int espera(int fd, short eventos, int espera_ms, int pode_redesenhar) {
  long limite = espera_ms >= 0 ? agora_ms() + espera_ms : 0;
  int parou_no_fundo = 0;
  for (;;) {
    if (trata_sinais(pode_redesenhar)) return ESPERA_EVENTO;
    // An orphaned group cannot be stopped (the kernel throws the stop away):
    // it reads, and the read fails instead.
    if ((eventos & POLLIN) && fd == fd_teclas && fd >= 0 && !primeiro_plano && !grupo_orfao()) {
      // Reading from the background stops, as the terminal would stop a read;
      // a signal that came meanwhile (a `kill` of the background job) first.
      // A shell's `kill` of a stopped job may continue it just before it
      // sends the signal: back from such a stop, the signal gets a moment to
      // come before the job stops again.
      if (parou_no_fundo && aviso[0] >= 0 && !sinal_fatal) {
        esvazia_aviso();
        struct pollfd a = {aviso[0], POLLIN, 0};
        poll(&a, 1, 50);
      }
      if (sinal_fatal) continue;
      para(SIGTTIN, 1);
      parou_no_fundo = 1;
      continue;
    }
    if ((eventos & POLLIN) && fd == fd_teclas) aplica();
    struct timespec resta, *prazo = nullptr;
    if (espera_ms >= 0) {
      long ms = limite - agora_ms();
      if (ms < 0) ms = 0;
      resta.tv_sec = ms / 1000;
      resta.tv_nsec = (ms % 1000) * 1000000L;
      prazo = &resta;
    }
    struct pollfd p[2] = {{fd, eventos, 0}, {aviso[0], POLLIN, 0}};
    int r = ppoll(p, aviso[0] >= 0 ? 2 : 1, prazo, nullptr);
    if (r < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return ESPERA_PRONTO;  // the call that follows will tell what is wrong
    }
    if (r == 0) return ESPERA_TEMPO;
    if (aviso[0] >= 0 && p[1].revents) {
      esvazia_aviso();
      continue;  // the flags first
    }
    return ESPERA_PRONTO;
  }
}

// Signals that came while the output was written, with p[*feitos, n) still
// to write. A fatal one: where the output can be cut between lines (not a
// terminal) its rest goes out first, within a moment, so that the output
// ends on a whole line of what was started; a terminal's drawing cut short is
// left, as the way out sends what the terminal needs next. A stop: the rest
// goes out first if it can soon, so that the stop's own bytes do not land
// inside it. Then the signals are dealt with (a fatal one ends the program).
void trata_na_escrita(int fd, const char *p, int n, int *feitos) {
  if (*feitos < n && (sinal_fatal || parar)) {
    int terminal = isatty(fd);
    if (sinal_fatal && !terminal)
      *feitos += escreve_ate(fd, p + *feitos, n - *feitos, agora_ms() + ESPERA_CORTE_MS);
    else if (parar && !sinal_fatal)
      *feitos += escreve_ate(fd, p + *feitos, n - *feitos, agora_ms() + ESPERA_PARADA_MS);
    if (sinal_fatal && fd == 1 && *feitos < n) saida_cortada = 1;
  }
  trata_sinais(0);
}

// The one loop that writes all of p[0, n) to `fd`: for the program's output
// (`saida` 1, see terminal_escreve) or waiting only (0, terminal_escreve_tudo).
int escreve(int fd, const char *p, int n, int saida) {
  int feitos = 0;
  if (saida) escrevendo++;
  while (feitos < n) {
    // A signal ends a write that waits (on a pipe's or a terminal's reader):
    // none is blocked, and none restarts the call.
    ssize_t w = write(fd, p + feitos, (size_t)(n - feitos));
    int erro = errno;
    if (w > 0) {
      feitos += (int)w;
      if (saida) trata_na_escrita(fd, p, n, &feitos);
      continue;
    }
    if (w == 0) {
      feitos = -EIO;  // a write that takes nothing would be retried for ever
      break;
    }
    if (erro == EPIPE && saida)
      trata_sinais(0);  // SIGPIPE, when not ignored, ends the program here
    if (erro != EINTR && erro != EAGAIN && erro != EWOULDBLOCK) {
      feitos = -erro;
      break;
    }
    if (erro != EINTR) {
      // A full output that does not block: wait for room, or for a signal
      // (the output's writes), whose flags are dealt with below.
      struct pollfd q[2] = {{fd, POLLOUT, 0}, {aviso[0], POLLIN, 0}};
      poll(q, saida && aviso[0] >= 0 ? 2 : 1, -1);
      if (saida && aviso[0] >= 0 && q[1].revents) esvazia_aviso();
    }
    if (saida) trata_na_escrita(fd, p, n, &feitos);
  }
  if (saida && --escrevendo == 0 && voltar_pendente) {
    voltar_pendente = 0;
    envia_sequencia(seq_voltar);
  }
  return feitos;
}

// On a terminal without job control for this program, what its line discipline
// would do with the signal characters that came in destino[0, n) outside the
// editor (which reads them as keys): each is taken out and its signal sent to
// this process, which ends the program unless the signal is ignored (the
// character is then dropped, as the terminal drops it). Returns the bytes left.
int sinais_do_terminal(unsigned char *destino, int n) {
  if (!sem_controle || modo_pedido == MODO_EDICAO || !(original.c_lflag & ISIG)) return n;
  const int chars[] = {VINTR, VQUIT}, sinais[] = {SIGINT, SIGQUIT};
  int m = 0;
  for (int k = 0; k < n; k++) {
    int sinal = 0;
    for (int j = 0; j < 2; j++)
      if (original.c_cc[chars[j]] != _POSIX_VDISABLE && destino[k] == original.c_cc[chars[j]])
        sinal = sinais[j];
    if (!sinal) {
      destino[m++] = destino[k];
      continue;
    }
    raise(sinal);
    trata_sinais(0);
  }
  return m;
}

// A read of the terminal that fails with EIO, or ends with nothing on a terminal
// that no longer answers, means the terminal was hung up (closed). The kernel
// sends SIGHUP for it too, but maybe only to the session leader, or after this
// read: the end is the same either way.
int desligado(int fd, int erro) {
  struct termios t;
  if (fd != fd_teclas || fd < 0) return 0;
  if (erro == EIO || tcgetattr(fd, &t) != 0) {
    if (sigismember(&tratados, SIGHUP)) morrer(SIGHUP, 0);  // not ignored at start
    return 1;
  }
  return 0;
}

// Opens a terminal on a descriptor above 2: standard input, output or error
// closed at start must stay closed, so their use fails as it should.
int abre_acima_de_2(const char *caminho, int modo) {
  int fd = open(caminho, modo | O_CLOEXEC | O_NOCTTY);
  if (fd < 0 || fd > 2) return fd;
  int alto = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  close(fd);
  return alto;
}

}  // namespace

int terminal_inicia() {
  // A new session forgets the terminals of one before it.
  if (fd_teclas > 2) close(fd_teclas);
  if (fd_eco > 2) close(fd_eco);
  teclado = TECLADO_NENHUM;
  fd_teclas = fd_eco = -1;
  modo_posto = -1;
  linha_com_cr = 0;
  redesenhar_tudo = redesenhar_tamanho = 0;
  escrevendo = voltar_pendente = saida_cortada = 0;
  saida_tty = isatty(1);
  if (isatty(0) && tcgetattr(0, &original) == 0) {
    teclado = TECLADO_ENTRADA;
    fd_teclas = 0;
    if (!saida_tty) {
      fd_eco = abre_acima_de_2("/dev/tty", O_WRONLY);
    }
  } else if (saida_tty) {
    int fd = abre_acima_de_2("/dev/tty", O_RDWR);
    if (fd >= 0 && tcgetattr(fd, &original) == 0) {
      teclado = TECLADO_SO_TECLAS;
      fd_teclas = fd;
    } else if (fd >= 0) {
      close(fd);
    }
  }
  sem_controle = fd_teclas >= 0 && tcgetpgrp(fd_teclas) < 0 && errno == ENOTTY;
  // Started in the background: nothing is drawn and no setting changed until
  // the program is in the foreground. It stops as a read of the terminal would
  // stop it (unless nobody could resume it), and goes on once in front.
  while (fd_teclas >= 0 && !em_primeiro_plano(fd_teclas) && !grupo_orfao()) para(SIGTTIN, 1);
  struct termios saida;
  int fd_saida = saida_tty ? 1 : fd_eco;
  if (fd_saida >= 0 && tcgetattr(fd_saida, &saida) == 0)
    linha_com_cr = !((saida.c_oflag & OPOST) && (saida.c_oflag & ONLCR));

  if (aviso[0] < 0) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
      // Above 2, like the terminals: a standard stream closed at start stays closed.
      for (int k = 0; k < 2; k++) {
        aviso[k] = fds[k] > 2 ? fds[k] : fcntl(fds[k], F_DUPFD_CLOEXEC, 3);
        if (fds[k] <= 2) close(fds[k]);
      }
    }
  }
  sigemptyset(&tratados);
  for (int sinal : fatais)
    if (instala_se_nao_ignorado(sinal, ao_fatal)) sigaddset(&tratados, sinal);
  if (instala_se_nao_ignorado(SIGTSTP, ao_parar)) sigaddset(&tratados, SIGTSTP);
  instala(SIGCONT, ao_continuar);
  sigaddset(&tratados, SIGCONT);
  instala(SIGWINCH, ao_redimensionar);
  sigaddset(&tratados, SIGWINCH);
  // Everything this program handles gets through, whatever the mask found
  // at start: the flags are looked at before every wait and the pipe ends it.
  sigprocmask(SIG_UNBLOCK, &tratados, nullptr);
  primeiro_plano = teclado_na_frente();

  if (fd_teclas >= 0) {
    monta_modos();
    modo_pedido = teclado == TECLADO_ENTRADA ? MODO_SAIDA : MODO_TECLA;
    aplica();
  }
  return teclado;
}

int terminal_teclado() { return teclado; }
int terminal_fd_teclas() { return fd_teclas; }
int terminal_saida_tty() { return saida_tty; }
int terminal_fd_eco() { return fd_eco; }
int terminal_linha_com_cr() { return linha_com_cr; }

Controles terminal_controles() {
  Controles c;
  const struct termios &t = original;
  auto v = [&](int k) { return t.c_cc[k] == _POSIX_VDISABLE ? -1 : (int)t.c_cc[k]; };
  int estendido = (t.c_lflag & IEXTEN) != 0;
  int sinais = (t.c_lflag & ISIG) != 0;
  c.apaga = v(VERASE);
  c.mata = v(VKILL);
  c.apaga_palavra = estendido ? v(VWERASE) : -1;
  c.fim = v(VEOF);
  c.literal = estendido ? v(VLNEXT) : -1;
  c.interrompe = sinais ? v(VINTR) : -1;
  c.sai = sinais ? v(VQUIT) : -1;
  c.suspende = sinais ? v(VSUSP) : -1;
  return c;
}

void terminal_tamanho(int fd, int *linhas, int *colunas) {
  struct winsize ws;
  *linhas = 25;
  *colunas = 80;
  if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    *linhas = ws.ws_row;
    *colunas = ws.ws_col;
  }
}

void terminal_modo(int modo) {
  modo_pedido = modo;
  aplica();
}

int terminal_em_primeiro_plano() { return teclado_na_frente(); }

void terminal_restaura() {
  if (fd_teclas < 0 || modo_posto == -1 || !em_primeiro_plano(fd_teclas)) return;
  if (tcsetattr(fd_teclas, TCSANOW, &original) == 0) modo_posto = -1;
}

void terminal_ganchos(int (*ao_redesenhar)(int), void (*ao_morrer)(int, int)) {
  redesenhar = ao_redesenhar;
  morrer = ao_morrer;
}

void terminal_sequencias(const char *ao_parar_, const char *ao_voltar_, int fd) {
  seq_parar = ao_parar_;
  seq_voltar = ao_voltar_;
  fd_sequencias = fd;
}

int terminal_espera_leitura(int fd, int espera_ms) { return espera(fd, POLLIN, espera_ms, 1); }

int terminal_le(int fd, unsigned char *destino, int n) {
  for (;;) {
    ssize_t lidos = read(fd, destino, (size_t)n);
    if (lidos > 0 && fd == fd_teclas) {
      int resta = sinais_do_terminal(destino, (int)lidos);
      if (resta > 0) return resta;
      espera(fd, POLLIN, -1, 0);  // only signal characters, of ignored signals
      continue;
    }
    if (lidos > 0) return (int)lidos;
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      espera(fd, POLLIN, -1, 0);
      continue;
    }
    int erro = lidos < 0 ? errno : 0;
    if (desligado(fd, erro)) return 0;
    return erro ? -erro : 0;
  }
}

int terminal_escreve(int fd, const char *p, int n) { return escreve(fd, p, n, 1); }

int terminal_escreve_tudo(int fd, const char *p, int n) { return escreve(fd, p, n, 0); }

// The bounded write of the way out with no time to wait at all.
int terminal_escreve_sem_esperar(int fd, const char *p, int n) {
  return escreve_ate(fd, p, n, agora_ms());
}

int terminal_escreve_na_saida(int fd, const char *p, int n) {
  return escreve_ate(fd, p, n, agora_ms() + ESPERA_SAIDA_MS);
}

int terminal_escreve_no_lugar_do_retido(int fd, const char *p, int n) {
  if (isatty(fd)) tcflush(fd, TCOFLUSH);
  return terminal_escreve_na_saida(fd, p, n);
}

int terminal_saida_cortada() { return saida_cortada; }

void terminal_toma_sinais() { trata_sinais(0); }

void terminal_envia_sinal(int qual) {
  int sinal = qual == SINAL_INTERROMPE ? SIGINT : qual == SINAL_SAI ? SIGQUIT : SIGTSTP;
  if (!(sinal == SIGTSTP && ignorado(SIGTSTP))) kill(0, sinal);
}

void terminal_sai(int sinal, int status) {
  if (sinal) age_por_padrao(sinal, 0, nullptr);
  _exit(status ? status : 128 + sinal);
}
