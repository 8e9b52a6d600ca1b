// How bytes are shown on the screen: UTF-8 decoding, the width of a character,
// and the safe form of bytes that are not printable text.
//
// Shown as they are: printable ASCII and valid UTF-8 of printable characters
// (width 1 or 2; combining marks take no cell). Shown in caret notation: the C0
// controls and DEL (^A, ^[, ^?). Shown in `cat -v` notation, byte by byte: C1
// controls (raw or UTF-8 encoded), bytes that are not valid UTF-8, and encoded
// characters that are not printable (M-^[, M-C, M-^?). Shown by their code
// point, as "<U+202E>": the bidirectional controls, which would make the text
// shown read in another order than its bytes.
#pragma once

#include <stdint.h>

// Length (2 to 4) of the valid UTF-8 sequence starting at p[0..n), 0 when the
// bytes there are no valid sequence (bad lead, bad continuation, overlong form,
// surrogate, past U+10FFFF), -1 when they are the valid start of one cut off by n.
// `*cp` gets the code point of a valid sequence. p[0] must be 0x80 or more.
int utf8_sequencia(const unsigned char *p, int n, uint32_t *cp);

// A letter from U+00C0 to U+00FF at p[0..n) (the accented letters of the
// messages): two bytes of UTF-8, shown as they stand in one cell.
inline int letra_latina(const unsigned char *p, int n) {
  return n >= 2 && p[0] == 0xC3 && (p[1] & 0xC0) == 0x80;
}

// Cells a printable code point takes, from a table made from the Unicode
// Character Database (ferramentas/gera_larguras.py), the same whatever the
// locale: 1 or 2, 0 for a combining mark; -1 when it
// is not printable (a control, C1 included, a bidirectional control, a
// surrogate, or unassigned).
int largura_caracter(uint32_t cp);

// One unit of shown text: what one character (or one byte that is not part of
// a character) of input looks like.
struct Unidade {
  int bytes;           // input bytes it stands for (1 to 4)
  char mostra[12];     // the bytes shown: the character itself, "^X", "M-..." or "<U+...>"
  int tamanho_mostra;  // 1 to 4 (a character), 2 ("^X"), 3 to 4 ("M-x", "M-^X") or 8 ("<U+202E>")
  int largura;         // cells: 0 to 2 for a character, its length for notation
  int tabulacao;       // a tab to be shown as a move to the next tab stop
  int notacao;         // shown as "^X", "M-..." or "<U+...>" (cells of plain ASCII)
};

// The unit at p[0..n) (n >= 1). A tab is a tab-stop move when `tab_salta` is
// set, "^I" otherwise. A '\n' is "^J": line ends are the caller's business. A
// sequence cut off by n counts as bytes that are not valid UTF-8.
void unidade_em(const unsigned char *p, int n, int tab_salta, Unidade *u);

// Bytes of the user-perceived character at p[0..n) (n >= 1), the step of the
// line editor's cursor moves and erases: the units of one extended grapheme
// cluster (see grafemas.h) of printable characters (a letter and its accents,
// an emoji sequence, a flag), or one unit shown in notation (a tab, a control,
// a byte that is no character) on its own.
int grafema_em(const unsigned char *p, int n);

// Whether the first `n` bytes of `texto` hold a character that terminals may
// draw at another width than largura_caracter gives (see
// grafema_largura_incerta): where the terminal's cursor and cells stand after
// it is then not sure.
int largura_incerta(const char *texto, int n);

// Cells that `n` bytes of `texto` take when shown from column 0 of a row wide
// enough, tabs as "^I" and line ends as "^J". For placing a mark under a
// character of shown text.
int largura_texto(const char *texto, int n);
