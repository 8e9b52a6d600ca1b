// The command line of the programs: what each argument list gives (run, help,
// version, usage error), what is written where, and the options set.
#include "comum/opcoes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "charrules/dialog/dialogo.h"
#include "comum/documento.h"
#include "neighbourrules/dialog/dialogo.h"

namespace {

// verum4l and verum4 share verum_ajuda, so their help texts differ only by the program name and by
// "linha" or "palavra", chosen by the last field.
const Identidade verum4l = {"verum4l", &verum_ajuda, 0};
const Identidade verum4 = {"verum4", &verum_ajuda, 1};
const Identidade verumb = {"verumb", &verumb_ajuda, 0};

// The line uso prints for verum4l, line break included. Help must contain it and a refusal must
// end with it, so a new option in uso has to be added here too.
const char uso_verum4l[] = "uso: verum4l [-r] [-s] [-c] [-p] [-f markdown|latex|json] [-h] [-V]\n";

struct Resposta {
  int status;
  Opcoes opcoes;
  std::string saida, erros;
};

// Runs the parser on `argumentos` (argv[0] added) with both standard streams captured.
Resposta le(const Identidade &programa, const std::vector<std::string> &argumentos) {
  // The strings argv points into: this vector must not grow or change once the pointers are taken.
  // For {"-f", "json"} it holds three strings, the program's name first.
  std::vector<std::string> copia = {programa.nome};
  copia.insert(copia.end(), argumentos.begin(), argumentos.end());
  std::vector<char *> argv;
  argv.reserve(copia.size() + 1);
  for (std::string &a : copia) argv.push_back(a.data());
  // Ends the array as in main, but is not counted: argc is copia.size().
  argv.push_back(nullptr);

  Resposta r;
  // Each int field starts as 0x55555555, so one left untouched fails a comparison with 0 or 1.
  memset(&r.opcoes, 0x55, sizeof r.opcoes);  // the parser must zero what it is given
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  r.status = le_opcoes((int)copia.size(), argv.data(), &programa, &r.opcoes);
  // Text still in the stdio buffers has to reach the captured descriptors before the capture ends,
  // or it would be missing from the two strings.
  fflush(stdout);
  fflush(stderr);
  r.erros = testing::internal::GetCapturedStderr();
  r.saida = testing::internal::GetCapturedStdout();
  return r;
}

// Help and version both return status 0, so the expected outcome needs more than the status: the
// test tells them apart by the text written.
enum Resultado { RODA, AJUDA, VERSAO, USO };

// One command line and what it must give. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores. The two option values are compared only for
// RODA, and `recusa`, written without its line break, only for USO.
struct Caso {
  const char *nome;
  std::vector<std::string> argumentos;
  Resultado resultado;
  int resultado_opcao, posicao;  // the options set, when the program runs
  const char *recusa;            // the first line on standard error, for USO
};

// googletest finds this by the argument's type and shows the case's name in a failure, instead of
// the bytes of the object.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

// Arguments are read from left to right and the first one that answers or is refused decides:
// "lista.txt --help" is refused before the help is reached, while "-rh" sets resultado and then
// answers with the help. A refusal inside a combined word shows the whole word: "-rx", not "x".
// Long names must match exactly, so "--res" and "--help=1" are both unknown.
const Caso casos[] = {
    {"SemArgumentos", {}, RODA, 0, 0, nullptr},
    {"R", {"-r"}, RODA, 1, 0, nullptr},
    {"Resultado", {"--resultado"}, RODA, 1, 0, nullptr},
    {"P", {"-p"}, RODA, 0, 1, nullptr},
    {"Posicao", {"--posicao"}, RODA, 0, 1, nullptr},
    {"RPJuntas", {"-rp"}, RODA, 1, 1, nullptr},
    {"PRJuntas", {"-pr"}, RODA, 1, 1, nullptr},
    {"CurtaELonga", {"-r", "--posicao"}, RODA, 1, 1, nullptr},
    {"Repetida", {"-r", "-r"}, RODA, 1, 0, nullptr},
    {"FimDasOpcoes", {"-r", "--"}, RODA, 1, 0, nullptr},
    {"H", {"-h"}, AJUDA, 0, 0, nullptr},
    {"Help", {"--help"}, AJUDA, 0, 0, nullptr},
    {"HJuntaAOutra", {"-rh"}, AJUDA, 0, 0, nullptr},
    {"HDepoisDeOpcao", {"-p", "--help"}, AJUDA, 0, 0, nullptr},
    {"V", {"-V"}, VERSAO, 0, 0, nullptr},
    {"Version", {"--version"}, VERSAO, 0, 0, nullptr},
    {"CurtaDesconhecida", {"-x"}, USO, 0, 0, "verum4l: opcao desconhecida: -x"},
    {"DesconhecidaJunta", {"-rx"}, USO, 0, 0, "verum4l: opcao desconhecida: -rx"},
    {"VMinusculo", {"-v"}, USO, 0, 0, "verum4l: opcao desconhecida: -v"},
    {"LongaDesconhecida", {"--bla"}, USO, 0, 0, "verum4l: opcao desconhecida: --bla"},
    {"LongaComValor", {"--help=1"}, USO, 0, 0, "verum4l: opcao desconhecida: --help=1"},
    {"LongaAbreviada", {"--res"}, USO, 0, 0, "verum4l: opcao desconhecida: --res"},
    {"LongaComSobra", {"--resultadoX"}, USO, 0, 0, "verum4l: opcao desconhecida: --resultadoX"},
    {"PosicaoComSobra", {"--posicaos"}, USO, 0, 0, "verum4l: opcao desconhecida: --posicaos"},
    {"Arquivo", {"lista.txt"}, USO, 0, 0, "verum4l: argumento inesperado: lista.txt"},
    {"ArquivoDepoisDeOpcao",
     {"-r", "lista.txt"},
     USO,
     0,
     0,
     "verum4l: argumento inesperado: lista.txt"},
    {"ArquivoAntesDeAjuda",
     {"lista.txt", "--help"},
     USO,
     0,
     0,
     "verum4l: argumento inesperado: lista.txt"},
    {"Hifen", {"-"}, USO, 0, 0, "verum4l: argumento inesperado: -"},
    {"Vazio", {""}, USO, 0, 0, "verum4l: argumento inesperado: "},
    {"OpcaoDepoisDoFim", {"--", "-r"}, USO, 0, 0, "verum4l: argumento inesperado: -r"},
    // An argument is shown in the safe form of typed text: an escape sequence
    // in it must not reach the terminal.
    {"OpcaoComEscape",
     {"-\x1b]0;PWNED\a"},
     USO,
     0,
     0,
     "verum4l: opcao desconhecida: -^[]0;PWNED^G"},
    {"ArgumentoComControles",
     {"a\nb\tc\x9b\xc2\x9b"},
     USO,
     0,
     0,
     "verum4l: argumento inesperado: a^Jb^IcM-^[M-BM-^["},
    {"ArgumentoComOverride",
     {"lista\xe2\x80\xae.txt"},
     USO,
     0,
     0,
     "verum4l: argumento inesperado: lista<U+202E>.txt"},
    {"ArgumentoAcentuado",
     {"li\xc3\xa7\xc3\xa3o.txt"},
     USO,
     0,
     0,
     "verum4l: argumento inesperado: li\xc3\xa7\xc3\xa3o.txt"},
};

class LeOpcoes : public testing::TestWithParam<Caso> {};

TEST_P(LeOpcoes, RespondeComoAListaPede) {
  // Every case runs as verum4l, whose name the expected refusals and the usage line carry.
  const Caso &c = GetParam();
  Resposta r = le(verum4l, c.argumentos);
  switch (c.resultado) {
    case RODA:
      EXPECT_EQ(r.status, -1) << "the program is to run";
      EXPECT_EQ(r.opcoes.resultado, c.resultado_opcao);
      EXPECT_EQ(r.opcoes.posicao, c.posicao);
      EXPECT_EQ(r.saida, "");
      EXPECT_EQ(r.erros, "");
      break;
    case AJUDA:
      EXPECT_EQ(r.status, 0);
      // rfind from position 0 can match only at the start, so this checks that the help begins
      // with these words.
      EXPECT_EQ(r.saida.rfind("verum4l: confere a forma", 0), 0u) << r.saida;
      EXPECT_NE(r.saida.find(uso_verum4l), std::string::npos) << r.saida;
      EXPECT_EQ(r.erros, "");
      break;
    case VERSAO:
      EXPECT_EQ(r.status, 0);
      // The whole output is compared. The program prints VERUM_VERSAO, or "0" when that is not
      // defined, so the expected macro must hold the same text.
      EXPECT_EQ(r.saida, std::string("verum4l ") + VERUM_VERSAO_ESPERADA + "\n");
      EXPECT_EQ(r.erros, "");
      break;
    case USO:
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.saida, "") << "a refusal writes nothing on standard output";
      // An exact match: the refusal, then the usage line, and nothing else.
      EXPECT_EQ(r.erros, std::string(c.recusa) + "\n" + uso_verum4l);
      break;
  }
}

