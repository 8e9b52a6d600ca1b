// An 80x25 UTF-8 screen drawn by libvterm from the bytes written to it, read
// back as rows and a cursor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct VTerm;

class TelaVirtual {
 public:
  TelaVirtual();
  ~TelaVirtual();
  TelaVirtual(const TelaVirtual &) = delete;
  TelaVirtual &operator=(const TelaVirtual &) = delete;

  // Draws the bytes as a terminal would.
  void escreve(const char *bytes, size_t n);
  void escreve(const std::string &bytes) { escreve(bytes.data(), bytes.size()); }

  // Row 1..25 as UTF-8 with trailing blanks removed; all 25 rows.
  std::string linha(int linha) const;
  std::vector<std::string> tela() const;

  // Cursor, 1-based.
  int cursor_coluna() const;
  int cursor_linha() const;

 private:
  VTerm *vt_ = nullptr;
};
