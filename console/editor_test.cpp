// The line editor's logic: keys (as terminals send them) applied to a line,
// the terminal's own editing characters, literal next, and the history.
#include "console/editor.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

namespace {

// The editing characters of a usual terminal: erase ^?, kill ^U, word erase
// ^W, end of file ^D, literal next ^V, interrupt ^C, quit ^\, suspend ^Z.
const Controles kControles = {0x7f, 0x15, 0x17, 0x04, 0x16, 0x03, 0x1c, 0x1a};

struct Resultado {
  std::string texto;
  int cursor;
  int ultimo;  // what the last key did
};

// Types `teclas` into `l` through the console's own feeding of keys (a
// literal next puts the next key's bytes into the line as they are), all of
// them typed (none pasted) and nothing more coming after them.
Resultado digita(Linha *l, const std::string &teclas) {
  const unsigned char *p = (const unsigned char *)teclas.data();
  const std::string nada_colado(teclas.size(), '\0');
  const unsigned char *colado = (const unsigned char *)nada_colado.data();
  int n = (int)teclas.size(), k = 0, ultimo = EFEITO_SEGUE;
  Digitacao d = {};
  while (k < n) {
    k += editor_alimenta(&d, l, p + k, colado + k, n - k, 1, &kControles, &ultimo);
    if (ultimo == EFEITO_ENTER || ultimo == EFEITO_FIM) break;
  }
  return {std::string(l->texto, l->tamanho), l->cursor, ultimo};
}

Resultado digita(const std::string &teclas) {
  Linha l;
  linha_limpa(&l);
  return digita(&l, teclas);
}

const std::string ESQUERDA = "\x1b[D", DIREITA = "\x1b[C", CIMA = "\x1b[A", BAIXO = "\x1b[B",
                  INICIO = "\x1b[H", FIM = "\x1b[4~", APAGA = "\x1b[3~";

struct Caso {
  const char *nome;
  std::string teclas;
  Resultado esperado;
};

const Caso kCasos[] = {
    {"Texto", "abc", {"abc", 3, EFEITO_SEGUE}},
    {"InsereNoMeio", "abc" + ESQUERDA + ESQUERDA + "X", {"aXbc", 2, EFEITO_SEGUE}},
    {"InicioEFim", "abc" + INICIO + "X" + FIM + "Y", {"XabcY", 5, EFEITO_SEGUE}},
    {"CtrlAECtrlE", "abc\x01X\x05Y", {"XabcY", 5, EFEITO_SEGUE}},
    {"CtrlBECtrlF", "abc\x02\x02\x06X", {"abXc", 3, EFEITO_SEGUE}},
    {"DireitaNoFimNaoPassa", "ab" + DIREITA + DIREITA, {"ab", 2, EFEITO_SEGUE}},
    {"EsquerdaNoInicioNaoPassa", "ab" + INICIO + ESQUERDA + "X", {"Xab", 1, EFEITO_SEGUE}},
    {"ApagaAntes", "abc" + ESQUERDA + "\x7f", {"ac", 1, EFEITO_SEGUE}},
    {"ApagaNoInicioNada", INICIO + "\x7f", {"", 0, EFEITO_SEGUE}},
    {"DeleteNoCursor", "abc" + INICIO + APAGA, {"bc", 0, EFEITO_SEGUE}},
    {"DeleteNoFimNada", "abc" + APAGA, {"abc", 3, EFEITO_SEGUE}},
    {"ApagaPalavra", "ab cd\x17", {"ab ", 3, EFEITO_SEGUE}},
    {"ApagaPalavraDepoisDeBrancos", "ab cd  \x17", {"ab ", 3, EFEITO_SEGUE}},
    {"MataAteOCursor", "abc" + ESQUERDA + "\x15", {"c", 0, EFEITO_SEGUE}},
    {"FimDaEntradaNaLinhaVazia", "\x04", {"", 0, EFEITO_FIM}},
    {"FimDaEntradaComTextoNada", "a\x04", {"a", 1, EFEITO_SEGUE}},
    {"EnterCr", "ab\r", {"ab", 2, EFEITO_ENTER}},
    {"EnterLf", "ab\n", {"ab", 2, EFEITO_ENTER}},
    {"UnidadeDeDoisBytes", "\xc3\xa9" + ESQUERDA + "x", {"x\xc3\xa9", 1, EFEITO_SEGUE}},
    {"ApagaCaracterLargo", "a\xe4\xb8\xad\x7f", {"a", 1, EFEITO_SEGUE}},
    {"ApagaByteInvalido", "a\xff\x7f", {"a", 1, EFEITO_SEGUE}},
    // Bytes put in, or brought together by a removal, that make one character
    // with the bytes across the cursor: the cursor goes after that character.
    {"InsercaoQueFormaUmCaracter", "\x87\x01\xc3", {"\xc3\x87", 2, EFEITO_SEGUE}},
    {"RemocaoQueFormaUmCaracter",
     "\xe2"
     "A"
     "\x82\xac" +
         ESQUERDA + ESQUERDA + "\x7f",
     {"\xe2\x82\xac", 3, EFEITO_SEGUE}},
    {"LiteralDeControle", "a\x16\x03", {"a\x03", 2, EFEITO_SEGUE}},
    {"LiteralDeApagar", "a\x16\x7f", {"a\x7f", 2, EFEITO_SEGUE}},
    {"LiteralDeSequencia", "\x16" + CIMA, {"\x1b[A", 3, EFEITO_SEGUE}},
    {"LiteralDoProprioLiteral", "\x16\x16", {"\x16", 1, EFEITO_SEGUE}},
    {"Interrompe", "a\x03", {"a", 1, EFEITO_INTERROMPE}},
    {"Sai", "a\x1c", {"a", 1, EFEITO_SAI}},
    {"Suspende", "a\x1a", {"a", 1, EFEITO_SUSPENDE}},
    {"AltNaoEntra", "a\x1bx", {"a", 1, EFEITO_SEGUE}},
    {"TeclaDeFuncaoNaoEntra", "a\x1b[15~\x1bOP", {"a", 1, EFEITO_SEGUE}},
    {"EscapeNaoEntra", "a\x1b", {"a", 1, EFEITO_SEGUE}},
    {"OutrosControlesEntram", "a\x07\x08", {"a\x07\x08", 3, EFEITO_SEGUE}},
};

std::string nome(const testing::TestParamInfo<Caso> &i) { return i.param.nome; }
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class Editor : public testing::TestWithParam<Caso> {
 protected:
  void SetUp() override { historico_esquece(); }
};

TEST_P(Editor, Teclas) {
  const Caso &c = GetParam();
  Resultado r = digita(c.teclas);
  EXPECT_EQ(r.texto, c.esperado.texto);
  EXPECT_EQ(r.cursor, c.esperado.cursor);
  EXPECT_EQ(r.ultimo, c.esperado.ultimo);
}

INSTANTIATE_TEST_SUITE_P(Editor, Editor, testing::ValuesIn(kCasos), nome);

TEST(EditorLinha, LinhaCheiaNaoPassaDoTamanho) {
  Linha l;
  linha_limpa(&l);
  Resultado r = digita(&l, std::string(EDITOR_BYTES + 40, 'a'));
  EXPECT_EQ((int)r.texto.size(), EDITOR_BYTES);
  EXPECT_TRUE(l.transbordou);
  // A character of several bytes that does not fit whole is not cut.
  linha_limpa(&l);
  digita(&l, std::string(EDITOR_BYTES - 1, 'a') + "\xc3\xa9");
  EXPECT_EQ(l.tamanho, EDITOR_BYTES - 1);
}

// Pasted bytes are text, control characters included; a pasted CR ends the
// line, and a pasted LF right after it belongs to that line end even when it
// is fed with the next line.
TEST(EditorColagem, TextoEFimDeLinha) {
  const unsigned char bytes[] = {'a', 0x03, '\r', '\n', 'b'};
  const unsigned char colado[] = {1, 1, 1, 1, 1};
  Digitacao d = {};
  Linha l;
  linha_limpa(&l);
  int efeito;
  int k = editor_alimenta(&d, &l, bytes, colado, 5, 1, &kControles, &efeito);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(efeito, EFEITO_ENTER);
  EXPECT_EQ(std::string(l.texto, l.tamanho), "a\x03");
  linha_limpa(&l);
  k += editor_alimenta(&d, &l, bytes + k, colado + k, 5 - k, 1, &kControles, &efeito);
  EXPECT_EQ(k, 5);
  EXPECT_EQ(efeito, EFEITO_SEGUE);
  EXPECT_EQ(std::string(l.texto, l.tamanho), "b");
}

class Historico : public testing::Test {
 protected:
  void SetUp() override {
    historico_esquece();
    for (const char *s : {"um", "dois", "dois", "", "tres"}) historico_guarda(s, (int)strlen(s));
    historico_recomeca();
  }
};

TEST_F(Historico, CimaEBaixoAndamPelasSentencasDaSessao) {
  Linha l;
  linha_limpa(&l);
  EXPECT_EQ(digita(&l, "rascunho" + CIMA).texto, "tres");
  EXPECT_EQ(digita(&l, CIMA).texto, "dois") << "a line equal to the one before is kept once";
  EXPECT_EQ(digita(&l, CIMA).texto, "um") << "an empty line is not kept";
  EXPECT_EQ(digita(&l, CIMA).texto, "um") << "nothing before the oldest";
  EXPECT_EQ(digita(&l, BAIXO + BAIXO).texto, "tres");
  Resultado r = digita(&l, BAIXO);
  EXPECT_EQ(r.texto, "rascunho") << "down past the most recent gives back the line being typed";
  EXPECT_EQ(r.cursor, 8);
  EXPECT_EQ(digita(&l, BAIXO).texto, "rascunho");
}

TEST_F(Historico, LinhaTrazidaPodeSerEditada) {
  Linha l;
  linha_limpa(&l);
  Resultado r = digita(&l, CIMA + ESQUERDA + "\x7f" + "X");
  EXPECT_EQ(r.texto, "trXs");
  EXPECT_EQ(r.cursor, 3);
}

TEST(HistoricoCheio, AsMaisAntigasSaem) {
  historico_esquece();
  for (int k = 0; k < HISTORICO_ENTRADAS + 10; k++) {
    char s[16];
    int n = snprintf(s, sizeof s, "s%d", k);
    historico_guarda(s, n);
  }
  historico_recomeca();
  Linha l;
  linha_limpa(&l);
  std::string mais_antiga;
  for (int k = 0; k < HISTORICO_ENTRADAS + 20; k++) mais_antiga = digita(&l, CIMA).texto;
  EXPECT_EQ(mais_antiga, "s10");
  EXPECT_EQ(digita(&l, BAIXO).texto, "s11");
  // Long lines fill the room before the count does: as many as fit are kept,
  // the most recent ones.
  historico_esquece();
  const int cabem = HISTORICO_BYTES / EDITOR_BYTES;
  for (int k = 0; k < 2 * cabem; k++) {
    std::string longa(EDITOR_BYTES, (char)('a' + k % 26));
    historico_guarda(longa.data(), (int)longa.size());
  }
  historico_recomeca();
  linha_limpa(&l);
  int andadas = 0;
  std::string antes;
  for (std::string agora; (agora = digita(&l, CIMA).texto) != antes; antes = agora) andadas++;
  EXPECT_EQ(andadas, cabem);
  EXPECT_EQ(antes, std::string(EDITOR_BYTES, (char)('a' + cabem % 26)));
  historico_esquece();
}

}  // namespace
