// The readers over piped input in pieces (tests/pedacos/pedacos.h). The first
// byte chooses the reader (lines, words, both in turn) and the room for what
// is read; the second, the pieces the rest comes in. Whatever the pieces, the
// readers store what they store from the whole input and show the same echo;
// and lines taken whole give what the byte-by-byte way gives, the echo's place
// among the program's own output included.
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "fuzz/confere.h"
#include "tests/pedacos/pedacos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho < 2) return 0;
  const int leitor = dados[0] % 3;
  const int salas[] = {1, 2, 8, 256};
  const int sala = salas[(dados[0] >> 2) & 3];
  std::string entrada((const char *)dados + 2, tamanho - 2);
  // Pieces of 1 to 16 bytes from a small generator the second byte seeds.
  std::vector<size_t> pedacos;
  uint32_t x = dados[1] * 2654435761u + 1;
  for (size_t soma = 0; soma < entrada.size();) {
    x = x * 1103515245u + 12345u;
    size_t k = 1 + ((x >> 16) & 15);
    pedacos.push_back(k);
    soma += k;
  }
  SessaoLida inteira = sessao_em_pedacos(entrada, {}, leitor, sala, 1, 0);
  SessaoLida em_pedacos = sessao_em_pedacos(entrada, pedacos, leitor, sala, 1, 0);
  confere(em_pedacos.lidos == inteira.lidos);
  confere(em_pedacos.transcricao == inteira.transcricao);
  SessaoLida rapida = sessao_em_pedacos(entrada, pedacos, leitor, sala, 1, 1);
  SessaoLida lenta = sessao_em_pedacos(entrada, pedacos, leitor, sala, 0, 1);
  confere(rapida.lidos == lenta.lidos);
  confere(rapida.transcricao == lenta.transcricao);
  return 0;
}
