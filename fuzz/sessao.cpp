/*
 * Runs a dialog inside this process with memory files in place of descriptors 0 and 1, then judges
 * the text it left. The first half swaps the descriptors, calls the dialog and undoes what it may
 * have changed, so that one run does not leak into the next. The second half cuts the text into
 * screens at lines holding only a form feed, measures each line in columns, and weighs the row
 * counts against the rows that scrolled off.
 */
#include "fuzz/sessao.h"

#include <signal.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "console/largura.h"

namespace {

const int kSinais[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGPIPE, SIGTSTP, SIGCONT, SIGWINCH};

int arquivo_em_memoria(const char *nome) {
  int fd = memfd_create(nome, MFD_CLOEXEC);
  confere(fd >= 0);
  return fd;
}

// write may take fewer bytes than asked, so it is repeated from where it stopped; an empty input
// writes nothing.
void escreve_tudo(int fd, const uint8_t *p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    confere(w > 0);
    p += w;
    n -= (size_t)w;
  }
}

// Valid UTF-8 (no overlong forms, surrogates or code points past U+10FFFF):
// the length of the character at p[0..n), 0 when there is none.
int caracter_utf8(const unsigned char *p, size_t n, uint32_t *cp) {
  unsigned char b = p[0];
  if (b < 0x80) return *cp = b, 1;
  int m;
  uint32_t v, minimo;
  if (b >= 0xC0 && b < 0xE0)
    m = 2, v = b & 0x1F, minimo = 0x80;
  else if (b >= 0xE0 && b < 0xF0)
    m = 3, v = b & 0x0F, minimo = 0x800;
  else if (b >= 0xF0 && b < 0xF8)
    m = 4, v = b & 0x07, minimo = 0x10000;
  else
    return 0;
  if ((size_t)m > n) return 0;
  // Each continuation byte adds six bits: C3 A9 starts with v = 3 and gives (3 << 6) | 0x29 =
  // 0xE9.
  for (int k = 1; k < m; k++) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    v = (v << 6) | (p[k] & 0x3F);
  }
  // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, so it is refused.
  if (v < minimo || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  *cp = v;
  return m;
}

bool comeca_com(const std::string &s, const char *prefixo) {
  return s.compare(0, strlen(prefixo), prefixo) == 0;
}

}  // namespace

std::string sessao(int (*dialogo)(const void *), const void *contexto, const uint8_t *entrada,
                   size_t tamanho, int *status) {
  int fd_entrada = arquivo_em_memoria("entrada");
  escreve_tudo(fd_entrada, entrada, tamanho);
  // Writing left the offset at the end, where the dialog would read end of file at once.
  confere(lseek(fd_entrada, 0, SEEK_SET) == 0);
  int fd_saida = arquivo_em_memoria("saida");

  struct sigaction antes[sizeof kSinais / sizeof kSinais[0]];
  for (size_t k = 0; k < sizeof kSinais / sizeof kSinais[0]; k++)
    sigaction(kSinais[k], nullptr, &antes[k]);
  sigset_t mascara;
  sigprocmask(SIG_SETMASK, nullptr, &mascara);
  int entrada_antes = dup(0), saida_antes = dup(1);
  confere(entrada_antes >= 0 && saida_antes >= 0);
  confere(dup2(fd_entrada, 0) == 0 && dup2(fd_saida, 1) == 1);

  *status = dialogo(contexto);

  // Output must have reached descriptor 1 by now: anything flushed later goes to the restored one.
  confere(dup2(entrada_antes, 0) == 0 && dup2(saida_antes, 1) == 1);
  close(entrada_antes);
  close(saida_antes);
  sigprocmask(SIG_SETMASK, &mascara, nullptr);
  for (size_t k = 0; k < sizeof kSinais / sizeof kSinais[0]; k++)
    sigaction(kSinais[k], &antes[k], nullptr);

  off_t fim = lseek(fd_saida, 0, SEEK_END);
  confere(fim >= 0);
  std::string t((size_t)fim, '\0');
  confere(pread(fd_saida, t.data(), t.size(), 0) == (ssize_t)t.size());
  close(fd_entrada);
  close(fd_saida);
  return t;
}

void confere_transcricao(const std::string &t, long roladas, const char *const *primeiras) {
  // With a final line end, the search for '\n' below cannot fail.
  confere(t.empty() || t.back() == '\n');
  // The lines, and the screens they make.
  std::vector<std::vector<std::string>> telas(1);
  size_t inicio = 0;
  while (inicio < t.size()) {
    size_t fim = t.find('\n', inicio);
    std::string linha = t.substr(inicio, fim - inicio);
    inicio = fim + 1;
    if (linha == "\f") {
      telas.emplace_back();
      continue;
    }
    const unsigned char *p = (const unsigned char *)linha.data();
    size_t n = linha.size(), k = 0;
    int colunas = 0;
    while (k < n) {
      uint32_t cp;
      int m = caracter_utf8(p + k, n - k, &cp);
      confere(m > 0);  // valid UTF-8
      int largura = largura_caracter(cp);
      confere(largura >= 0);  // printable: no control byte, no '\f' inside a line
      colunas += largura;
      k += (size_t)m;
    }
    confere(colunas <= 80);
    confere(linha.empty() || linha.back() != ' ');
    telas.back().push_back(linha);
  }

  long linhas = 0;
  for (const auto &tela : telas) {
    linhas += (long)tela.size();
    confere((long)tela.size() <= 25 + roladas);
    // The total does not tell which screen scrolled, so this is checked only when none did.
    if (roladas == 0 && !tela.empty())
      confere(tela.back().find_first_not_of(' ') != std::string::npos);
    if (tela.empty()) continue;
    bool conhecida = false;
    for (const char *const *p = primeiras; *p; p++)
      conhecida = conhecida || comeca_com(tela[0], *p);
    confere(conhecida);
  }
  // With two screens and 3 rows scrolled, 3 to 53 lines pass.
  confere(linhas >= roladas && linhas <= 25L * (long)telas.size() + roladas);
}
