// The V and F cells of a few grid columns for every value of as many bits, made
// at compile time, so that both designs fill a truth table's row several cells
// a store.
#pragma once

// Row v holds the cells of N columns for the bits of v: cell k is F when its
// bit is 1 and V when it is 0, its bit being bit k (ALTO_PRIMEIRO false) or
// bit N - 1 - k (ALTO_PRIMEIRO true, the most significant bit first).
template <int N, bool ALTO_PRIMEIRO>
struct CelulasVF {
  char celulas[1 << N][N];

  constexpr CelulasVF() : celulas{} {
    for (int v = 0; v < (1 << N); v++)
      for (int k = 0; k < N; k++)
        celulas[v][k] = (v >> (ALTO_PRIMEIRO ? N - 1 - k : k)) & 1 ? 'F' : 'V';
  }
};
