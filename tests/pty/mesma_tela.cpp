// Runs a program in the test terminal with the keys of a script and checks
// that it reaches exactly a given screen (rows and cursor): the screen another
// terminal (the web page's widget) showed for the same keys. The web tests
// (web/testes/mesma_tela.test.mjs) write the script; texts are in hex, so any
// byte goes through.
//   mesma_tela SCRIPT
// Script lines, in order:
//   programa NAME            a program of the build (tests/pty/terminal_teste.h)
//   argumento HEX            one argument each (none or more)
//   tamanho ROWS COLUMNS     the terminal's size before the start (80x25 unless told)
//   teclas HEX               bytes typed
//   redimensiona ROWS COLUMNS the terminal resized
//   texto HEX                waits until the screen shows it
//   modo linha|tecla         waits until the program is in that input wait
//   linha HEX                one row of the screen expected, from row 1 down
//   cursor COLUMN ROW        the cursor expected (1-based)
// Exits 0 when the screen is reached, 1 with what differs otherwise, 2 on a
// script it cannot read.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/pty/esperas.h"
#include "tests/pty/terminal_teste.h"

namespace {

std::string de_hex(const std::string &hex) {
  std::string s;
  for (size_t k = 0; k + 1 < hex.size(); k += 2)
    s += (char)std::stoi(hex.substr(k, 2), nullptr, 16);
  return s;
}

int falha(const std::string &o_que, TerminalTeste *t) {
  std::fprintf(stderr, "mesma_tela: %s\n", o_que.c_str());
  if (t)
    std::fprintf(stderr, "the pseudo-terminal's screen (cursor %d,%d):\n%s\n", t->cursor_coluna(),
                 t->cursor_linha(), t->tela_texto().c_str());
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: mesma_tela ROTEIRO\n");
    return 2;
  }
  std::ifstream roteiro(argv[1]);
  if (!roteiro) {
    std::fprintf(stderr, "mesma_tela: nao abre %s\n", argv[1]);
    return 2;
  }
  std::vector<std::string> argumentos;
  std::vector<std::string> linhas;
  int linhas_tela = 25, colunas_tela = 80, coluna = 0, linha = 0;
  std::unique_ptr<TerminalTeste> t;
  std::string texto;
  while (std::getline(roteiro, texto)) {
    std::istringstream partes(texto);
    std::string comando, valor;
    partes >> comando;
    if (comando == "programa") {
      partes >> valor;
      argumentos.insert(argumentos.begin(), programa(valor));
    } else if (comando == "argumento") {
      partes >> valor;
      argumentos.push_back(de_hex(valor));
    } else if (comando == "tamanho") {
      partes >> linhas_tela >> colunas_tela;
    } else if (comando == "linha") {
      partes >> valor;
      linhas.push_back(de_hex(valor));
    } else if (comando == "cursor") {
      partes >> coluna >> linha;
    } else if (!t) {
      t = std::make_unique<TerminalTeste>(linhas_tela, colunas_tela);
      if (argumentos.empty() || !t->inicia(argumentos))
        return falha("the program did not start", nullptr);
    }
    if (!t) continue;
    if (comando == "teclas") {
      partes >> valor;
      t->envia(de_hex(valor));
    } else if (comando == "redimensiona") {
      int l = 0, c = 0;
      partes >> l >> c;
      if (!t->redimensiona(l, c)) return falha("the resize failed", t.get());
    } else if (comando == "texto") {
      partes >> valor;
      if (!t->espera_texto(de_hex(valor), esperas::kPrazo))
        return falha("the screen never showed \"" + de_hex(valor) + "\"", t.get());
    } else if (comando == "modo") {
      partes >> valor;
      testing::AssertionResult r =
          esperas::espera_modo(*t, valor == "tecla" ? esperas::Modo::tecla : esperas::Modo::linha);
      if (!r) return falha(r.message(), t.get());
    }
  }
  if (!t) {
    t = std::make_unique<TerminalTeste>(linhas_tela, colunas_tela);
    if (argumentos.empty() || !t->inicia(argumentos))
      return falha("the program did not start", nullptr);
  }
  esperas::Cursor cursor;
  cursor.coluna = coluna;
  cursor.linha = linha;
  linhas.resize(t->linhas());
  testing::AssertionResult r = esperas::espera_tela(*t, linhas, esperas::Modo::qualquer, cursor);
  if (!r) return falha(std::string("the screens differ:\n") + r.message(), nullptr);
  return 0;
}
