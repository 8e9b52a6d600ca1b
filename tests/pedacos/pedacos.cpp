/*
 * Feeds a string to the console readers through a replaced read() and captures what they print.
 * sessao_em_pedacos fills the global roteiro, puts /dev/null on descriptor 0 and a memory file on
 * 1, and calls the readers until one reports the end, while __wrap_read serves the bytes. Both
 * descriptors are put back before the transcript is read. All this state belongs to the whole
 * process, so sessions must not overlap.
 */
#include "tests/pedacos/pedacos.h"

#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include "console/entrada.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/teclado.h"

namespace {

struct Roteiro {
  bool ativo = false;
  std::string dados;
  size_t lidos = 0;
  std::vector<size_t> pedacos;
  size_t proximo = 0;
} roteiro;

// Works in every build, unlike assert, which NDEBUG removes; the dup2 calls inside its arguments
// therefore always run.
void confere(bool condicao) {
  if (!condicao) __builtin_trap();
}

}  // namespace

// The linker's names for the real read and its wrapper.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __real_read(int fd, void *buf, size_t n);
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" ssize_t __wrap_read(int fd, void *buf, size_t n) {
  if (!roteiro.ativo || fd != 0) return __real_read(fd, buf, n);
  size_t resta = roteiro.dados.size() - roteiro.lidos;
  // With 5 bytes, pieces {2, 1} and a large enough n, the calls return 2, 1, 2 and then 0, the end
  // of input. A piece cut to n below is not resumed: the next call takes the next piece.
  size_t k = roteiro.proximo < roteiro.pedacos.size() ? roteiro.pedacos[roteiro.proximo++] : resta;
  // Keeps lidos within dados.size(), so the unsigned subtraction above cannot wrap.
  if (k > resta) k = resta;
  if (k > n) k = n;
  memcpy(buf, roteiro.dados.data() + roteiro.lidos, k);
  roteiro.lidos += k;
  return (ssize_t)k;
}

SessaoLida sessao_em_pedacos(const std::string &entrada, const std::vector<size_t> &pedacos,
                             int leitor, int tamanho, int inteiras, int marcas, int juntando) {
  int nulo = open("/dev/null", O_RDONLY);
  int saida = memfd_create("saida", MFD_CLOEXEC);
  int entrada_antes = dup(0), saida_antes = dup(1);
  confere(nulo >= 0 && saida >= 0 && entrada_antes >= 0 && saida_antes >= 0);
  confere(dup2(nulo, 0) == 0 && dup2(saida, 1) == 1);
  roteiro = Roteiro{true, entrada, 0, pedacos, 0};
  entrada_linhas_inteiras(inteiras);
  SessaoLida s;
  console_inicia();
  std::vector<char> destino((size_t)tamanho);
  // Every read takes a byte at least, or ends: one more than the bytes is the most.
  for (size_t k = 0; k <= entrada.size() + 1; k++) {
    int palavra = leitor == LE_PALAVRAS || (leitor == LE_ALTERNADOS && k % 2 == 0);
    if (juntando) escreve_junta();
    int r = palavra ? le_palavra(destino.data(), tamanho) : le_linha(destino.data(), tamanho);
    s.lidos.push_back(std::to_string(r) + ":" + destino.data());
    if (r == LEITURA_FIM) break;
    if (marcas && juntando)
      escreve("|");
    else if (marcas)
      saida_texto("|", 1);
  }
  // Ends the gathering while descriptor 1 is still the memory file, so that its text belongs to
  // the transcript.
  escreve_solta();
  console_termina();
  roteiro.ativo = false;
  entrada_linhas_inteiras(1);
  confere(dup2(entrada_antes, 0) == 0 && dup2(saida_antes, 1) == 1);
  close(entrada_antes);
  close(saida_antes);
  close(nulo);
  off_t fim = lseek(saida, 0, SEEK_END);
  confere(fim >= 0);
  s.transcricao.resize((size_t)fim);
  confere(pread(saida, s.transcricao.data(), s.transcricao.size(), 0) == fim);
  close(saida);
  return s;
}
