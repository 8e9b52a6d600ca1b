// Sentences holding bytes no user means to type (NUL, escape sequences,
// control bytes, DEL, invalid UTF-8, C1 controls) are judged like any other characters, by
// their role (design A: "other" characters; design B: no role, so the sentence
// is invalid), and break nothing: the screen is not cleared by an escape
// sequence inside a sentence, the dialog goes on, the next sentence is judged
// alone. A line longer than a sentence may be (60 characters, or thousands) is
// refused with the overlong notice and nothing of it reaches the next read;
// this is the one place for the console's overlong-line cases (verum4's
// overlong word, left pending words and all, stays with its word tests).
//
// On the terminal, bytes that edit the line or send signals (Ctrl-C, Ctrl-Z,
// Ctrl-D, DEL, Ctrl-U, Ctrl-A, an escape sequence, ...) are put into a line by
// typing Ctrl-V before each. The screen shows every byte in a safe form.
// Through a pipe they come as they are; the screens then go to a file as a
// transcript (rows of each screen, a form-feed line at each clear).
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

// What design A answers: accepted with these factors, or an error code.
struct VereditoA {
  std::string fatores;  // accepted when not empty
  int codigo;
};

struct Hostil {
  const char *nome;
  std::string digitado;  // keys sent, Ctrl-V included
  std::string eco;       // what the screen shows; empty: not compared
  VereditoA a;           // design B finds every one of these invalid
};

const std::string kV = "\x16";  // Ctrl-V: the next key is taken literally

const std::vector<Hostil> kHostis = {
    // ESC [ 2 J is the clear-screen sequence: taken literally, a sentence of four
    // other or factor characters; J is a factor, last, so design A accepts it.
    {"LimpaTelaSozinho", kV + "\x1b[2J", "^[[2J", {"J", 0}},
    {"LimpaTelaNoMeio", "a&" + kV + "\x1b[2Jb", "a&^[[2Jb", {"", 8}},
    {"ResetDoTerminal",
     kV + "\x1b"
          "c",
     "^[c",
     {"C", 0}},
    {"CursorParaOInicio", kV + "\x1b[H" + kV + "\x1b[1;1Ha", "^[[H^[[1;1Ha", {"", 6}},
    // Typed without Ctrl-V, a sequence is one key the editor has no use for: it
    // puts nothing into the line.
    {"SequenciaSemLiteralNaoEntra",
     "a\x1b[2J\x1b[15~\x1b"
     "c&",
     "a&",
     {"", 2}},
    {"NulNoMeio", "a" + kV + std::string(1, '\0') + "b", "a^@b", {"", 6}},
    {"NulNoInicio", kV + std::string(1, '\0') + "a", "^@a", {"A", 0}},
    // Control characters edit the line (Ctrl-A, Ctrl-B, Ctrl-H, Ctrl-N, Ctrl-_) or
    // do nothing (Ctrl-G): Ctrl-V puts them in.
    {"Controles",
     "a" + kV + "\x01" + kV + "\x02" + kV + "\x07" + kV + "\x08" + kV + "\x0e" + kV + "\x1f",
     "a^A^B^G^H^N^_",
     {"", 6}},
    {"ControlesNoInicio",
     kV + "\x01" + kV + "\x02" + kV + "\x07" + kV + "\x08" + kV + "\x0e" + kV + "\x1f" + "a",
     "^A^B^G^H^N^_a",
     {"A", 0}},
    {"EspeciaisDaLinha",
     "a" + kV + "\x03" + kV + "\x1a" + kV + "\x04" + kV + "\x7f" + kV + "\x15" + kV + "\x1c" + kV +
         "\x17" + kV + "\x12" + kV + kV,
     "a^C^Z^D^?^U^\\^W^R^V",
     {"", 6}},
    {"DelNoInicio", kV + "\x7f" + "a", "^?a", {"A", 0}},
    // Bytes that are not UTF-8 are shown in `cat -v` notation, never sent raw.
    {"Utf8Invalido",
     "a\xff\xc3"
     "b",
     "aM-^?M-Cb",
     {"", 6}},
    {"Utf8InvalidoNoInicio",
     "\xff\xc3\x80\x80"
     "a",
     "M-^?\xc3\x80M-^@a",
     {"A", 0}},
    // An 8-bit CSI and an encoded C1 control are controls too.
    {"C1",
     "a\x9b"
     "2J\xc2\x9b",
     "aM-^[2JM-BM-^[",
     {"", 6}},
};

void PrintTo(const Hostil &h, std::ostream *os) { *os << h.nome; }

Tela abaixo_do_veredito(const Programa &p, const VereditoA &v) {
  if (!p.desenho_a) return {kInvalidaB};
  return v.fatores.empty() ? abaixo_rejeitada(p, v.codigo) : abaixo_aceita(p, v.fatores);
}

using ParamHostil = std::tuple<Programa, Hostil>;

class NoTerminal : public testing::TestWithParam<ParamHostil> {};

TEST_P(NoTerminal, JulgadaComoOutrosCaracteres) {
  const auto &[p, h] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia(h.digitado + "\n");
  // The whole screen: above the typed row nothing was cleared or moved.
  const Tela tela = tela_apos(p, h.eco, abaixo_do_veredito(p, h.a));
  ASSERT_TRUE(espera_tela(t, tela, Modo::tecla, apos(tela), h.eco.empty() ? linha_entrada(p) : 0));
  // The dialog goes on as usual.
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p)) << "(after the key)";
  EXPECT_TRUE(confere_sonda(t, p));
}

