// The key decoder: how many bytes each key takes and what it is, as terminals
// send keys, whole and cut in the middle.
#include "console/teclas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Caso {
  const char *nome;
  std::string bytes;
  int tomados;  // with `completo` set
  int tipo;
  int alt;
  int ctrl;
};

const Caso kCasos[] = {
    {"Letra", "a", 1, TECLA_TEXTO, 0, 0},
    {"LetraSeguidaDeOutra", "ab", 1, TECLA_TEXTO, 0, 0},
    {"Enter", "\r", 1, TECLA_TEXTO, 0, 0},
    {"Controle", "\x01", 1, TECLA_TEXTO, 0, 0},
    {"EAgudo", "\xc3\xa9", 2, TECLA_TEXTO, 0, 0},
    {"Euro", "\xe2\x82\xac", 3, TECLA_TEXTO, 0, 0},
    {"Emoji", "\xf0\x9f\x98\x80", 4, TECLA_TEXTO, 0, 0},
    {"Utf8SemContinuacao",
     "\xc3"
     "a",
     1, TECLA_TEXTO, 0, 0},
    {"ByteInvalido", "\xff", 1, TECLA_TEXTO, 0, 0},
    {"EscapeSozinho", "\x1b", 1, TECLA_ESCAPE, 0, 0},
    {"SetaParaCima", "\x1b[A", 3, TECLA_CIMA, 0, 0},
    {"SetaParaBaixo", "\x1b[B", 3, TECLA_BAIXO, 0, 0},
    {"SetaDireita", "\x1b[C", 3, TECLA_DIREITA, 0, 0},
    {"SetaEsquerda", "\x1b[D", 3, TECLA_ESQUERDA, 0, 0},
    {"CtrlSetaDireita", "\x1b[1;5C", 6, TECLA_DIREITA, 0, 1},
    {"CtrlSetaEsquerda", "\x1b[1;5D", 6, TECLA_ESQUERDA, 0, 1},
    {"AltSetaEsquerdaXterm", "\x1b[1;3D", 6, TECLA_ESQUERDA, 1, 0},
    {"MetaSetaDireitaXterm", "\x1b[1;9C", 6, TECLA_DIREITA, 1, 0},
    {"CtrlAltSeta", "\x1b[1;7D", 6, TECLA_ESQUERDA, 1, 1},
    {"ShiftSetaNaoEModificador", "\x1b[1;2D", 6, TECLA_ESQUERDA, 0, 0},
    {"ModificadorForaDaFaixa", "\x1b[1;17D", 7, TECLA_ESQUERDA, 0, 0},
    {"CtrlDelete", "\x1b[3;5~", 6, TECLA_APAGA, 0, 1},
    {"SoPrimeiroParametroNaoEModificador", "\x1b[5D", 4, TECLA_ESQUERDA, 0, 0},
    // rxvt's Ctrl arrows; its plain SS3 arrows stay plain.
    {"CtrlSetaEsquerdaRxvt", "\x1bOd", 3, TECLA_ESQUERDA, 0, 1},
    {"CtrlSetaDireitaRxvt", "\x1bOc", 3, TECLA_DIREITA, 0, 1},
    {"CtrlSetaParaCimaRxvt", "\x1bOa", 3, TECLA_CIMA, 0, 1},
    {"SetaEsquerdaSs3", "\x1bOD", 3, TECLA_ESQUERDA, 0, 0},
    {"ShiftSetaRxvtNaoESeta", "\x1b[d", 3, TECLA_OUTRA, 0, 0},
    {"SetaSs3", "\x1bOA", 3, TECLA_CIMA, 0, 0},
    {"InicioCsiH", "\x1b[H", 3, TECLA_INICIO, 0, 0},
    {"FimCsiF", "\x1b[F", 3, TECLA_FIM, 0, 0},
    {"Inicio1Til", "\x1b[1~", 4, TECLA_INICIO, 0, 0},
    {"Inicio7Til", "\x1b[7~", 4, TECLA_INICIO, 0, 0},
    {"Fim4Til", "\x1b[4~", 4, TECLA_FIM, 0, 0},
    {"Fim8Til", "\x1b[8~", 4, TECLA_FIM, 0, 0},
    {"InicioSs3", "\x1bOH", 3, TECLA_INICIO, 0, 0},
    {"FimSs3", "\x1bOF", 3, TECLA_FIM, 0, 0},
    {"Delete", "\x1b[3~", 4, TECLA_APAGA, 0, 0},
    {"ShiftDelete", "\x1b[3;2~", 6, TECLA_APAGA, 0, 0},
    {"F5", "\x1b[15~", 5, TECLA_OUTRA, 0, 0},
    {"F1DoConsoleLinux", "\x1b[[A", 4, TECLA_OUTRA, 0, 0},
    {"F1DoConsoleLinuxCortado", "\x1b[[", 3, TECLA_OUTRA, 0, 0},
    {"ParametroEnorme", "\x1b[5555555555A", 13, TECLA_CIMA, 0, 0},
    {"ParametroEnormeComTil", "\x1b[99999999999~", 14, TECLA_OUTRA, 0, 0},
    {"F1Ss3", "\x1bOP", 3, TECLA_OUTRA, 0, 0},
    {"F1Ss3ComShift", "\x1bO2P", 4, TECLA_OUTRA, 0, 0},
    {"F1Ss3ComParametros", "\x1bO1;2P", 6, TECLA_OUTRA, 0, 0},
    {"Ss3ComCtrl", "\x1bO5A", 4, TECLA_CIMA, 0, 1},
    {"CsiComIntermediario", "\x1b[1 q", 5, TECLA_OUTRA, 0, 0},
    {"CsiPrivado", "\x1b[?25h", 6, TECLA_OUTRA, 0, 0},
    {"AltX", "\x1bx", 2, TECLA_TEXTO, 1, 0},
    {"AltEAgudo", "\x1b\xc3\xa9", 3, TECLA_TEXTO, 1, 0},
    {"AltSeta", "\x1b\x1b[A", 4, TECLA_CIMA, 1, 0},
    {"AltSetaEsquerdaRxvt", "\x1b\x1b[D", 4, TECLA_ESQUERDA, 1, 0},
    {"AltBackspace", "\x1b\x7f", 2, TECLA_TEXTO, 1, 0},
    {"AltF5", "\x1b\x1b[15~", 6, TECLA_OUTRA, 1, 0},
    {"AltEscape", "\x1b\x1b", 2, TECLA_ESCAPE, 1, 0},
    {"AltColchete", "\x1b[", 2, TECLA_OUTRA, 1, 0},
    // A byte that belongs to no sequence ends it and starts the next key.
    {"CsiQuebrado", "\x1b[1\n", 3, TECLA_OUTRA, 0, 0},
    {"SeguidaDeTexto", "\x1b[Ax", 3, TECLA_CIMA, 0, 0},
};

