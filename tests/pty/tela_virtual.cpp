/*
 * Wraps a libvterm terminal: bytes go in through escreve, and rows and cursor are read back from
 * the library's state, with no copy of the screen kept here. Rows and columns are 1-based for
 * callers and 0-based in libvterm, so the readers convert between them. linhas_ and colunas_
 * repeat the library's size and bound the loops, so redimensiona must change both sides together.
 */
#include "tests/pty/tela_virtual.h"

#include <vterm.h>

#include "tests/pty/utf8.h"

namespace {}  // namespace

TelaVirtual::TelaVirtual(int linhas, int colunas) : linhas_(linhas), colunas_(colunas) {
  vt_ = vterm_new(linhas, colunas);
  vterm_set_utf8(vt_, 1);
  vterm_screen_reset(vterm_obtain_screen(vt_), 1);
}

TelaVirtual::~TelaVirtual() { vterm_free(vt_); }

void TelaVirtual::redimensiona(int linhas, int colunas) {
  linhas_ = linhas;
  colunas_ = colunas;
  vterm_set_size(vt_, linhas, colunas);
}

void TelaVirtual::escreve(const char *bytes, size_t n) { vterm_input_write(vt_, bytes, n); }

std::string TelaVirtual::linha(int l) const {
  VTermScreen *tela = vterm_obtain_screen(vt_);
  std::string s;
  for (int col = 0; col < colunas_;) {
    VTermScreenCell cel;
    VTermPos pos = {l - 1, col};
    vterm_screen_get_cell(tela, pos, &cel);
    // An empty cell becomes a blank so that later characters keep their column; those at the row's
    // end are trimmed below.
    if (cel.chars[0] == 0) {
      s.push_back(' ');
    } else {
      for (int k = 0; k < VTERM_MAX_CHARS_PER_CELL && cel.chars[k]; k++) poe_utf8(&s, cel.chars[k]);
    }
    // A wide character covers two cells; stepping by its width skips the second one. The fallback
    // of 1 keeps the loop advancing.
    col += cel.width > 0 ? cel.width : 1;
  }
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<std::string> TelaVirtual::tela() const {
  std::vector<std::string> t;
  for (int l = 1; l <= linhas_; l++) t.push_back(linha(l));
  return t;
}

int TelaVirtual::cursor_coluna() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int TelaVirtual::cursor_linha() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}
