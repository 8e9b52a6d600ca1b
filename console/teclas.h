// Key decoding: which key the bytes at the head of the input are, however many
// bytes it sends. Pure: a function over bytes, tested without a terminal.
//
// The grammar: CSI (ESC [ parameters intermediates final), the Linux console's
// ESC [ [ x, SS3 with parameters (ESC O 1 ; 2 P), Alt as an ESC before any key
// (a whole escape sequence included), UTF-8 characters of 2 to 4 bytes, and a
// lone Escape once no more bytes follow it. The modifiers of a key come from
// xterm's parameter (CSI's second, SS3's last: 1 + 1 Shift + 2 Alt + 4 Ctrl +
// 8 Meta).
#pragma once

enum {
  TECLA_TEXTO,   // a character or a single byte: the key's bytes are the text
  TECLA_ESCAPE,  // Escape alone
  TECLA_ESQUERDA,
  TECLA_DIREITA,
  TECLA_CIMA,
  TECLA_BAIXO,
  TECLA_INICIO,  // Home
  TECLA_FIM,     // End
  TECLA_APAGA,   // Delete
  TECLA_OUTRA,   // any other function or special key
};

struct Tecla {
  int tipo;
  int alt;   // sent with an ESC before it, or with Alt (or Meta) in its parameters
  int ctrl;  // sent with Ctrl in its parameters (ESC [ 1 ; 5 D), or as rxvt's
             // Ctrl arrows (ESC O a to ESC O d)
};

// Longest sequence taken as one key: past it, what came is one key anyway, so a
// flood of parameter bytes never keeps the key open.
enum { TECLA_MAX_BYTES = 32 };

// Decodes the key at p[0..n), n >= 1. Returns the number of bytes it takes,
// 1 to n; or 0 when the bytes are the start of a key whose rest has not come
// and `completo` is 0. With `completo` set (no more bytes are coming soon),
// whatever came is taken: a lone ESC is Escape, a cut sequence is one key, a
// cut UTF-8 character is its first byte.
int decodifica_tecla(const unsigned char *p, int n, int completo, Tecla *t);

// 1 when p[0..n), bytes that came in one read, hold more than one key and a
// line end (CR or LF; CR LF counts as one key): the shape of a paste on a
// terminal that does not mark pastes. A key alone, however many bytes it sends,
// is 0, and so are keys without a line end.
int forma_de_colagem(const unsigned char *p, int n);
