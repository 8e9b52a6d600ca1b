// A number's decimal digits, for the console's own formatting (cursor moves,
// counts): no C library call, no locale.
#pragma once

// Writes the digits of `v` into `destino` (room for 10) and returns how many.
inline int digitos_decimais(unsigned v, char *destino) {
  char d[10];
  int n = 0;
  do d[n++] = (char)('0' + v % 10);
  while ((v /= 10) > 0);
  for (int k = 0; k < n; k++) destino[k] = d[n - 1 - k];
  return n;
}
