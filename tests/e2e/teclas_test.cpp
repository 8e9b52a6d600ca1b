// The key wait of the four programs takes one key press, however many bytes
// the key sends, and leaves nothing of it behind: after the key the next
// prompt screen appears and the sentence typed next is judged alone. Also when
// the key's bytes come in two writes a few milliseconds apart, as over a slow
// line. (verumb: the key wait after an invalid verdict.)
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

struct Tecla {
  const char *nome;
  std::string bytes;
  size_t corte;  // 0: one write; otherwise the second write starts at this byte
};

const std::vector<Tecla> kTeclas = {
    {"Letra", "x", 0},
    {"Enter", "\r", 0},
    {"SetaParaCima", "\x1b[A", 0},
    {"SetaParaCimaPartida", "\x1b[A", 1},
    {"SetaParaCimaPartidaNoColchete", "\x1b[A", 2},
    {"CtrlSetaDireita", "\x1b[1;5C", 0},
    {"CtrlSetaDireitaPartida", "\x1b[1;5C", 4},
    {"F5", "\x1b[15~", 0},
    {"F5Partida", "\x1b[15~", 3},
    {"F1DoConsoleLinux", "\x1b[[A", 0},
    {"F1Ss3", "\x1bOP", 0},
    {"F1Ss3Partida", "\x1bOP", 2},
    {"AltX", "\x1bx", 0},
    {"AltXPartida", "\x1bx", 1},
    {"EAgudo", "\xc3\xa9", 0},
    {"EAgudoPartido", "\xc3\xa9", 1},
    {"Euro", "\xe2\x82\xac", 0},
    {"EuroPartido", "\xe2\x82\xac", 2},
    {"Emoji", "\xf0\x9f\x98\x80", 0},
    {"EmojiPartido", "\xf0\x9f\x98\x80", 1},
    {"EscapeSozinho", "\x1b", 0},
};

void PrintTo(const Tecla &t, std::ostream *os) { *os << t.nome; }

using Param = std::tuple<Programa, Tecla>;

class Teclas : public testing::TestWithParam<Param> {};

TEST_P(Teclas, UmaTeclaENadaSobra) {
  const auto &[p, tecla] = GetParam();
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(vai_a_espera_tecla(t, p));
  envia_partido(t, tecla.bytes, tecla.corte);
  ASSERT_TRUE(espera_prompt(t, p)) << "(after the key)";
  EXPECT_TRUE(confere_sonda(t, p));
}

std::string nome_param(const testing::TestParamInfo<Param> &i) {
  return std::get<0>(i.param).nome + "_" + std::get<1>(i.param).nome;
}

INSTANTIATE_TEST_SUITE_P(Todos, Teclas,
                         testing::Combine(testing::ValuesIn(programas()),
                                          testing::ValuesIn(kTeclas)),
                         nome_param);

// Two keys pressed one after the other are two keys: after a valid sentence
// verumb waits for one key before its table and another one after it, and an
// arrow key for each leaves the dialog at the next prompt, the probe alone.
TEST(TeclasVerumb, DuasSetasSaoDuasTeclas) {
  const Programa &p = programas()[3];
  ASSERT_EQ(p.nome, "verumb");
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia("a\n");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a", abaixo_aceita(p, "a")), TECLA));
  t.envia("\x1b[B");
  ASSERT_TRUE(espera_tela(t, tela_esperada(tabela_b_de_a()), TECLA));
  t.envia("\x1b[B");
  ASSERT_TRUE(espera_prompt(t, p));
  EXPECT_TRUE(confere_sonda(t, p));
}

}  // namespace
