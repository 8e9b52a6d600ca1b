// Helpers shared by the end-to-end tests: the programs as a table, the screens
// each one shows at its prompt, at a key wait and after a sentence, the steps
// that bring a program to its input waits, and a few facts read from /proc.
//
// The console is the same code under every program, so a behaviour of the
// console runs once per design: verum4l for the character rules and verumb for
// the neighbour rules (`desenhos()`). verum4 comes in where its word reader is
// what is tested, verum1 (verum4l under another name) in one smoke test.
#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/esperas.h"
#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace robustez {

using esperas::apos;
using esperas::Cursor;
using esperas::espera_modo;
using esperas::espera_sem_ler;
using esperas::espera_tela;
using esperas::espera_tela_com_cursor;
using esperas::Fim;
using esperas::kPrazo;
using esperas::Modo;
using telas::brancos;
using telas::colunas;
using telas::junta;
using telas::kInvalidaB;
using telas::kLonga;
using telas::kPromptA;
using telas::kPromptB;
using telas::legenda_a;
using telas::legenda_b;
using telas::mensagem_a;
using telas::sem_brancos_finais;
using telas::Tela;

struct Programa {
  std::string nome;
  bool desenho_a;  // character rules (verum4, verum4l, verum1) or neighbour rules (verumb)
  bool legenda;    // design A's line builds: whole lines, legend box above the prompt
};

// For test names and messages: the program's name.
inline void PrintTo(const Programa &p, std::ostream *os) { *os << p.nome; }

inline const Programa kVerum4{"verum4", true, false};
inline const Programa kVerum4l{"verum4l", true, true};
inline const Programa kVerum1{"verum1", true, true};
inline const Programa kVerumb{"verumb", false, false};

// One program per design, for what the console does alike under both.
inline const std::vector<Programa> &desenhos() {
  static const std::vector<Programa> dois = {kVerum4l, kVerumb};
  return dois;
}

// Run in the child before exec: a program killed by a signal leaves no core file.
inline void sem_core() {
  struct rlimit r = {0, 0};
  setrlimit(RLIMIT_CORE, &r);
}

// Test-name generator for a parameter that is a Programa.
inline std::string nome_do_programa(const testing::TestParamInfo<Programa> &i) {
  return i.param.nome;
}

// Rows above the one where the sentence is typed (design A: the prompt is on
// that row; design B: on the row above it).
inline Tela acima_da_entrada(const Programa &p) {
  if (!p.desenho_a) return legenda_b();
  return p.legenda ? legenda_a() : Tela{};
}

// Row (1-based) where the sentence is typed and shown.
inline int linha_entrada(const Programa &p) { return (int)acima_da_entrada(p).size() + 1; }

// Column (1-based) where typing starts.
inline int coluna_entrada(const Programa &p) { return p.desenho_a ? (int)kPromptA.size() + 1 : 1; }

// A line of text as the rows of 80 columns it fills.
inline Tela quebra(const std::string &s) {
  Tela t(1);
  int coluna = 0;
  for (unsigned char c : s) {
    bool continua = (c & 0xC0) == 0x80;
    if (!continua && coluna == 80) {
      t.emplace_back();
      coluna = 0;
    }
    t.back().push_back((char)c);
    if (!continua) coluna++;
  }
  return t;
}

// The typed rows as the screen shows them, `eco` being what the echo put there.
inline Tela digitada(const Programa &p, const std::string &eco) {
  return quebra(p.desenho_a ? kPromptA + eco : eco);
}

// The prompt screen, waiting for a sentence (design B: the cursor on the empty row 11).
inline Tela tela_prompt(const Programa &p) {
  Tela t = acima_da_entrada(p);
  if (p.desenho_a) t.push_back(kPromptA);
  return t;
}

// The screen after a sentence: what is above it, the typed rows, then `abaixo`.
inline Tela tela_apos(const Programa &p, const std::string &eco, const Tela &abaixo) {
  return junta(junta(acima_da_entrada(p), digitada(p, eco)), abaixo);
}

