// Two to a whole power, as both designs count a table's rows.
#pragma once

#include <math.h>

// 2 to the power n: what pow(2.0, n) gives (every power of two a double holds
// is exact), without the general power's work for the small n of a table.
inline double potencia_de_dois(int n) {
  return n >= 0 && n < 63 ? (double)(1ull << n) : ldexp(1.0, n);
}