std::string nome_hostil(const testing::TestParamInfo<ParamHostil> &i) {
  return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, NoTerminal,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::ValuesIn(kHostis)),
                         nome_hostil);

// The rows of a transcript page: each row with its trailing blanks removed,
// then a line break.
std::string pagina(const Tela &linhas) {
  size_t usadas = linhas.size();
  while (usadas > 0 && linhas[usadas - 1].empty()) usadas--;
  std::string s;
  for (size_t k = 0; k < usadas; k++) s += sem_brancos_finais(linhas[k]) + "\n";
  return s;
}

// The transcript after the probe sentence has been read from the pipe: its
// page (and verumb's table for it), then the prompt at which input ran out.
std::string depois_da_sonda(const Programa &p) {
  std::string s = pagina(tela_apos(p, sonda(p), abaixo_da_sonda(p))) + "\f\n";
  if (!p.desenho_a) s += pagina(tabela_b_de_a()) + "\f\n";
  return s + pagina(tela_prompt(p));
}

// Runs `p` with `entrada` through a pipe on standard input and standard output
// to a file; returns the transcript and checks the program ended with status 0.
testing::AssertionResult roda_por_cano(const Programa &p, const std::string &entrada,
                                       std::string *transcrito) {
  Cano cano;
  Arquivo saida;
  TerminalTeste t;
  if (!t.inicia({programa(p.nome)}, cano.nome_leitura(), saida.nome))
    return testing::AssertionFailure() << "not started";
  cano.fecha_leitura();
  bool gravou = cano.grava(entrada);
  cano.fecha_escrita();
  testing::AssertionResult fim = esperas::termina(t, Fim::status(0), nullptr);
  *transcrito = saida.conteudo();
  if (!gravou) return testing::AssertionFailure() << "the program stopped reading its input";
  return fim;
}

// Control bytes straight from a pipe: nothing interprets them on the way.
// The program shows them itself, in caret notation, and judges them as bytes.
class PorCano : public testing::TestWithParam<Programa> {};

TEST_P(PorCano, BytesDeControleSaoCaracteres) {
  const Programa &p = GetParam();
  const std::string bytes = std::string("a\x00\x03\x04\x15\x1a\x1b[2J\x7f\x1c", 12) + "\xff\xc3";
  const std::string eco = "a^@^C^D^U^Z^[[2J^?^\\M-^?M-C";
  std::string transcrito;
  ASSERT_TRUE(roda_por_cano(p, bytes + "\n" + sonda(p) + "\n", &transcrito));
  EXPECT_EQ(transcrito, pagina(tela_apos(p, eco, abaixo_do_veredito(p, {"", 6}))) + "\f\n" +
                            depois_da_sonda(p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, PorCano, testing::ValuesIn(desenhos()), nome_do_programa);

// A line longer than the 59 characters a sentence holds, from a pipe: 60 (one
// too many), 3000, and 5000 (more than one read of the console's 4096-byte
// input buffer). It is refused once, its echo shown whole, and the next line is
// the next sentence. verum4 too: its word reader takes the same run of bytes as
// one overlong word.
using ParamLonga = std::tuple<Programa, int>;

class LinhaLonga : public testing::TestWithParam<ParamLonga> {};

TEST_P(LinhaLonga, RecusadaSemSobras) {
  const auto &[p, tamanho] = GetParam();
  const std::string longa(tamanho, 'a');
  std::string transcrito;
  ASSERT_TRUE(roda_por_cano(p, longa + "\n" + sonda(p) + "\n", &transcrito));
  EXPECT_EQ(transcrito, pagina(tela_apos(p, longa, {kLonga})) + "\f\n" + depois_da_sonda(p));
}

std::string nome_longa(const testing::TestParamInfo<ParamLonga> &i) {
  return std::get<0>(i.param).nome + "_" + std::to_string(std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(PorLeitor, LinhaLonga,
                         testing::Combine(testing::Values(kVerum4, kVerum4l, kVerumb),
                                          testing::Values(60, 3000, 5000)),
                         nome_longa);

// The same typed on the terminal (a canonical line takes at most 4095
// characters). The first 59 characters alone would be an accepted sentence, so
// a silent cut would show as a verdict. The notice stands where a verdict
// would, under the echo however many rows it wraps onto; after the key the
// probe is judged alone.
std::string longa_no_terminal(const Programa &p, int tamanho) {
  std::string s = p.desenho_a ? "A&" : "a&";
  while ((int)s.size() < 58) s += s.substr(0, 2);
  s += p.desenho_a ? "B" : "a";  // 59 characters: A&A&...&B, a&a&...&a
  while ((int)s.size() < tamanho) s += p.desenho_a ? "&C" : "!&b";
  return s.substr(0, tamanho);
}

class LinhaLongaNoTerminal : public testing::TestWithParam<ParamLonga> {};

TEST_P(LinhaLongaNoTerminal, AvisoNoLugarDoVereditoESemSobras) {
  const auto &[p, tamanho] = GetParam();
  const std::string longa = longa_no_terminal(p, tamanho);
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia(longa + "\n");
  ASSERT_TRUE(espera_tela_com_cursor(t, tela_apos(p, longa, {kLonga}), Modo::tecla));
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p));
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, LinhaLongaNoTerminal,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::Values(60, 67, 100, 150, 200)),
                         nome_longa);

}  // namespace
