// The rows of the truth tables of up to four factors, made at compile time, so
// that a short table is printed without its grid.
#pragma once

enum {
  CURTA_FATORES = 4,
  CURTA_BYTES = (1 << CURTA_FATORES) * (CURTA_FATORES + 1),  // the rows of four factors
};

// texto[n]: the 2^n rows of a table of n factors (0 to CURTA_FATORES) as
// exibetabela prints them, bytes[n] bytes: each a line break and, for each
// factor in list order, 'V' or 'F', the first-listed factor changing slowest;
// the bytes after them NUL.
struct TabelasCurtas {
  char texto[CURTA_FATORES + 1][CURTA_BYTES];
  int bytes[CURTA_FATORES + 1];

  constexpr TabelasCurtas() : texto{}, bytes{} {
    for (int n = 0; n <= CURTA_FATORES; n++) {
      int k = 0;
      for (int r = 0; r < 1 << n; r++) {
        texto[n][k++] = '\n';
        for (int x = n - 1; x >= 0; x--) texto[n][k++] = (r >> x) & 1 ? 'F' : 'V';
      }
      bytes[n] = k;
    }
  }
};

inline constexpr TabelasCurtas tabelas_curtas{};