// Rows under the typed row for an accepted sentence whose distinct factors are
// `fatores` (design A: the whole answer down to the last row of the table;
// design B: the two counts, while the key before the table is awaited).
inline Tela abaixo_aceita(const Programa &p, const std::string &fatores) {
  if (!p.desenho_a) return telas::contagens_b((int)fatores.size());
  return junta({""}, telas::aceite_a(p.legenda, fatores));
}

// Waits for the screen of `eco` typed and accepted with `fatores`, at a key wait.
inline testing::AssertionResult espera_aceita(TerminalTeste &t, const Programa &p,
                                              const std::string &eco, const std::string &fatores) {
  return espera_tela_com_cursor(t, tela_apos(p, eco, abaixo_aceita(p, fatores)), Modo::tecla);
}

// Rows under the typed row for a rejected sentence: design A's message for
// `codigo`, design B's one verdict.
inline Tela abaixo_rejeitada(const Programa &p, int codigo) {
  return {p.desenho_a ? mensagem_a(codigo) : kInvalidaB};
}

// A sentence every program rejects, to reach a key wait, and its rows.
inline std::string rejeitada(const Programa &p) { return p.desenho_a ? "A&" : "A"; }
inline Tela abaixo_da_rejeitada(const Programa &p) { return abaixo_rejeitada(p, 2); }

// A sentence whose verdict tells it was read alone: any byte left before it
// changes the verdict. Design A: "&A" fails with code 0 only when "&" is first
// (with anything before it the sentence is accepted or fails otherwise).
// Design B: "a" is valid only alone (a leftover byte is no letter, or a second one).
inline std::string sonda(const Programa &p) { return p.desenho_a ? "&A" : "a"; }
inline Tela abaixo_da_sonda(const Programa &p) {
  return p.desenho_a ? abaixo_rejeitada(p, 0) : abaixo_aceita(p, "a");
}

// verumb's truth table for the one factor a, drawn after the key that follows
// the counts.
inline Tela tabela_b_de_a() { return telas::pagina_b("A", 0, 2); }

inline std::string descreve_tela(const Tela &t) {
  std::string s;
  for (const std::string &l : tela_esperada(t)) s += sem_brancos_finais(l) + "\n";
  return s;
}

// The prompt screen, cursor where typing starts, line read under way.
inline testing::AssertionResult espera_prompt(TerminalTeste &t, const Programa &p) {
  return espera_tela(t, tela_prompt(p), Modo::linha, {coluna_entrada(p), linha_entrada(p)})
         << "(waiting for the prompt)";
}

// Starts `p` on a fresh terminal and waits for its prompt.
inline testing::AssertionResult comeca(TerminalTeste &t, const Programa &p) {
  if (!t.inicia({programa(p.nome)})) return testing::AssertionFailure() << "forkpty failed";
  return espera_prompt(t, p);
}

// From the prompt to the key wait after a rejected sentence.
inline testing::AssertionResult vai_a_espera_tecla(TerminalTeste &t, const Programa &p) {
  testing::AssertionResult r = espera_prompt(t, p);
  if (!r) return r;
  t.envia(rejeitada(p) + "\n");
  return espera_tela_com_cursor(t, tela_apos(p, rejeitada(p), abaixo_da_rejeitada(p)), Modo::tecla)
         << "(waiting for the key wait after \"" << rejeitada(p) << "\")";
}

// At a prompt: types the probe sentence and checks it was judged alone.
inline testing::AssertionResult confere_sonda(TerminalTeste &t, const Programa &p) {
  t.envia(sonda(p) + "\n");
  return espera_tela_com_cursor(t, tela_apos(p, sonda(p), abaixo_da_sonda(p)), Modo::tecla)
         << "(the probe \"" << sonda(p) << "\" judged alone)";
}

