// The line editor's logic: keys (as terminals send them) applied to a line,
// the terminal's own editing characters, literal next, the kill buffer, undo,
// the history and its reverse search.
#include "console/editor.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <initializer_list>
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
Resultado digita(Linha *l, const std::string &teclas, const Controles &c = kControles) {
  const unsigned char *p = (const unsigned char *)teclas.data();
  const std::string nada_colado(teclas.size(), '\0');
  const unsigned char *colado = (const unsigned char *)nada_colado.data();
  int n = (int)teclas.size(), k = 0, ultimo = EFEITO_SEGUE;
  Digitacao d = {};
  while (k < n) {
    k += editor_alimenta(&d, l, p + k, colado + k, n - k, 1, &c, &ultimo);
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
// Word motion as terminals send it: Ctrl-Left/Right (xterm, rxvt), Alt with an
// arrow (ESC before it), Alt-B / Alt-F; and plain Left in application mode.
const std::string CTRL_ESQUERDA = "\x1b[1;5D", CTRL_DIREITA = "\x1b[1;5C", RXVT_ESQUERDA = "\x1bOd",
                  RXVT_DIREITA = "\x1bOc", ALT_ESQUERDA = "\x1b\x1b[D", ALT_DIREITA = "\x1b\x1b[C",
                  XTERM_ALT_ESQUERDA = "\x1b[1;3D",
                  ALT_B =
                      "\x1b"
                      "b",
                  ALT_F =
                      "\x1b"
                      "f",
                  SS3_ESQUERDA = "\x1bOD";
const std::string CTRL_K = "\x0b", CTRL_U = "\x15", CTRL_W = "\x17", CTRL_Y = "\x19",
                  ALT_D =
                      "\x1b"
                      "d",
                  ALT_APAGA = "\x1b\x7f", CTRL_T = "\x14", DESFAZ = "\x1f", CTRL_X = "\x18";
const std::string SENTENCA = "A&(B|C)";  // three words: A, B, C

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
    // A tab is white space for the word erase, as for the terminal's own.
    {"ApagaPalavraParaNoTab", "ab\tcd\x17", {"ab\t", 3, EFEITO_SEGUE}},
    {"ApagaPalavraSobreTab", "ab cd\t\x17", {"ab ", 3, EFEITO_SEGUE}},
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
    // Control characters without a binding do nothing; a tab is text.
    {"ControlesSemLigacaoNaoEntram",
     "a" + std::string(1, '\0') + "\x07\x0f\x11\x13\x1d\x1e",
     {"a", 1, EFEITO_SEGUE}},
    {"TabulacaoEntra", "a\tb", {"a\tb", 3, EFEITO_SEGUE}},
    {"CtrlHApaga", "ab\x08", {"a", 1, EFEITO_SEGUE}},
    {"AltSemLigacaoNaoEntra", "a\x1bq\x1b\x01", {"a", 1, EFEITO_SEGUE}},
    {"LiteralDeCtrlK", "a\x16\x0b", {"a\x0b", 2, EFEITO_SEGUE}},
    {"LiteralDeCtrlR", "a\x16\x12", {"a\x12", 2, EFEITO_SEGUE}},
    {"CtrlLRedesenha", "ab\x0c", {"ab", 2, EFEITO_REDESENHA}},
    // Kills and the kill buffer.
    {"CtrlKMataAteOFim", "abcd" + ESQUERDA + ESQUERDA + CTRL_K, {"ab", 2, EFEITO_SEGUE}},
    {"CtrlKNoFimNada", "ab" + CTRL_K, {"ab", 2, EFEITO_SEGUE}},
    {"CtrlYDevolveOMorto",
     "abcd" + ESQUERDA + ESQUERDA + CTRL_K + INICIO + CTRL_Y,
     {"cdab", 2, EFEITO_SEGUE}},
    {"CtrlYDuasVezes", "ab" + CTRL_U + CTRL_Y + CTRL_Y, {"abab", 4, EFEITO_SEGUE}},
    {"CtrlYSemMortoNada", "ab" + CTRL_Y, {"ab", 2, EFEITO_SEGUE}},
    {"CtrlUMataDoInicioEDevolve", "ab" + CTRL_U + "x" + CTRL_Y, {"xab", 3, EFEITO_SEGUE}},
    {"MortesSeguidasParaTrasSomam",
     "ab cd ef" + CTRL_W + CTRL_W + CTRL_Y,
     {"ab cd ef", 8, EFEITO_SEGUE}},
    {"MortesSeguidasDosDoisLadosSomam",
     "abcdef" + ESQUERDA + ESQUERDA + ESQUERDA + CTRL_K + CTRL_U + CTRL_Y,
     {"abcdef", 6, EFEITO_SEGUE}},
    {"MorteDepoisDeOutraTeclaRecomeca",
     "ab cd" + CTRL_W + ESQUERDA + CTRL_W + FIM + CTRL_Y,
     {" ab", 3, EFEITO_SEGUE}},
    {"CtrlWVoltaAteOBranco", SENTENCA + CTRL_W, {"", 0, EFEITO_SEGUE}},
    {"AltApagarMataAPalavraAntes", SENTENCA + ALT_APAGA, {"A&(B|", 5, EFEITO_SEGUE}},
    {"AltApagarDuasVezes", SENTENCA + ALT_APAGA + ALT_APAGA, {"A&(", 3, EFEITO_SEGUE}},
    {"AltApagarComCtrlH", "ab cd\x1b\x08", {"ab ", 3, EFEITO_SEGUE}},
    {"AltDMataAPalavraDepois", SENTENCA + INICIO + ALT_D, {"&(B|C)", 0, EFEITO_SEGUE}},
    {"AltDSeguidosDevolvidosJuntos",
     SENTENCA + INICIO + ALT_D + ALT_D + CTRL_Y,
     {"A&(B|C)", 4, EFEITO_SEGUE}},
    {"AltDNoFimNada", SENTENCA + ALT_D, {SENTENCA, 7, EFEITO_SEGUE}},
    {"AltMaiusculo",
     SENTENCA + INICIO +
         "\x1b"
         "D",
     {"&(B|C)", 0, EFEITO_SEGUE}},
    // Word motion: a word is a run of letters and digits.
    {"CtrlEsquerdaXterm",
     SENTENCA + CTRL_ESQUERDA + CTRL_ESQUERDA + "x",
     {"A&(xB|C)", 4, EFEITO_SEGUE}},
    {"CtrlEsquerdaRxvt",
     SENTENCA + RXVT_ESQUERDA + RXVT_ESQUERDA + "x",
     {"A&(xB|C)", 4, EFEITO_SEGUE}},
    {"AltSetaEsquerda",
     SENTENCA + ALT_ESQUERDA + ALT_ESQUERDA + "x",
     {"A&(xB|C)", 4, EFEITO_SEGUE}},
    {"AltSetaEsquerdaXterm", SENTENCA + XTERM_ALT_ESQUERDA + "x", {"A&(B|xC)", 6, EFEITO_SEGUE}},
    {"AltB", SENTENCA + ALT_B + ALT_B + ALT_B + "x", {"xA&(B|C)", 1, EFEITO_SEGUE}},
    {"AltBNoInicioNaoPassa", SENTENCA + INICIO + ALT_B + "x", {"xA&(B|C)", 1, EFEITO_SEGUE}},
    {"CtrlDireitaXterm",
     SENTENCA + INICIO + CTRL_DIREITA + CTRL_DIREITA + "x",
     {"A&(Bx|C)", 5, EFEITO_SEGUE}},
    {"CtrlDireitaRxvt",
     SENTENCA + INICIO + RXVT_DIREITA + RXVT_DIREITA + "x",
     {"A&(Bx|C)", 5, EFEITO_SEGUE}},
    {"AltSetaDireita", SENTENCA + INICIO + ALT_DIREITA + "x", {"Ax&(B|C)", 2, EFEITO_SEGUE}},
    {"AltF",
     SENTENCA + INICIO + ALT_F + ALT_F + ALT_F + ALT_F + "x",
     {"A&(B|C)x", 8, EFEITO_SEGUE}},
    {"PalavraDeVariosCaracteres", "ab12 cd" + ALT_B + ALT_B + "x", {"xab12 cd", 1, EFEITO_SEGUE}},
    {"PalavraComAcento",
     "a\xc3\xa7\xc3\xa3o b" + ALT_B + ALT_B + "x",
     {"xa\xc3\xa7\xc3\xa3o b", 1, EFEITO_SEGUE}},
    {"Ss3EsquerdaEEsquerda", SENTENCA + SS3_ESQUERDA + "x", {"A&(B|Cx)", 7, EFEITO_SEGUE}},
    // Ctrl-T swaps the two characters before the cursor, whole.
    {"CtrlTNoFim", "ab" + CTRL_T, {"ba", 2, EFEITO_SEGUE}},
    {"CtrlTNoMeio", "abc" + ESQUERDA + CTRL_T, {"bac", 2, EFEITO_SEGUE}},
    {"CtrlTComUmSoNada", "a" + CTRL_T, {"a", 1, EFEITO_SEGUE}},
    {"CtrlTDeCaracteresDeVariosBytes",
     "\xc3\xa9\xe4\xb8\xad" + CTRL_T,
     {"\xe4\xb8\xad\xc3\xa9", 5, EFEITO_SEGUE}},
    {"CtrlTDeByteInvalido",
     "a\xff" + CTRL_T,
     {"\xff"
      "a",
      2, EFEITO_SEGUE}},
    // Undo, step by step.
    {"DesfazOQueFoiDigitado", "abc" + DESFAZ, {"", 0, EFEITO_SEGUE}},
    {"DesfazPassoAPasso",
     "ab\x7f"
     "c" +
         DESFAZ,
     {"a", 1, EFEITO_SEGUE}},
    {"DesfazDoisPassos",
     "ab\x7f"
     "c" +
         DESFAZ + DESFAZ,
     {"ab", 2, EFEITO_SEGUE}},
    {"DesfazTudoENadaMais",
     "ab\x7f"
     "c" +
         DESFAZ + DESFAZ + DESFAZ + DESFAZ,
     {"", 0, EFEITO_SEGUE}},
    {"DesfazMorte", "abc" + ESQUERDA + CTRL_K + DESFAZ, {"abc", 2, EFEITO_SEGUE}},
    {"DesfazTroca", "abc" + CTRL_T + DESFAZ, {"abc", 3, EFEITO_SEGUE}},
    {"DesfazNaoContaMovimentos", "ab" + ESQUERDA + INICIO + "x" + DESFAZ, {"ab", 0, EFEITO_SEGUE}},
    {"DigitacaoLongaEmPassos",
     std::string(25, 'a') + DESFAZ,
     {std::string(20, 'a'), 20, EFEITO_SEGUE}},
    {"CtrlXCtrlUDesfaz", "ab\x7f" + CTRL_X + CTRL_U, {"ab", 2, EFEITO_SEGUE}},
    {"CtrlXComOutraTeclaEssaTecla", "ab" + CTRL_X + "c", {"abc", 3, EFEITO_SEGUE}},
    {"CtrlUSemCtrlXMata", "ab\x7f" + CTRL_U, {"", 0, EFEITO_SEGUE}},
    {"DesfazLiteral", "a\x16\x01" + DESFAZ, {"a", 1, EFEITO_SEGUE}},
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

// Characters of several code points are one unit: cursor moves and erases
// take them whole.
const std::string FAMILIA =
                      "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
                  AGUDO = "\xcc\x81", BRASIL = "\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7",
                  PORTUGAL = "\xf0\x9f\x87\xb5\xf0\x9f\x87\xb9",
                  CORACAO = "\xe2\x9d\xa4\xef\xb8\x8f";

const Caso kCasosGrafemas[] = {
    {"ApagaSequenciaComZwj", "a" + FAMILIA + "\x7f", {"a", 1, EFEITO_SEGUE}},
    {"EsquerdaSobreSequenciaComZwj",
     "a" + FAMILIA + ESQUERDA + "X",
     {"aX" + FAMILIA, 2, EFEITO_SEGUE}},
    {"EsquerdaSobreLetraAcentuada", "e" + AGUDO + ESQUERDA + "x", {"xe" + AGUDO, 1, EFEITO_SEGUE}},
    {"DireitaSobreLetraAcentuada",
     "e" + AGUDO + INICIO + DIREITA + "x",
     {"e" + AGUDO + "x", 4, EFEITO_SEGUE}},
    {"DeleteDeLetraAcentuada", "e" + AGUDO + "b" + INICIO + APAGA, {"b", 0, EFEITO_SEGUE}},
    {"ApagaBandeira", BRASIL + "\x7f", {"", 0, EFEITO_SEGUE}},
    {"ApagaSegundaBandeira", BRASIL + PORTUGAL + "\x7f", {BRASIL, 8, EFEITO_SEGUE}},
    {"ApagaEmojiComSeletor", "a" + CORACAO + "\x7f", {"a", 1, EFEITO_SEGUE}},
    {"CtrlTDeLetraAcentuadaEEmojiComSeletor",
     "e" + AGUDO + CORACAO + CTRL_T,
     {CORACAO + "e" + AGUDO, 9, EFEITO_SEGUE}},
    {"CtrlTDeBandeiraELetra", BRASIL + "a" + CTRL_T, {"a" + BRASIL, 9, EFEITO_SEGUE}},
    {"AcentoPostoJuntaSeAoCaracter", "ab" + ESQUERDA + AGUDO, {"a" + AGUDO + "b", 3, EFEITO_SEGUE}},
};

INSTANTIATE_TEST_SUITE_P(Grafemas, Editor, testing::ValuesIn(kCasosGrafemas), nome);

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

// The terminal's own characters win over the fixed bindings of their bytes;
// the fixed ones hold where the terminal has none.
TEST(EditorControles, OsDoTerminalGanham) {
  struct {
    Controles c;
    std::string teclas;
    std::string texto;
  } casos[] = {
      // Erase is Ctrl-H: DEL still erases.
      {{0x08, 0x15, 0x17, 0x04, 0x16, 0x03, 0x1c, 0x1a}, "abc\x08\x7f", "a"},
      // Kill is Ctrl-K: it kills from the start.
      {{0x7f, 0x0b, 0x17, 0x04, 0x16, 0x03, 0x1c, 0x1a}, "abcd" + ESQUERDA + CTRL_K, "d"},
      // No kill, word erase or literal next in the terminal: Ctrl-U, Ctrl-W, Ctrl-V still work.
      {{0x7f, -1, -1, 0x04, -1, 0x03, 0x1c, 0x1a}, "ab cd" + CTRL_W, "ab "},
      {{0x7f, -1, -1, 0x04, -1, 0x03, 0x1c, 0x1a}, "ab cd" + CTRL_U, ""},
      {{0x7f, -1, -1, 0x04, -1, 0x03, 0x1c, 0x1a}, "a\x16\x01", "a\x01"},
      // No end of file: Ctrl-D does nothing.
      {{0x7f, 0x15, 0x17, -1, 0x16, 0x03, 0x1c, 0x1a}, "a\x04", "a"},
  };
  for (const auto &k : casos) {
    historico_esquece();
    Linha l;
    linha_limpa(&l);
    EXPECT_EQ(digita(&l, k.teclas, k.c).texto, k.texto) << k.teclas;
  }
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

// A new session whose history holds `sentencas` (oldest first), and an empty line.
void sessao_com(std::initializer_list<const char *> sentencas, Linha *l) {
  historico_esquece();
  for (const char *s : sentencas) historico_guarda(s, (int)strlen(s));
  historico_recomeca();
  linha_limpa(l);
}

class Historico : public testing::Test {
 protected:
  void SetUp() override { sessao_com({"um", "dois", "dois", "", "tres"}, &l); }
  Linha l;
};

TEST_F(Historico, CimaEBaixoAndamPelasSentencasDaSessao) {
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
  Resultado r = digita(&l, CIMA + ESQUERDA + "\x7f" + "X");
  EXPECT_EQ(r.texto, "trXs");
  EXPECT_EQ(r.cursor, 3);
}

TEST_F(Historico, CtrlPECtrlNSaoCimaEBaixo) {
  EXPECT_EQ(digita(&l, "rascunho\x10").texto, "tres");
  EXPECT_EQ(digita(&l, "\x10").texto, "dois");
  EXPECT_EQ(digita(&l, "\x0e").texto, "tres");
  EXPECT_EQ(digita(&l, "\x0e").texto, "rascunho");
}

// Edits made to a recalled sentence stay while the walk goes on, and go when
// the line is handed over: the next line finds the sentence as it was kept.
TEST_F(Historico, EdicoesFicamDuranteOPasseio) {
  digita(&l, "r" + CIMA + "X" + CIMA + "Y" + CIMA);
  EXPECT_EQ(digita(&l, BAIXO).texto, "doisY");
  Resultado r = digita(&l, BAIXO);
  EXPECT_EQ(r.texto, "tresX");
  EXPECT_EQ(r.cursor, 5);
  EXPECT_EQ(digita(&l, BAIXO).texto, "r");
  EXPECT_EQ(digita(&l, CIMA + CIMA).texto, "doisY");
  // A sentence edited back to what it was is no longer an edit.
  digita(&l, "\x7f");
  EXPECT_EQ(digita(&l, BAIXO + CIMA).texto, "dois");
  EXPECT_EQ(digita(&l, "\r").ultimo, EFEITO_ENTER);
  historico_recomeca();  // the next line
  linha_limpa(&l);
  EXPECT_EQ(digita(&l, CIMA).texto, "tres");
  EXPECT_EQ(digita(&l, CIMA).texto, "dois");
}

// Undo goes back over the edits of the sentence shown, not over the walk.
TEST_F(Historico, DesfazSoDesfazOQueFoiEditadoNaSentencaMostrada) {
  EXPECT_EQ(digita(&l, "r" + CIMA + "X" + DESFAZ).texto, "tres");
  EXPECT_EQ(digita(&l, DESFAZ).texto, "tres");
}

// The reverse search, over the sentences "a&b", "c|d", "a|c" (most recent last).
struct CasoBusca {
  const char *nome;
  std::string teclas;
  std::string texto;
  int cursor;
  std::string rotulo;  // what the row shows before the line
  int ultimo;
};

std::string rotulo() {
  char b[EDITOR_ROTULO_BYTES];
  int n = editor_rotulo(b);
  return std::string(b, n);
}

const std::string CTRL_R = "\x12", CTRL_G = "\x07";

const CasoBusca kBuscas[] = {
    {"Comeca", "xy" + CTRL_R, "xy", 2, "(busca)'': ", EFEITO_SEGUE},
    {"AchaAMaisRecente", CTRL_R + "a", "a|c", 0, "(busca)'a': ", EFEITO_SEGUE},
    {"CursorNoLugarAchado", CTRL_R + "|", "a|c", 1, "(busca)'|': ", EFEITO_SEGUE},
    {"OutroCtrlRAchaUmaMaisAntiga", CTRL_R + "a" + CTRL_R, "a&b", 0, "(busca)'a': ", EFEITO_SEGUE},
    {"SemMaisAntigaFica", CTRL_R + "a" + CTRL_R + CTRL_R, "a&b", 0, "(busca)'a': ", EFEITO_SEGUE},
    {"TextoQueCresce", CTRL_R + "c|", "c|d", 0, "(busca)'c|': ", EFEITO_SEGUE},
    {"SemAchadaFicaAUltima", CTRL_R + "a&x", "a&b", 0, "(busca)'a&x': ", EFEITO_SEGUE},
    {"ApagarTiraDoTexto", CTRL_R + "c|\x7f", "a|c", 2, "(busca)'c': ", EFEITO_SEGUE},
    {"ApagarTudoDevolveALinha", "xy" + CTRL_R + "c\x7f", "xy", 2, "(busca)'': ", EFEITO_SEGUE},
    {"EnterAceitaAAchada", "xy" + CTRL_R + "c|\r", "c|d", 0, "", EFEITO_ENTER},
    {"CtrlGDevolveALinha", "xy" + ESQUERDA + CTRL_R + "c|" + CTRL_G, "xy", 1, "", EFEITO_SEGUE},
    {"CtrlGNaoMoveOPasseio", "xy" + CTRL_R + "c|" + CTRL_G + CIMA, "a|c", 3, "", EFEITO_SEGUE},
    {"EscapeDevolveALinha", "xy" + CTRL_R + "c|\x1b", "xy", 2, "", EFEITO_SEGUE},
    {"TeclaDeEdicaoTerminaEEdita", CTRL_R + "c|" + DIREITA + "x", "cx|d", 2, "", EFEITO_SEGUE},
    {"CtrlKTerminaEMata", CTRL_R + "|" + CTRL_K, "a", 1, "", EFEITO_SEGUE},
    {"CtrlLNaBuscaFica", CTRL_R + "a\x0c", "a|c", 0, "(busca)'a': ", EFEITO_REDESENHA},
    {"ControleSemLigacaoNaBuscaNada", CTRL_R + "a\x0f", "a|c", 0, "(busca)'a': ", EFEITO_SEGUE},
    {"NadaAchado", "xy" + CTRL_R + "z", "xy", 2, "(busca)'z': ", EFEITO_SEGUE},
};

class Busca : public testing::TestWithParam<CasoBusca> {
 protected:
  void SetUp() override { sessao_com({"a&b", "c|d", "a|c"}, &l); }
  Linha l;
};

TEST_P(Busca, Teclas) {
  const CasoBusca &c = GetParam();
  Resultado r = digita(c.teclas);
  EXPECT_EQ(r.texto, c.texto);
  EXPECT_EQ(r.cursor, c.cursor);
  EXPECT_EQ(rotulo(), c.rotulo);
  EXPECT_EQ(r.ultimo, c.ultimo);
}

std::string nome_busca(const testing::TestParamInfo<CasoBusca> &i) { return i.param.nome; }
void PrintTo(const CasoBusca &c, std::ostream *os) { *os << c.nome; }

INSTANTIATE_TEST_SUITE_P(Busca, Busca, testing::ValuesIn(kBuscas), nome_busca);

// The sentence found is where the walk goes on from; the line typed before
// the search is the one at the walk's end.
TEST_F(Busca, APassearDaAchada) {
  digita(&l, "xy" + CTRL_R + "c|" + FIM);
  EXPECT_EQ(digita(&l, CIMA).texto, "a&b");
  EXPECT_EQ(digita(&l, BAIXO + BAIXO).texto, "a|c");
  EXPECT_EQ(digita(&l, BAIXO).texto, "xy");
}

// Ctrl-R with nothing typed yet searches again for the text of the search before.
TEST_F(Busca, CtrlRCtrlRRepeteABuscaAnterior) {
  digita(&l, CTRL_R + "c|" + CTRL_G);
  historico_recomeca();
  linha_limpa(&l);
  EXPECT_EQ(digita(&l, CTRL_R + CTRL_R).texto, "c|d");
  EXPECT_EQ(rotulo(), "(busca)'c|': ");
}

// The text searched for holds EDITOR_BUSCA_BYTES bytes; what comes past them is dropped.
TEST_F(Busca, TextoBuscadoTemLimite) {
  digita(&l, CTRL_R + std::string(EDITOR_BUSCA_BYTES + 10, 'x'));
  EXPECT_EQ(rotulo(), "(busca)'" + std::string(EDITOR_BUSCA_BYTES, 'x') + "': ");
}

// Text pasted during a search is searched for.
TEST_F(Busca, ColagemVaiParaOTextoBuscado) {
  digita(&l, CTRL_R);
  editor_insere(&l, "c|", 2);
  EXPECT_EQ(std::string(l.texto, l.tamanho), "c|d");
  EXPECT_EQ(rotulo(), "(busca)'c|': ");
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
