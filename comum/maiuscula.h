// The case fold both designs apply to a sentence, with no locale and no console.
#pragma once

#include <stdint.h>
#include <string.h>

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
inline char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }

// maiuscula applied to each byte of texto[0..n) in place, eight bytes a step.
inline void maiusculas(char *texto, int n) {
  const uint64_t um = 0x0101010101010101ull, altos = 0x8080808080808080ull;
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t w;
    memcpy(&w, texto + k, 8);
    // Over the low seven bits of each byte (no carry reaches the next byte):
    // the high bit set from 'a' on, and from past 'z' on; bytes from 0x80 on
    // are none of them.
    uint64_t b = w & ~altos;
    uint64_t desde_a = b + (0x80 - 'a') * um, depois_z = b + (0x80 - 'z' - 1) * um;
    uint64_t minusculas = desde_a & ~depois_z & ~w & altos;
    w ^= minusculas >> 2;  // 0x80 >> 2 is the bit that lower case sets
    memcpy(texto + k, &w, 8);
  }
  for (; k < n; k++) texto[k] = maiuscula(texto[k]);
}
