// The case fold both designs apply to a sentence, with no locale and no console.
#pragma once

#include <stdint.h>
#include <string.h>

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
inline char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// maiuscula applied to each of the eight bytes of `w`.
inline uint64_t maiusculas_da_palavra(uint64_t w) {
  const uint64_t um = 0x0101010101010101ull, altos = 0x8080808080808080ull;
  // Over the low seven bits of each byte (no carry reaches the next byte):
  // the high bit set from 'a' on, and from past 'z' on; bytes from 0x80 on
  // are none of them.
  uint64_t b = w & ~altos;
  uint64_t desde_a = b + (0x80 - 'a') * um, depois_z = b + (0x80 - 'z' - 1) * um;
  uint64_t minusculas = desde_a & ~depois_z & ~w & altos;
  return w ^ (minusculas >> 2);  // 0x80 >> 2 is the bit that lower case sets
}

// maiuscula applied to the `largura` bytes (8 or 4) at `p`, in place.
inline void maiusculas_em(char *p, int largura) {
  uint64_t w = 0;  // the bytes past a 4-byte group are NULs, which the fold leaves
  memcpy(&w, p, largura);
  w = maiusculas_da_palavra(w);
  memcpy(p, &w, largura);
}

// maiuscula applied to each byte of texto[0..n) in place, eight bytes a step.
// The fold leaves a folded byte as it is, so the last group may overlap the one
// before it: a text of 4 bytes or more takes no step of one byte.
inline void maiusculas(char *texto, int n) {
  if (n >= 8) {
    int k = 0;
    for (; k + 8 <= n; k += 8) maiusculas_em(texto + k, 8);
    if (k < n) maiusculas_em(texto + n - 8, 8);
  } else if (n >= 4) {
    maiusculas_em(texto, 4);
    maiusculas_em(texto + n - 4, 4);
  } else {
    for (int k = 0; k < n; k++) texto[k] = maiuscula(texto[k]);
  }
}
