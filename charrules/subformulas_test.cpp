// The subformulas of design A's sentences: the main connective, the text of
// each subformula and the values under each connective, row by row.
#include "comum/subformulas.h"

#include <gtest/gtest.h>

#include "charrules/leitura.h"
#include "comum/subformulas_test.h"

namespace {

TEST(SubformulasA, ConectivoPrincipalTextosEValores) {
  const std::vector<CasoSubformulas> casos = {
      // The value of A->B under its "-", of the conjunction under "&", of the
      // whole under the main "-".
      {"(A->B)&A->B",
       8,
       {"(A->B)", "(A->B)&A", "(A->B)&A->B"},
       {"VV   V   V V", "VF   F   F V", "FV   V   F V", "FF   V   F V"}},
      // Implication groups to the right: the main connective is the first.
      {"A->B->C",
       1,
       {"B->C", "A->B->C"},
       {"VVV  V  V", "VVF  F  F", "VFV  V  V", "VFF  V  V", "FVV  V  V", "FVF  V  F", "FFV  V  V",
        "FFF  V  V"}},
      // A chain of equivalences groups to the left: the main one is the last.
      {"A<->B<->C",
       5,
       {"A<->B", "A<->B<->C"},
       {"VVV  V   V", "VVF  V   F", "VFV  F   F", "VFF  F   V", "FVV  F   F", "FVF  F   V",
        "FFV  V   V", "FFF  V   F"}},
      // A negated group: the group under "&", its negation under "'".
      {"(A&B)'", 5, {"(A&B)", "(A&B)'"}, {"VV   V  F", "VF   F  V", "FV   F  V", "FF   F  V"}},
      {"A''", 2, {"A'", "A''"}, {"V  FV", "F  VF"}},
      // A lone factor: its value under it, parenthesised or not.
      {"A", 0, {"A"}, {"V V", "F F"}},
      {"((A))", 2, {"((A))"}, {"V   V", "F   F"}},
      // Parentheses around everything: the text of the last is the sentence.
      {"(A|B')", 2, {"B'", "(A|B')"}, {"VV   V F", "VF   V V", "FV   F F", "FF   V V"}},
      {"(A)'&B", 4, {"(A)'", "(A)'&B"}, {"VV    FF", "VF    FF", "FV    VV", "FF    VF"}},
  };
  confere_subformulas(casos, leituraexp, 'A', 'Z');
}

}  // namespace
