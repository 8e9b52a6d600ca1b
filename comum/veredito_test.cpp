// The verdict and its line, at the edges: all V, all F, one of each.
#include "comum/veredito.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
  // Rows that came out V, then the total they are counted against.
  int32_t verdadeiras, linhas;
  int qual;
  const char *nome, *linha;
};

TEST(Veredito, TipoNomeELinha) {
  // One row away from either edge is already contingent: 1 of 4 is no contradiction, 1023 of 1024
  // no tautology.
  const Caso casos[] = {
      {2, 2, VEREDITO_TAUTOLOGIA, "tautologia", "Tautologia: V em todas as 2 linhas"},
      {1024, 1024, VEREDITO_TAUTOLOGIA, "tautologia", "Tautologia: V em todas as 1024 linhas"},
      {0, 4, VEREDITO_CONTRADICAO, "contradicao", "Contradicao: F em todas as 4 linhas"},
      {1, 4, VEREDITO_CONTINGENTE, "contingente", "Contingente: V em 1 de 4 linhas"},
      {1023, 1024, VEREDITO_CONTINGENTE, "contingente", "Contingente: V em 1023 de 1024 linhas"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(std::to_string(c.verdadeiras) + " of " + std::to_string(c.linhas));
    EXPECT_EQ(veredito(c.verdadeiras, c.linhas), c.qual);
    // Given the expected kind, not the computed one, so a wrong verdict above does not fail the
    // name too.
    EXPECT_STREQ(nome_veredito(c.qual), c.nome);
    char texto[VEREDITO_BYTES];
    // The length returned leaves out the terminating NUL, as strlen does.
    EXPECT_EQ(linha_veredito(c.verdadeiras, c.linhas, texto), (int)strlen(c.linha));
    EXPECT_STREQ(texto, c.linha);
  }
}

}  // namespace
