// Two to a whole power, as both designs count a table's rows.
#pragma once

#include <stdint.h>
#include <string.h>

// 2 to the power n: what pow(2.0, n) gives (every power of two a double holds
// is exact), made from the double's own bits: no call into the math library,
// whose pages would be most of the programs' memory beyond the C library's.
inline double potencia_de_dois(int n) {
  if (n >= 0 && n < 63) return (double)(1ull << n);
  uint64_t bits;
  if (n > 1023)
    bits = 0x7FF0000000000000ull;  // too large: infinity
  else if (n >= -1022)
    bits = (uint64_t)(n + 1023) << 52;  // a normal number: the exponent alone
  else if (n >= -1074)
    bits = 1ull << (n + 1074);  // below the normal range: one bit of the fraction
  else
    bits = 0;  // too small: zero
  double d;
  memcpy(&d, &bits, sizeof d);
  return d;
}
