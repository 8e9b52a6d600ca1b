#include "neighbourrules/fatores.h"

#include <stdint.h>

#include "comum/potencia.h"
#include "neighbourrules/estado.h"

namespace {

// Each byte's bit among the 26 lower-case letters (bit 0 'a'), 0 for any other
// byte: a table made when the program is compiled.
struct BitsDasLetras {
  uint32_t de[256];
  constexpr BitsDasLetras() : de{} {
    for (int k = 0; k < 26; k++) de['a' + k] = 1u << k;
  }
};
constexpr BitsDasLetras bits_das_letras;

}  // namespace

int16_t chek_fator(const char *sentenca) {
  // The bits of the letters not in the list yet. A local index, copied to the
  // shared `i` at the end as the scan leaves it.
  uint32_t faltam = (1u << 26) - 1;
  int16_t cont_fator = 0;
  int k = 0, n = tam_sentenca;
  for (; k < n; k++) {
    uint32_t bit = bits_das_letras.de[(unsigned char)sentenca[k]];
    if ((bit & faltam) == 0) continue;
    faltam &= ~bit;
    fator_dist[cont_fator++] = sentenca[k];
  }
  i = (int16_t)k;
  return cont_fator;
}

int32_t num_possibilidades(int16_t num_possib) {
  double n_possib = potencia_de_dois(num_possib);
  return (int32_t)n_possib;
}