// Writes `bytes` in two writes `corte` bytes apart, a few milliseconds between
// them, as a slow terminal line may deliver one key; `corte` 0 is one write.
inline void envia_partido(TerminalTeste &t, const std::string &bytes, size_t corte) {
  if (corte == 0 || corte >= bytes.size()) {
    t.envia(bytes);
    return;
  }
  t.envia(bytes.substr(0, corte));
  struct timespec pausa = {0, 10 * 1000 * 1000};
  nanosleep(&pausa, nullptr);
  t.envia(bytes.substr(corte));
}

// What /proc/PID/stat tells: state letter, parent, CPU time in clock ticks.
struct Processo {
  char estado = '?';
  pid_t pai = 0;
  long tiques = 0;  // utime + stime
};

// A /proc file of process `pid`, or "" when the process is gone. Read with
// plain POSIX calls: a process that ends between open and read makes the read
// fail with ESRCH, which the standard streams would turn into an exception.
inline std::string le_do_processo(pid_t pid, const char *arquivo) {
  std::string caminho = "/proc/" + std::to_string(pid) + "/" + arquivo;
  int fd = open(caminho.c_str(), O_RDONLY);
  if (fd < 0) return "";
  std::string tudo;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) tudo.append(buf, (size_t)n);
  close(fd);
  return tudo;
}

inline bool le_processo(pid_t pid, Processo *p) {
  std::string tudo = le_do_processo(pid, "stat");
  size_t fecha = tudo.rfind(')');
  if (fecha == std::string::npos) return false;
  std::istringstream campos(tudo.substr(fecha + 1));
  // Fields from the third on: state, ppid, pgrp, session, tty_nr, tpgid, flags,
  // minflt, cminflt, majflt, cmajflt, utime, stime.
  std::string estado;
  long pai, ignora, utime, stime;
  campos >> estado >> pai;
  for (int k = 0; k < 9; k++) campos >> ignora;
  campos >> utime >> stime;
  if (!campos || estado.empty()) return false;
  p->estado = estado[0];
  p->pai = (pid_t)pai;
  p->tiques = utime + stime;
  return true;
}

inline char estado_de(pid_t pid) {
  Processo p;
  return le_processo(pid, &p) ? p.estado : '?';
}

inline std::string nome_de(pid_t pid) {
  std::string nome = le_do_processo(pid, "comm");
  size_t fim = nome.find('\n');
  return fim == std::string::npos ? nome : nome.substr(0, fim);
}

// A child of `pai` already running `nome`, or 0.
inline pid_t filho_rodando(pid_t pai, const std::string &nome) {
  DIR *d = opendir("/proc");
  if (!d) return 0;
  pid_t achado = 0;
  while (struct dirent *e = readdir(d)) {
    char *fim;
    long pid = std::strtol(e->d_name, &fim, 10);
    if (*fim != 0 || pid <= 0) continue;
    Processo p;
    if (le_processo((pid_t)pid, &p) && p.pai == pai && nome_de((pid_t)pid) == nome.substr(0, 15)) {
      achado = (pid_t)pid;
      break;
    }
  }
  closedir(d);
  return achado;
}

// True when `sinal` is pending for the process (sent but not yet taken).
inline bool pendente(pid_t pid, int sinal) {
  std::istringstream f(le_do_processo(pid, "status"));
  std::string linha;
  unsigned long long mascara = 0;
  while (std::getline(f, linha))
    if (linha.rfind("SigPnd:", 0) == 0 || linha.rfind("ShdPnd:", 0) == 0)
      mascara |= std::strtoull(linha.substr(7).c_str(), nullptr, 16);
  return (mascara >> (sinal - 1)) & 1;
}