// Names each test after its case, so a single one can be picked by a filter such as *RPJuntas.
INSTANTIATE_TEST_SUITE_P(Argumentos, LeOpcoes, testing::ValuesIn(casos),
                         [](const testing::TestParamInfo<Caso> &i) { return i.param.nome; });

// The options of the table that teaches and of the documents: -s sets -r too,
// the format in the same word or the next, an unknown or missing format refused.
TEST(LeOpcoes, SubformulasClassificaEFormato) {
  // The four option fields are compared only when the status is -1; in refused rows they are
  // fillers. In "-scf latex", s and c are set, f ends its word and takes the next one as the
  // format, and subformulas raises resultado after the loop, which gives 1, 1, 1. In "-sflatex"
  // the rest of the word is the format. A missing format shows the argument that asked for it
  // ("-rf"), an unknown one shows only its name ("html").
  const struct {
    std::vector<std::string> argumentos;
    int status, resultado, subformulas, classifica, formato;
    const char *recusa;
  } casos[] = {
      {{"-s"}, -1, 1, 1, 0, FORMATO_NENHUM, nullptr},
      {{"--subformulas"}, -1, 1, 1, 0, FORMATO_NENHUM, nullptr},
      {{"-c"}, -1, 0, 0, 1, FORMATO_NENHUM, nullptr},
      {{"--classifica", "-r"}, -1, 1, 0, 1, FORMATO_NENHUM, nullptr},
      {{"-f", "json"}, -1, 0, 0, 0, FORMATO_JSON, nullptr},
      {{"-fmarkdown"}, -1, 0, 0, 0, FORMATO_MARKDOWN, nullptr},
      {{"-scf", "latex"}, -1, 1, 1, 1, FORMATO_LATEX, nullptr},
      {{"-sflatex", "-c"}, -1, 1, 1, 1, FORMATO_LATEX, nullptr},
      {{"--formato=json"}, -1, 0, 0, 0, FORMATO_JSON, nullptr},
      {{"--formato", "markdown"}, -1, 0, 0, 0, FORMATO_MARKDOWN, nullptr},
      {{"-f", "html"}, 2, 0, 0, 0, 0, "verum4l: formato desconhecido: html"},
      {{"--formato=JSON"}, 2, 0, 0, 0, 0, "verum4l: formato desconhecido: JSON"},
      {{"--formato="}, 2, 0, 0, 0, 0, "verum4l: formato desconhecido: "},
      {{"-f"}, 2, 0, 0, 0, 0, "verum4l: falta o formato: -f"},
      {{"-rf"}, 2, 0, 0, 0, 0, "verum4l: falta o formato: -rf"},
      {{"--formato"}, 2, 0, 0, 0, 0, "verum4l: falta o formato: --formato"},
      {{"--subformula"}, 2, 0, 0, 0, 0, "verum4l: opcao desconhecida: --subformula"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(testing::PrintToString(c.argumentos));
    Resposta r = le(verum4l, c.argumentos);
    EXPECT_EQ(r.status, c.status);
    if (c.status == -1) {
      EXPECT_EQ(r.opcoes.resultado, c.resultado);
      EXPECT_EQ(r.opcoes.subformulas, c.subformulas);
      EXPECT_EQ(r.opcoes.classifica, c.classifica);
      EXPECT_EQ(r.opcoes.formato, c.formato);
      EXPECT_STREQ(r.opcoes.nome, "verum4l");
      EXPECT_EQ(r.erros, "");
    } else {
      EXPECT_EQ(r.erros, std::string(c.recusa) + "\n" + uso_verum4l);
    }
    // Holds for both outcomes: neither a run nor a refusal writes on standard output.
    EXPECT_EQ(r.saida, "");
  }
}

// The help speaks of the program it belongs to: its design's factors,
// connectives and exit word, and how it reads a sentence.
struct Ajuda {
  const char *nome;
  const Identidade *programa;
  // Each of `trechos` must be found in the help and none of `ausentes`, which catches the other
  // design's symbols or the wrong reading unit. The search respects case: "FIM" may not appear for
  // verumb, though "fim" must.
  std::vector<std::string> trechos, ausentes;
};

void PrintTo(const Ajuda &a, std::ostream *os) { *os << a.nome; }

// The "59 caracteres" expected here follows SENTENCA_MAXIMO and changes with it.
const Ajuda ajudas[] = {
    {"verum4l",
     &verum4l,
     {"Fatores: as letras A a Z", "-> (implica)", "<-> (equivalente)", "' (negacao",
      "Cada linha digitada", "59 caracteres", "qualquer tecla", "FIM, em qualquer caixa",
      "-r, --resultado", "-s, --subformulas", "-c, --classifica", "-p, --posicao",
      "-f, --formato=F", "markdown, latex ou json", "-h, --help", "-V, --version", "man verum4l"},
     {"palavra", "! (negacao"}},
    {"verum4", &verum4, {"Cada palavra digitada", "man verum4"}, {"Cada linha"}},
    {"verumb",
     &verumb,
     {"minusculas a a z", "> (implica)", "= (equivalente)", "! (negacao", "Cada linha digitada",
      "59 caracteres", "qualquer tecla", "com fim encerra", "uso: verumb", "man verumb"},
     {"->", "FIM"}},
};

class TextoDaAjuda : public testing::TestWithParam<Ajuda> {};

TEST_P(TextoDaAjuda, DescreveOProprioPrograma) {
  const Ajuda &a = GetParam();
  Resposta r = le(*a.programa, {"--help"});
  ASSERT_EQ(r.status, 0);
  for (const std::string &t : a.trechos) EXPECT_NE(r.saida.find(t), std::string::npos) << t;
  for (const std::string &t : a.ausentes) EXPECT_EQ(r.saida.find(t), std::string::npos) << t;
  // Walks the help line by line: `inicio` is a line's first byte and `fim` its line break, so the
  // difference is the width without the break. It is counted in bytes, so a UTF-8 accented letter
  // would count as two.
  std::string::size_type inicio = 0, fim;
  while ((fim = r.saida.find('\n', inicio)) != std::string::npos) {
    EXPECT_LE(fim - inicio, 80u) << "a help line wider than the screen: "
                                 << r.saida.substr(inicio, fim - inicio);
    inicio = fim + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Programas, TextoDaAjuda, testing::ValuesIn(ajudas),
                         [](const testing::TestParamInfo<Ajuda> &i) { return i.param.nome; });

// An answer that cannot be written is a failure, not a success: status 1 and
// a message on standard error.
TEST(RespostaDasOpcoes, SaidaQueNaoPodeSerEscritaDaStatus1) {
  for (const char *opcao : {"--help", "--version"}) {
    SCOPED_TRACE(opcao);
    // The helper le is not used: it captures standard output, and the write would then succeed.
    std::string copia[] = {"verum4l", opcao};
    char *argv[] = {copia[0].data(), copia[1].data(), nullptr};
    Opcoes opcoes;
    // Sends any earlier pending text to the real output; otherwise it would go to the full device
    // or be dropped by the purge below.
    fflush(stdout);
    // On Linux every write to /dev/full fails for lack of space. `salvo` keeps the real standard
    // output so that it can be put back.
    int salvo = dup(1), cheio = open("/dev/full", O_WRONLY);
    ASSERT_GE(salvo, 0);
    ASSERT_GE(cheio, 0);
    dup2(cheio, 1);
    close(cheio);
    testing::internal::CaptureStderr();
    int status = le_opcoes(2, argv, &verum4l, &opcoes);
    std::string erros = testing::internal::GetCapturedStderr();
    __fpurge(stdout);  // what could not be written is dropped, not written later
    // The error mark on a stream stays until cleared, and escrito tests it with ferror: left set,
    // it would make the next help or version in this process return 1 as well.
    clearerr(stdout);
    dup2(salvo, 1);
    close(salvo);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(erros, "verum4l: erro ao escrever a saida\n");
  }
}

}  // namespace
