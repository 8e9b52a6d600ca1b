// The key wait of the four programs takes one key press, however many bytes
// the key sends, and leaves nothing of it behind: after the key the next
// prompt screen appears and the sentence typed next is judged alone. Also when
// the key's bytes come in two writes a few milliseconds apart, as over a slow
// line. (verumb: the key wait after an invalid verdict.) This is the one place
// for the console's arrow-key cases.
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
    // Alt with a special key, and SS3 keys with modifiers: one key each.
    {"AltSeta", "\x1b\x1b[A", 0},
    {"AltSetaPartida", "\x1b\x1b[A", 1},
    {"AltF5", "\x1b\x1b[15~", 0},
    {"F1Ss3ComShift", "\x1bO2P", 0},
    {"F1Ss3ComParametros", "\x1bO1;2P", 0},
    {"SetaSs3ComCtrl", "\x1bO5A", 0},
    // Flow control is off at a key wait: these are keys too.
    {"CtrlS", "\x13", 0},
    {"CtrlQ", "\x11", 0},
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

INSTANTIATE_TEST_SUITE_P(PorDesenho, Teclas,
                         testing::Combine(testing::ValuesIn(desenhos()),
                                          testing::ValuesIn(kTeclas)),
                         nome_param);

// Two keys pressed one after the other are two keys: after a valid sentence
// verumb waits for one key before its table and another one after it, and an
// arrow key for each leaves the dialog at the next prompt, the probe alone.
TEST(TeclasVerumb, DuasSetasSaoDuasTeclas) {
  const Programa &p = kVerumb;
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  t.envia("a\n");
  ASSERT_TRUE(espera_aceita(t, p, "a", "a"));
  t.envia("\x1b[B");
  ASSERT_TRUE(espera_tela_com_cursor(t, tabela_b_de_a(), Modo::tecla));
  t.envia("\x1b[B");
  ASSERT_TRUE(espera_prompt(t, p));
  EXPECT_TRUE(confere_sonda(t, p));
}

// The screen from row `de` down as one run of text: each row padded to its 80
// columns, so a text that wraps from one row onto the next reads whole.
std::string corrido(const TerminalTeste &t, int de) {
  std::string s;
  for (int n = de; n <= 25; n++) s += t.linha(n) + brancos(80 - colunas(t.linha(n)));
  return s;
}

// A UTF-8 lead byte, then a byte that is no continuation, in one write: the
// lead alone is the key, and the bytes after it are typed input that the next
// read takes, first byte included, shown at its prompt. Each sentence is judged
// otherwise without its first byte: "&A" fails with code 0 and "&a" is invalid
// only when "&" is first; "A" and "a" alone are accepted. (The write holds no
// line end: with one it would have the shape of a paste, which is no key.)
struct LeadSemContinuacao {
  std::string depois;    // the sentence after the lead byte
  std::string veredito;  // the verdict on that sentence
};

LeadSemContinuacao lead_sem_continuacao(const Programa &p) {
  return p.desenho_a ? LeadSemContinuacao{"&A", mensagem_a(0)}
                     : LeadSemContinuacao{"&a", kInvalidaB};
}

class LeadUtf8 : public testing::TestWithParam<Programa> {};

TEST_P(LeadUtf8, BytesAposOLeadVaoParaALeituraSeguinte) {
  const Programa &p = GetParam();
  const LeadSemContinuacao caso = lead_sem_continuacao(p);
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa(p.nome)}));
  ASSERT_TRUE(vai_a_espera_tecla(t, p));
  // The verdict before the key may be the same text (design B has one): the
  // typed row of that pass must be gone first, cleared by the next pass.
  const std::string digitada_antes = t.linha(linha_entrada(p));
  t.envia("\xc3" + caso.depois);
  ASSERT_TRUE(espera_tela(t, tela_apos(p, caso.depois, {}), Modo::linha));
  t.envia("\n");
  auto julgada = [&] {
    return esperas::no_modo(t, Modo::tecla) && t.linha(linha_entrada(p)) != digitada_antes &&
           corrido(t, linha_entrada(p)).find(caso.veredito) != std::string::npos;
  };
  ASSERT_TRUE(t.espera(julgada, kPrazo))
      << "\"" << caso.depois << "\" not judged whole after the key; screen:\n"
      << t.tela_texto();
  t.envia("x");
  ASSERT_TRUE(espera_prompt(t, p)) << "(after the key)";
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, LeadUtf8, testing::ValuesIn(desenhos()), nome_do_programa);

}  // namespace
