// The subformulas of design B's sentences: one character per connective, each
// value under it.
#include "comum/subformulas.h"

#include <gtest/gtest.h>

#include "comum/subformulas_test.h"
#include "neighbourrules/leitura.h"

namespace {

// Each case gives a sentence, the 0-based place of its main connective, the subformulas with inner
// ones first, and rows holding the factors' values, a blank, then the values. Factors go in order
// of first appearance, so b!=(c&a) lists b, c, a. Chained > groups rightwards (main at 1 in
// a>b>c), chained = leftwards (3 in a=b=c).
TEST(SubformulasB, ConectivoPrincipalTextosEValores) {
  const std::vector<CasoSubformulas> casos = {
      {"(a>b)&a>b",
       7,
       {"(a>b)", "(a>b)&a", "(a>b)&a>b"},
       {"VV   V  V V", "VF   F  F V", "FV   V  F V", "FF   V  F V"}},
      {"a>b>c",
       1,
       {"b>c", "a>b>c"},
       {"VVV  V V", "VVF  F F", "VFV  V V", "VFF  V V", "FVV  V V", "FVF  V F", "FFV  V V",
        "FFF  V V"}},
      {"a=b=c",
       3,
       {"a=b", "a=b=c"},
       {"VVV  V V", "VVF  V F", "VFV  F F", "VFF  F V", "FVV  F F", "FVF  F V", "FFV  V V",
        "FFF  V F"}},
      {"(a&b)!", 5, {"(a&b)", "(a&b)!"}, {"VV   V  F", "VF   F  V", "FV   F  V", "FF   F  V"}},
      {"b!=(c&a)",
       2,
       {"b!", "(c&a)", "b!=(c&a)"},
       {"VVV  FF  V", "VVF  FV  F", "VFV  FV  F", "VFF  FV  F", "FVV  VV  V", "FVF  VF  F",
        "FFV  VF  F", "FFF  VF  F"}},
      {"(a)", 1, {"(a)"}, {"V  V", "F  F"}},
  };
  // Only this call ties the cases to design B, through its reader and letter bounds.
  confere_subformulas(casos, leitura_sentenca, 'a', 'z');
}

}  // namespace