// Sends `sinal` to the program and waits until it has taken it and sleeps
// again in a read.
inline testing::AssertionResult sinaliza_e_espera_dormir(TerminalTeste &t, int sinal) {
  if (kill(t.pid(), sinal) != 0) return testing::AssertionFailure() << "kill: " << errno;
  if (!t.espera([&] { return !pendente(t.pid(), sinal) && estado_de(t.pid()) == 'S'; }, kPrazo))
    return testing::AssertionFailure()
           << "signal " << strsignal(sinal) << " not taken, or the program does not wait (state "
           << estado_de(t.pid()) << ")";
  t.bombeia(0);  // whatever it wrote meanwhile
  return testing::AssertionSuccess();
}

// Bytes the process has read so far (rchar of /proc/PID/io), or -1.
inline long lidos_pelo_processo(pid_t pid) {
  std::string io = le_do_processo(pid, "io");
  size_t p = io.find("rchar:");
  return p == std::string::npos ? -1 : std::strtol(io.c_str() + p + 6, nullptr, 10);
}

// Sends `bytes` in one write and waits until the program has read them all, so
// that what is sent next comes in a read of its own.
inline testing::AssertionResult envia_e_espera_leitura(TerminalTeste &t, const std::string &bytes) {
  long antes = lidos_pelo_processo(t.pid());
  if (antes < 0) return testing::AssertionFailure() << "no /proc/" << t.pid() << "/io";
  t.envia(bytes);
  if (!t.espera([&] { return lidos_pelo_processo(t.pid()) >= antes + (long)bytes.size(); }, kPrazo))
    return testing::AssertionFailure()
           << "the program did not read the " << bytes.size() << " bytes sent";
  return testing::AssertionSuccess();
}

// A pipe whose ends the child can open by name before it runs the program:
// both ends close on exec, so after it the child holds only the end it opened.
struct Cano {
  int le = -1, escreve = -1;
  Cano() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) == 0) {
      le = fds[0];
      escreve = fds[1];
    } else {
      ADD_FAILURE() << "pipe2: " << errno;
    }
  }
  ~Cano() {
    fecha_leitura();
    fecha_escrita();
  }
  std::string nome_leitura() const { return "/proc/self/fd/" + std::to_string(le); }
  std::string nome_escrita() const { return "/proc/self/fd/" + std::to_string(escreve); }
  void fecha_leitura() {
    if (le >= 0) close(le);
    le = -1;
  }
  void fecha_escrita() {
    if (escreve >= 0) close(escreve);
    escreve = -1;
  }
  bool grava(const std::string &bytes) {
    size_t feito = 0;
    while (feito < bytes.size()) {
      ssize_t w = write(escreve, bytes.data() + feito, bytes.size() - feito);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      feito += (size_t)w;
    }
    return true;
  }
};

// A temporary file name, removed when it goes out of scope.
struct Arquivo {
  std::string nome;
  Arquivo() {
    char modelo[] = "/tmp/robustez-XXXXXX";
    int fd = mkstemp(modelo);
    if (fd >= 0) close(fd);
    nome = modelo;
  }
  ~Arquivo() { unlink(nome.c_str()); }
  std::string conteudo() const {
    std::ifstream f(nome, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
};

// `quantas` sentences of ten variables (nine for design B) and the exit word:
// each answer is a table of 1024 (512) rows, so a few fill a pipe many times
// over.
inline std::string tabelas_de(const Programa &p, int quantas) {
  std::string s;
  for (int k = 0; k < quantas; k++)
    s += p.desenho_a ? "A&B&C&D&E&F&G&H&I&J\n" : "a&b&c&d&e&f&g&h&i\n";
  return s + "fim\n";
}

// The transcript `entrada` gives `p` when nothing gets in the way.
inline std::string transcrito_de(const Programa &p, const std::string &entrada) {
  Arquivo in, out;
  { std::ofstream(in.nome, std::ios::binary) << entrada; }
  TerminalTeste t;
  if (!t.inicia({programa(p.nome)}, in.nome, out.nome)) return "(not started)";
  if (!esperas::termina(t, Fim::status(0), nullptr)) return "(did not end well)";
  return out.conteudo();
}

}  // namespace robustez
