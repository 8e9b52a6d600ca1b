// Faults of the program that these targets found and that are reported to the
// owner of the code, not yet mended. Until they are, the targets step around
// each one (an input that reaches it is skipped, or the one invariant it breaks
// is relaxed in the way it breaks it), so that a run shows the faults not yet
// known. Built with -DVERUM_FUZZ_ESTRITO=1 they step around none: a run then
// tells whether they are mended, and this file can go. Their reproducers are
// in the seed corpora (teclas/parametro-enorme, teclas/linux-cortado,
// editor/cursor-dentro-de-caracter, editor/cursor-dentro-apos-apagar), so the
// corpus run of such a build fails until each is mended.
#pragma once

#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#ifndef VERUM_FUZZ_ESTRITO
#define VERUM_FUZZ_ESTRITO 0
#endif
inline constexpr bool kEstrito = VERUM_FUZZ_ESTRITO;

// The key decoder reads the first parameter of a sequence into an int without
// a bound: ESC [ followed by digits worth more than INT_MAX (ESC [ 5555555555 A)
// overflows it, which is undefined behaviour (console/teclas.cpp,
// primeiro_parametro). 1 when an ESC [ or ESC O in the bytes starts such digits.
inline bool parametro_transborda(const uint8_t *p, size_t n) {
  if (kEstrito) return false;
  for (size_t k = 0; k + 2 < n; k++) {
    if (p[k] != 0x1b || (p[k + 1] != '[' && p[k + 1] != 'O')) continue;
    long long v = 0;
    for (size_t j = k + 2; j < n && p[j] >= '0' && p[j] <= '9'; j++) {
      v = v * 10 + (p[j] - '0');
      if (v > INT_MAX) return true;
    }
  }
  return false;
}

// The line editor puts bytes in and takes them out without looking at the
// bytes around the cursor: a byte put in at the cursor, or brought next to
// others by a removal, can make one UTF-8 character with the bytes on the
// other side of the cursor, which then stands inside that character
// (console/editor.cpp, linha_insere and remove_bytes). Keys 87, Ctrl-A, C3:
// the line is C3 87 ("Ç") with the cursor on its second byte; E2, 'A', 82, AC,
// Left, Left, Backspace: E2 82 AC ("€") with the cursor on 82. The editor target lets the
// cursor stand inside a character shown as it is, never inside anything else.
inline constexpr bool kCursorDentroDeCaracter = !kEstrito;

// The key decoder leaves the kind of a key unset when the bytes end in the
// Linux console's ESC [ [ and no more are coming (console/teclas.cpp,
// sequencia: the early return for a cut ESC [ [): decodifica_tecla of 1B 5B 5B
// with `completo` set takes the 3 bytes and leaves t->tipo as it was, so the
// editor acts on whatever the caller's Tecla held. 1 for such a key: `r`
// bytes of p[0..n) taken, the last three ESC [ [.
inline bool tipo_esquecido(const unsigned char *p, int r, int n) {
  return !kEstrito && r == n && r >= 3 && p[r - 3] == 0x1b && p[r - 2] == '[' && p[r - 1] == '[';
}