std::string nome(const testing::TestParamInfo<Caso> &i) { return i.param.nome; }
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class Decodifica : public testing::TestWithParam<Caso> {};

TEST_P(Decodifica, UmaTeclaInteira) {
  const Caso &c = GetParam();
  const unsigned char *p = (const unsigned char *)c.bytes.data();
  Tecla t = {-1, -1, -1};  // whatever the caller held: every answer sets them all
  EXPECT_EQ(decodifica_tecla(p, (int)c.bytes.size(), 1, &t), c.tomados);
  EXPECT_EQ(t.tipo, c.tipo);
  EXPECT_EQ(t.alt, c.alt);
  EXPECT_EQ(t.ctrl, c.ctrl);
}

// Cut anywhere before its end (its bytes came in several reads), a key asks
// for the rest instead of being taken as something shorter.
TEST_P(Decodifica, CortadaPedeOResto) {
  const Caso &c = GetParam();
  const unsigned char *p = (const unsigned char *)c.bytes.data();
  for (int n = 1; n < c.tomados; n++) {
    Tecla t;
    EXPECT_EQ(decodifica_tecla(p, n, 0, &t), 0) << "cut after " << n << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Teclas, Decodifica, testing::ValuesIn(kCasos), nome);

TEST(Decodifica, SequenciaSemFimNaoPrendeATecla) {
  std::string longa = "\x1b[" + std::string(100, '1');
  Tecla t;
  int r = decodifica_tecla((const unsigned char *)longa.data(), (int)longa.size(), 0, &t);
  EXPECT_EQ(r, TECLA_MAX_BYTES) << "a flood of parameters is one key once it is this long";
  EXPECT_EQ(t.tipo, TECLA_OUTRA);
}

// What one read holds at a key wait: a paste when it holds more than one key
// and a line end.
TEST(FormaDeColagem, MaisDeUmaTeclaEUmFimDeLinha) {
  const struct {
    std::string bytes;
    int colagem;
  } casos[] = {
      {"x", 0},
      {"\r", 0},
      {"\n", 0},
      {"\r\n", 0},          // Enter as some serial terminals send it
      {"\x1b[15~", 0},      // F5: one key of five bytes
      {"\xc3\xa9", 0},      // one letter of two bytes
      {"abc", 0},           // keys without a line end
      {"\x1b[A\x1b[B", 0},  // two arrows
      {"x\r", 1},
      {"\rx", 1},
      {"\r\r", 1},
      {"\r\nx", 1},
      {"a&b\rc&d\re&f\r", 1},
      {"c&d\n", 1},
      {"\x1b[A\r", 1},
  };
  for (const auto &c : casos)
    EXPECT_EQ(forma_de_colagem((const unsigned char *)c.bytes.data(), (int)c.bytes.size()),
              c.colagem)
        << testing::PrintToString(c.bytes);
}

}  // namespace
