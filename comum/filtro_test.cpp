// The filter's reading of standard input, over files of known bytes: lines
// and words, line ends, NUL bytes, what does not fit; and its exit status.
#include "comum/filtro.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "console/teclado.h"

namespace {

// A file holding `bytes`, read from its start.
FILE *arquivo(const std::string &bytes) {
  FILE *f = tmpfile();
  if (!f) return nullptr;
  fwrite(bytes.data(), 1, bytes.size(), f);
  rewind(f);
  return f;
}

// Every read until the end: "OK:text" or "LONGA:text".
std::vector<std::string> leituras(const std::string &bytes, int palavras, int tamanho) {
  std::vector<std::string> vistas;
  FILE *entrada = arquivo(bytes);
  if (!entrada) return {"(no temporary file)"};
  Opcoes opcoes = {};
  opcoes.formato = FORMATO_JSON;
  Filtro f;
  filtro_inicia(&f, &opcoes, entrada, stdout);
  char destino[64];
  for (int n = 0; n < 20; n++) {
    int lido = filtro_le(&f, palavras, destino, tamanho);
    if (lido == FILTRO_FIM) break;
    vistas.push_back(std::string(lido == FILTRO_OK ? "OK:" : "LONGA:") + destino);
  }
  fclose(entrada);
  return vistas;
}

TEST(Filtro, LinhasEPalavras) {
  const struct {
    const char *nome;
    std::string bytes;
    int palavras, tamanho;
    std::vector<std::string> esperadas;
  } casos[] = {
      {"Linhas", "A&B\nC\n", 0, 60, {"OK:A&B", "OK:C"}},
      {"UltimaSemFimDeLinha", "A&B\nC", 0, 60, {"OK:A&B", "OK:C"}},
      {"CrlfComoFimDeLinha", "A&B\r\nC\r\n", 0, 60, {"OK:A&B", "OK:C"}},
      {"CrNoMeioFicaNaLinha", "a\rb\n\r", 0, 60, {"OK:a\rb", "OK:"}},
      {"LinhasVaziasSaoSentencas", "\n\n", 0, 60, {"OK:", "OK:"}},
      {"BrancosFicamNaLinha", " a b \n", 0, 60, {"OK: a b "}},
      {"NulComoDel",
       std::string("a\0b\n", 4),
       0,
       60,
       {"OK:a\x7f"
        "b"}},
      {"LinhaLongaDescartaORestoDaLinha",
       std::string(70, 'x') + "\nA\n",
       0,
       60,
       {"LONGA:" + std::string(59, 'x'), "OK:A"}},
      {"CabeExato", std::string(59, 'x') + "\n", 0, 60, {"OK:" + std::string(59, 'x')}},
      {"Palavras", "  a b\n\tc  \r\nd", 1, 60, {"OK:a", "OK:b", "OK:c", "OK:d"}},
      {"PalavraLongaDescartaORestoDaPalavra", "abcdef gh", 1, 4, {"LONGA:abc", "OK:gh"}},
      {"SoBrancos", " \n\t ", 1, 60, {}},
      {"Vazia", "", 0, 60, {}},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(leituras(c.bytes, c.palavras, c.tamanho), c.esperadas);
  }
}

// A cut sentence ends in "..." in place of its last whole characters.
TEST(Filtro, SentencaCortadaTerminaEmReticencias) {
  const struct {
    const char *texto, *esperado;
  } casos[] = {
      {"abcdef", "abc..."},
      {"ab\xc3\xa9\xc3\xa9x", "ab\xc3\xa9..."},  // the last whole characters
      {"abc\xc3\xa9x", "abc..."},                // never half of a character
      {"a\xe2\x88\x92xy", "a..."},               // nor a third of one
      {"ab", "..."},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.texto);
    char texto[16];
    strcpy(texto, c.texto);
    marca_cortada(texto);
    EXPECT_STREQ(texto, c.esperado);
  }
}

// A document that cannot be written is a failure, with the reason on standard error.
TEST(Filtro, SaidaQueNaoPodeSerEscritaDaStatus1) {
  FILE *cheio = fopen("/dev/full", "w");
  ASSERT_NE(cheio, nullptr);
  FILE *entrada = arquivo("a\n");
  ASSERT_NE(entrada, nullptr);
  Opcoes opcoes = {};
  opcoes.formato = FORMATO_LATEX;
  opcoes.nome = "verumb";
  Filtro f;
  filtro_inicia(&f, &opcoes, entrada, cheio);
  testing::internal::CaptureStderr();
  int status = filtro_termina(&f);
  std::string erros = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(erros, std::string("verumb: erro ao escrever a saida: ") + strerror(ENOSPC) + "\n");
  fclose(entrada);
  fclose(cheio);
}

// The filter names the program as the console does: by the last component of
// the name it was called by, in the safe form of shown text.
TEST(Filtro, MensagensComONomeDoConsole) {
  const struct {
    const char *argv0, *nome;
  } casos[] = {
      {"/usr/local/bin/outro-nome", "outro-nome"},
      {"./v\x1b[2J", "v^[[2J"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.argv0);
    FILE *cheio = fopen("/dev/full", "w");
    ASSERT_NE(cheio, nullptr);
    FILE *entrada = arquivo("a\n");
    ASSERT_NE(entrada, nullptr);
    console_nome_programa(c.argv0);
    Opcoes opcoes = {};
    opcoes.formato = FORMATO_LATEX;  // its preamble is written at once
    opcoes.nome = "verumb";
    Filtro f;
    filtro_inicia(&f, &opcoes, entrada, cheio);
    testing::internal::CaptureStderr();
    EXPECT_EQ(filtro_termina(&f), 1);
    std::string erros = testing::internal::GetCapturedStderr();
    console_nome_programa("");  // no name again, for the other tests
    EXPECT_EQ(erros,
              std::string(c.nome) + ": erro ao escrever a saida: " + strerror(ENOSPC) + "\n");
    fclose(entrada);
    fclose(cheio);
  }
}

}  // namespace
