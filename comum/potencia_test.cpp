// Two to a whole power against the C library's pow, over every power a
// double holds and past both ends.
#include "comum/potencia.h"

#include <gtest/gtest.h>
#include <math.h>

namespace {

TEST(Potencia, ComoPowDeDois) {
  for (int n = -1100; n <= 1100; n++) EXPECT_EQ(potencia_de_dois(n), pow(2.0, n)) << n;
}

}  // namespace
