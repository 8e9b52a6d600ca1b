// A program run in a pseudo-terminal (80x25 unless told) whose output is fed to libvterm,
// so tests can compare the screen rows and the cursor, and read the terminal's
// settings on the master side. Waits are on contents or modes, with deadlines.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/pty/tela_virtual.h"

class TerminalTeste {
 public:
  explicit TerminalTeste(int linhas = 25, int colunas = 80);
  ~TerminalTeste();
  TerminalTeste(const TerminalTeste &) = delete;
  TerminalTeste &operator=(const TerminalTeste &) = delete;

  // Starts `argv` (argv[0] a path) on the slave side; standard input, output and
  // error are the terminal unless `entrada`/`saida` name files to use instead
  // (opened in the child: `entrada` for reading, `saida` created for writing).
  bool inicia(const std::vector<std::string> &argv, const std::string &entrada = "",
              const std::string &saida = "");

  // A function the child calls once its standard streams are set, just before
  // the exec: to change what the program inherits, or to stand between the
  // terminal's session and the program (it may fork; the exec follows where it
  // returns). Set before `inicia`; null for none.
  void antes_do_exec(void (*preparo)()) { preparo_ = preparo; }

  // Resizes the terminal, as a window resized: the program gets SIGWINCH.
  bool redimensiona(int linhas, int colunas);
  int linhas() const { return tela_.linhas(); }
  int colunas() const { return tela_.colunas(); }

  // Sends bytes to the program as typed keys.
  void envia(const std::string &bytes);

  // Reads what the program wrote and feeds it to the screen, for up to `ms`.
  void bombeia(int ms);

  // Waits until `pronto()` holds, pumping output; false at the deadline.
  bool espera(const std::function<bool()> &pronto, int ms = 5000);
  bool espera_texto(const std::string &texto, int ms = 5000);             // anywhere on screen
  bool espera_linha(int linha, const std::string &texto, int ms = 5000);  // row 1..25, exact

  // Row 1..linhas() as UTF-8 with trailing blanks removed; all rows.
  std::string linha(int linha) const;
  std::vector<std::string> tela() const;
  std::string tela_texto() const;  // the rows joined by '\n', for messages

  // Cursor, 1-based.
  int cursor_coluna() const;
  int cursor_linha() const;

  // The slave's settings, read on the master (tests/pty/esperas.h tells the
  // program's input waits apart by them).
  bool modo(struct termios *t) const;

  // Waits for the program to end; returns true and fills `status` (waitpid).
  bool espera_fim(int *status, int ms = 5000);

  // Closes the master side as a terminal window closing does (the descriptor
  // number stays valid, on /dev/null, until the end). Nothing the program
  // writes after it can be seen.
  bool fecha_terminal();

  // At the end of every test, when the program ended by itself on a terminal
  // that stayed open: a bracketed paste it turned on (ESC [ ? 2004 h) was
  // turned off again (ESC [ ? 2004 l) after the last time. The destructor
  // checks it; a test may check it earlier.
  testing::AssertionResult colagem_desligada() const;
  pid_t pid() const { return pid_; }
  int mestre() const { return mestre_; }

  // Everything the program wrote so far.
  const std::string &bruto() const { return bruto_; }

 private:
  int mestre_ = -1;
  pid_t pid_ = -1;
  bool terminou_ = false;
  bool fechado_ = false;
  void (*preparo_)() = nullptr;
  int status_ = 0;
  TelaVirtual tela_;
  std::string bruto_;
};

// Path of a built program, from the directory given to the tests at build time.
std::string programa(const std::string &nome);

// Rows 1..`total` expected: `linhas` from row 1 down, blank rows after them.
std::vector<std::string> tela_esperada(const std::vector<std::string> &linhas, int total = 25);
