// A UTF-8 screen (80x25 unless told) drawn by libvterm from the bytes written to it, read
// back as rows and a cursor.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct VTerm;

class TelaVirtual {
 public:
  explicit TelaVirtual(int linhas = 25, int colunas = 80);
  ~TelaVirtual();
  TelaVirtual(const TelaVirtual &) = delete;
  TelaVirtual &operator=(const TelaVirtual &) = delete;

  // Draws the bytes as a terminal would.
  void escreve(const char *bytes, size_t n);
  void escreve(const std::string &bytes) { escreve(bytes.data(), bytes.size()); }

  // A new size, as a terminal window resized (what it shows is kept where it fits).
  void redimensiona(int linhas, int colunas);
  int linhas() const { return linhas_; }
  int colunas() const { return colunas_; }

  // Row 1..linhas() as UTF-8 with trailing blanks removed; all rows.
  std::string linha(int linha) const;
  std::vector<std::string> tela() const;

  // Cursor, 1-based.
  int cursor_coluna() const;
  int cursor_linha() const;

 private:
  VTerm *vt_ = nullptr;
  int linhas_, colunas_;
};
