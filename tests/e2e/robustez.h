// Helpers shared by the tests of real terminal use (signals, suspension, keys,
// hostile input, idle waits): the four programs as a table, the screens each
// one shows at its prompt, at a key wait and after a sentence, the terminal
// settings a fresh pseudo-terminal starts with, and a few facts read from /proc.
#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/telas.h"
#include "tests/pty/terminal_teste.h"

namespace robustez {

constexpr int kPrazo = 10000;  // ms; generous, the tests run side by side

using telas::brancos;
using telas::kInvalidaB;
using telas::kLonga;
using telas::kPromptA;
using telas::kPromptB;
using telas::legenda_a;
using telas::legenda_b;
using telas::sem_brancos_finais;
using telas::Tela;

struct Programa {
  std::string nome;
  bool desenho_a;  // character rules (verum4, verum4l, verum1) or neighbour rules (verumb)
  bool legenda;    // design A's legend box above the prompt (line builds)
};

// For test names and messages: the program's name.
inline void PrintTo(const Programa &p, std::ostream *os) { *os << p.nome; }

inline const std::vector<Programa> &programas() {
  static const std::vector<Programa> todos = {
      {"verum4", true, false},
      {"verum4l", true, true},
      {"verum1", true, true},
      {"verumb", false, false},
  };
  return todos;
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
inline int coluna_entrada(const Programa &p) {
  return p.desenho_a ? (int)kPromptA.size() + 1 : 1;
}

// The typed row as the screen shows it, `eco` being what the echo put there.
inline std::string linha_digitada(const Programa &p, const std::string &eco) {
  return sem_brancos_finais(p.desenho_a ? kPromptA + eco : eco);
}

// The prompt screen, waiting for a sentence.
inline Tela tela_prompt(const Programa &p) {
  Tela t = acima_da_entrada(p);
  if (p.desenho_a) t.push_back(linha_digitada(p, ""));
  return tela_esperada(t);
}

// The screen after a sentence: what is above it, the typed row, then `abaixo`.
inline Tela tela_apos(const Programa &p, const std::string &eco, const Tela &abaixo) {
  Tela t = acima_da_entrada(p);
  t.push_back(linha_digitada(p, eco));
  t.insert(t.end(), abaixo.begin(), abaixo.end());
  return tela_esperada(t);
}

// Design A's message for an error code, trailing blanks removed as a row shows it.
inline std::string mensagem_a(int codigo) {
  switch (codigo) {
    case 0:
      return "Invalida, erro: 0-sentenca comencando com )|<&";
    case 2:
      return "Invalida, erro: 2-ultimo caracter (|->&";
    case 6:
      return "Invalida, erro: 6-caracter depois de fator nao é )&|'<->";
    case 8:
      return "Invalida, erro: 8-caracter depois & nao é fator ou (";
  }
  ADD_FAILURE() << "no message known for code " << codigo;
  return "";
}

inline std::string duas_colunas(long n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// Rows under the typed row for an accepted sentence whose distinct factors are
// `fatores` (design A: at most two, so the whole table fits under the legend;
// design B: the two counts, while the key before the table is awaited).
inline Tela abaixo_aceita(const Programa &p, const std::string &fatores) {
  int n = (int)fatores.size();
  long possib = 1L << n;
  if (!p.desenho_a)
    return {"Sentenca Valida", "", "A Quantidade de fatores distintos é: " + duas_colunas(n), "",
            "O numero de possibilidades é " + duas_colunas(possib)};
  std::string contagem =
      p.legenda ? " Numero de possibilidades sao " + duas_colunas(possib)
                : " Numero de possibilidades " + std::to_string(possib) + ".000000";
  Tela t = {"", " Sentenca valida", "", " Fatores", "-------", "", fatores, "", contagem, "",
            "Tabela da Verdade", fatores};
  for (long r = 0; r < possib; r++) {
    std::string linha;
    for (int k = n - 1; k >= 0; k--) linha += ((r >> k) & 1) ? 'F' : 'V';
    t.push_back(linha);
  }
  return t;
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
inline Tela tabela_b_de_a() { return {"TABELA VERDADE", "", " A", "", " V", " F"}; }

inline std::string descreve_tela(const Tela &t) {
  std::string s;
  for (const std::string &l : t) s += l + "\n";
  return s;
}

// ICANON and ECHO both on (line read) or both off (key wait).
inline bool modo_linha(const TerminalTeste &t) { return t.canonico_com_eco(); }
inline bool modo_tecla(const TerminalTeste &t) {
  struct termios m;
  return t.modo(&m) && (m.c_lflag & (ICANON | ECHO)) == 0;
}

enum Modo { QUALQUER, LINHA, TECLA };

// Waits until the screen is `esperada` (row `ignora`, when not 0, is not
// compared), the cursor at (coluna, linha) when `coluna` is not 0, and the
// terminal in `modo`. On a miss, tells what differs.
inline testing::AssertionResult espera_tela(TerminalTeste &t, const Tela &esperada, Modo modo,
                                            int coluna = 0, int linha = 0, int ignora = 0) {
  auto confere_tela = [&] {
    Tela agora = t.tela();
    for (int n = 1; n <= 25; n++)
      if (n != ignora && agora[n - 1] != esperada[n - 1]) return false;
    return true;
  };
  auto confere_modo = [&] {
    return modo == QUALQUER || (modo == LINHA ? modo_linha(t) : modo_tecla(t));
  };
  auto pronto = [&] {
    return confere_tela() && confere_modo() &&
           (coluna == 0 || (t.cursor_coluna() == coluna && t.cursor_linha() == linha));
  };
  if (t.espera(pronto, kPrazo)) return testing::AssertionSuccess();
  testing::AssertionResult r = testing::AssertionFailure();
  for (int n = 1; n <= 25; n++)
    if (n != ignora && t.linha(n) != esperada[n - 1])
      r << "row " << n << ": expected \"" << esperada[n - 1] << "\", got \"" << t.linha(n)
        << "\"\n";
  if (coluna != 0)
    r << "cursor: expected (" << coluna << ", " << linha << "), got (" << t.cursor_coluna()
      << ", " << t.cursor_linha() << ")\n";
  if (!confere_modo()) r << "terminal not in " << (modo == LINHA ? "line" : "key") << " mode\n";
  r << "screen:\n" << t.tela_texto();
  return r;
}

// The prompt screen, cursor where typing starts, line read under way.
inline testing::AssertionResult espera_prompt(TerminalTeste &t, const Programa &p) {
  return espera_tela(t, tela_prompt(p), LINHA, coluna_entrada(p), linha_entrada(p))
         << "(waiting for the prompt)";
}

// From the prompt to the key wait after a rejected sentence.
inline testing::AssertionResult vai_a_espera_tecla(TerminalTeste &t, const Programa &p) {
  testing::AssertionResult r = espera_prompt(t, p);
  if (!r) return r;
  t.envia(rejeitada(p) + "\n");
  return espera_tela(t, tela_apos(p, rejeitada(p), abaixo_da_rejeitada(p)), TECLA)
         << "(waiting for the key wait after \"" << rejeitada(p) << "\")";
}

// At a prompt: types the probe sentence and checks it was judged alone.
inline testing::AssertionResult confere_sonda(TerminalTeste &t, const Programa &p) {
  t.envia(sonda(p) + "\n");
  return espera_tela(t, tela_apos(p, sonda(p), abaixo_da_sonda(p)), QUALQUER)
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

// The settings a fresh pseudo-terminal starts with (the harness's own).
inline struct termios modo_de_pty_novo() {
  struct termios m = {};
  int mestre, escravo;
  struct winsize ws = {25, 80, 0, 0};
  if (openpty(&mestre, &escravo, nullptr, nullptr, &ws) == 0) {
    tcgetattr(escravo, &m);
    close(escravo);
    close(mestre);
  } else {
    ADD_FAILURE() << "openpty: " << errno;
  }
  return m;
}

inline testing::AssertionResult mesmo_modo(const struct termios &esperado,
                                           const struct termios &visto) {
  bool igual = esperado.c_iflag == visto.c_iflag && esperado.c_oflag == visto.c_oflag &&
               esperado.c_cflag == visto.c_cflag && esperado.c_lflag == visto.c_lflag;
  for (int k = 0; k < NCCS; k++) igual = igual && esperado.c_cc[k] == visto.c_cc[k];
  if (igual) return testing::AssertionSuccess();
  char buf[256];
  snprintf(buf, sizeof buf,
           "expected iflag %o oflag %o cflag %o lflag %o, got iflag %o oflag %o cflag %o lflag %o"
           " (VMIN %d/%d VTIME %d/%d)",
           esperado.c_iflag, esperado.c_oflag, esperado.c_cflag, esperado.c_lflag, visto.c_iflag,
           visto.c_oflag, visto.c_cflag, visto.c_lflag, esperado.c_cc[VMIN], visto.c_cc[VMIN],
           esperado.c_cc[VTIME], visto.c_cc[VTIME]);
  return testing::AssertionFailure() << buf;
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

inline std::string descreve_status(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace robustez
