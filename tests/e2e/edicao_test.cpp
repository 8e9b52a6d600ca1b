// The console's own line editor, end to end, once per design: the editing
// keys, the sentences of this run and their reverse search, drawing the
// screen again, erasing back over a wrapped row, end of file in the middle of
// a line, and everything the program judges being on the screen at the prompt
// where it was taken: typeahead, pastes (bracketed, one sentence per prompt,
// never a key) and keys typed during a key wait.
#include <string>
#include <vector>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

const std::string ESQUERDA = "\x1b[D", CIMA = "\x1b[A", INICIO = "\x1b[H", APAGA = "\x1b[3~";
const std::string COLA = "\x1b[200~", COLADO = "\x1b[201~";

// A sentence each design accepts, and its factors as the answer shows them.
struct Frases {
  std::string aceita, fatores;
};
Frases frases(const Programa &p) { return p.desenho_a ? Frases{"a&b", "AB"} : Frases{"a&b", "ab"}; }

class Edicao : public testing::TestWithParam<Programa> {
 protected:
  void SetUp() override { ASSERT_TRUE(comeca(t, GetParam())); }

  // The screen must show `eco` on the typed row, rejected, at a key wait.
  testing::AssertionResult mostra_rejeitada(const std::string &eco) {
    const Programa &p = GetParam();
    return espera_tela_com_cursor(t, tela_apos(p, eco, abaixo_rejeitada(p, 2)), Modo::tecla);
  }
  // Types `teclas` and Enter; the screen must show `eco` and its answer, at a
  // key wait: accepted with `fatores`, or rejected.
  testing::AssertionResult aceita(const std::string &teclas, const std::string &eco,
                                  const std::string &fatores) {
    t.envia(teclas + "\r");
    return espera_aceita(t, GetParam(), eco, fatores);
  }
  testing::AssertionResult rejeita(const std::string &teclas, const std::string &eco) {
    t.envia(teclas + "\r");
    return mostra_rejeitada(eco);
  }
  TerminalTeste t;
};

TEST_P(Edicao, SetasInicioEApagarEditamNoMeio) {
  // A slip at the start, mended with Home and Delete.
  ASSERT_TRUE(aceita("xa&b" + INICIO + APAGA, "a&b", frases(GetParam()).fatores));
}

TEST_P(Edicao, ApagarEInserirNoMeioRedesenhaORestoDaLinha) {
  // "a&c", Left, erase the "&": "ac"; "&b" before the "c": "a&bc"; Delete: "a&b".
  ASSERT_TRUE(aceita("a&c" + ESQUERDA + "\x7f" + "&b" + APAGA, "a&b", frases(GetParam()).fatores));
}

TEST_P(Edicao, CimaTrazASentencaAnteriorParaEmendar) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  t.envia("k");
  ASSERT_TRUE(espera_prompt(t, p));
  ASSERT_TRUE(aceita(CIMA + "b", "a&b", frases(p).fatores));
}

// A row the sentence filled is taken back over when it is erased: the rows
// above the cursor show what the line is, not what it was.
TEST_P(Edicao, ApagarVoltaSobreAQuebraDeLinha) {
  const Programa &p = GetParam();
  const int coluna = coluna_entrada(p);
  const int cabem = 80 - coluna + 1;        // characters left on the typed row
  const std::string longa(cabem + 5, 'a');  // 5 on the next row
  t.envia(longa);
  ASSERT_TRUE(espera_tela(t, tela_apos(p, longa, {}), Modo::linha, {6, linha_entrada(p) + 1}));
  t.envia(std::string(7, '\x7f'));
  const std::string resto(cabem - 2, 'a');
  ASSERT_TRUE(
      espera_tela(t, tela_apos(p, resto, {}), Modo::linha, {coluna + cabem - 2, linha_entrada(p)}));
  // The line goes on from there as typed.
  t.envia(
      "\x15"
      "a&b\r");
  ASSERT_TRUE(espera_aceita(t, p, "a&b", frases(p).fatores));
}

// End of file with text on the line does nothing; the line ends with Enter and
// the verdict stands under it.
TEST_P(Edicao, FimDeArquivoNoMeioDaLinhaNaoFazNada) {
  ASSERT_TRUE(
      aceita("a&\x04\x04"
             "b",
             "a&b", frases(GetParam()).fatores));
}

// Keys typed while an answer waits for its key: the first is the key, the rest
// is the start of the next sentence, shown at its prompt. (Without a line end:
// with one, keys that came together have the shape of a paste.)
TEST_P(Edicao, DigitadoNaEsperaDeTeclaApareceNoPrompt) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  t.envia("xa&b");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a&b", {}), Modo::linha));
  t.envia("\r");
  ASSERT_TRUE(espera_aceita(t, p, "a&b", frases(p).fatores));
}

// A paste at a key wait does not end it; its lines are the next sentences,
// each shown at its prompt, with a real key needed after each answer.
TEST_P(Edicao, ColagemNaEsperaDeTeclaNaoETecla) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  t.envia(COLA + "b&\ra|" + COLADO);
  // Still the same key wait: nothing of the paste was taken as the key. (A key
  // sent after the paste shows that the paste was read first.)
  t.envia("\x1b[15~");  // F5, one key
  ASSERT_TRUE(mostra_rejeitada("b&")) << "(the first pasted line, judged after the key)";
  t.envia("k");
  // The second pasted line has no line end yet: it waits at the prompt to be finished.
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "a|", {}), Modo::linha));
  t.envia("b\r");
  ASSERT_TRUE(espera_aceita(t, p, "a|b", frases(p).fatores));
}

// A paste larger than the program's whole input queue, at a key wait: it is
// a paste to its end mark however many reads it takes, so no part of it ends
// the wait, nor any later wait; the key after it does. Its sentences are taken
// in turn, as far as the queue kept them.
TEST_P(Edicao, ColagemMaiorQueAFilaNaEsperaDeTecla) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  // Each screen differs from the one before it, so that each is seen anew.
  const std::vector<Frases> seguintes = {
      {"a|b", p.desenho_a ? "AB" : "ab"}, {"b|a", p.desenho_a ? "BA" : "ba"}, frases(p)};
  std::string muitas = "b&\r";
  for (const Frases &f : seguintes) muitas += f.aceita + "\r";
  while (muitas.size() < 84000) muitas += "a&b\r";
  t.envia(COLA + muitas + COLADO);
  t.envia("\x1b[15~");  // F5, one key
  ASSERT_TRUE(mostra_rejeitada("b&")) << "(the first pasted line, judged after the key)";
  for (const Frases &f : seguintes) {
    t.envia("k");
    ASSERT_TRUE(espera_aceita(t, p, f.aceita, f.fatores)) << "(after its key: " << f.aceita << ")";
    if (!p.desenho_a) {
      // Design B shows the table after another key.
      t.envia("k");
      ASSERT_TRUE(espera_tela_com_cursor(t, telas::pagina_b(telas::maiusculas(f.fatores), 0, 4),
                                         Modo::tecla));
    }
  }
}

// Two lines pasted at the prompt: one sentence each, the key wait between
// them waiting for a real key.
TEST_P(Edicao, DuasLinhasColadasNoPrompt) {
  const Programa &p = GetParam();
  t.envia(COLA + "a&\r\na&b\r\n" + COLADO);
  ASSERT_TRUE(mostra_rejeitada("a&"));
  t.envia("k");
  ASSERT_TRUE(espera_aceita(t, p, "a&b", frases(p).fatores)) << "(a CR LF pair is one line end)";
}

// Without bracketed paste, lines that come in one read are a paste: each is a
// sentence whole, and none answers a key wait.
TEST_P(Edicao, ColagemSemMarcasNoPrompt) {
  ASSERT_TRUE(envia_e_espera_leitura(t, "a&\rc&\r"));
  ASSERT_TRUE(mostra_rejeitada("a&"));
  t.envia("\x1b[15~");  // F5, one key
  ASSERT_TRUE(mostra_rejeitada("c&")) << "(the second line, first byte included)";
}

TEST_P(Edicao, ColagemSemMarcasNaEsperaDeTecla) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  ASSERT_TRUE(envia_e_espera_leitura(t, "b&\rc&\ra|b\r"));
  t.envia("\x1b[15~");  // F5, one key
  ASSERT_TRUE(mostra_rejeitada("b&")) << "(the first pasted line, judged after the key)";
  t.envia("k");
  ASSERT_TRUE(mostra_rejeitada("c&")) << "(the second, first byte included)";
  t.envia("k");
  ASSERT_TRUE(espera_aceita(t, p, "a|b", frases(p).fatores));
}

TEST_P(Edicao, CtrlSNaEsperaDeTeclaETecla) {
  const Programa &p = GetParam();
  ASSERT_TRUE(rejeita("a&", "a&"));
  t.envia("\x13");
  ASSERT_TRUE(espera_prompt(t, p));
  EXPECT_TRUE(confere_sonda(t, p));
}

// Ctrl-R searches the sentences typed before: the row shows the prompt, then
// the text searched for and the sentence found, the cursor where it was found.
// Ctrl-G gives the line back; an editing key ends the search and edits the
// sentence found.
TEST_P(Edicao, CtrlRBuscaUmaSentencaAnterior) {
  const Programa &p = GetParam();
  const int coluna = coluna_entrada(p), linha = linha_entrada(p);
  const int rotulo = (int)std::string("(busca)'&': ").size();
  ASSERT_TRUE(rejeita("a&", "a&"));
  t.envia("k");
  ASSERT_TRUE(espera_prompt(t, p));
  t.envia("zz\x12&");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "(busca)'&': a&", {}), Modo::linha,
                          {coluna + rotulo + 1, linha}));
  t.envia("\x07");
  ASSERT_TRUE(espera_tela(t, tela_apos(p, "zz", {}), Modo::linha, {coluna + 2, linha}));
  t.envia(
      "\x12"
      "a");
  ASSERT_TRUE(
      espera_tela(t, tela_apos(p, "(busca)'a': a&", {}), Modo::linha, {coluna + rotulo, linha}));
  ASSERT_TRUE(
      aceita("\x05"
             "b",
             "a&b", frases(p).fatores));
}

// Ctrl-L draws the whole screen again from what the program knows it shows:
// what something else wrote over it goes; the line being typed stays, and
// goes on being edited.
TEST_P(Edicao, CtrlLRedesenhaATela) {
  const Programa &p = GetParam();
  const Tela digitado = tela_apos(p, "a&", {});
  const Cursor cursor = {coluna_entrada(p) + 2, linha_entrada(p)};
  t.envia("a&");
  ASSERT_TRUE(espera_tela(t, digitado, Modo::linha, cursor));
  int fd = open(ptsname(t.mestre()), O_WRONLY | O_NOCTTY);
  ASSERT_GE(fd, 0);
  const std::string lixo = "\x1b[2J\x1b[5;1Hlixo";
  ASSERT_EQ(write(fd, lixo.data(), lixo.size()), (ssize_t)lixo.size());
  close(fd);
  ASSERT_TRUE(t.espera_linha(5, "lixo"));
  t.envia("\x0c");
  ASSERT_TRUE(espera_tela(t, digitado, Modo::linha, cursor));
  ASSERT_TRUE(aceita("b", "a&b", frases(p).fatores));
}

// At a key wait the editor's keys are keys like any other: each ends the wait.
TEST_P(Edicao, TeclasDoEditorNaEsperaSaoTeclas) {
  const Programa &p = GetParam();
  for (const char *tecla : {"\x12", "\x0c", "\x0b"}) {
    ASSERT_TRUE(rejeita("a&", "a&"));
    t.envia(tecla);
    ASSERT_TRUE(espera_prompt(t, p)) << "(after byte " << (int)tecla[0] << ")";
  }
  EXPECT_TRUE(confere_sonda(t, p));
}

INSTANTIATE_TEST_SUITE_P(PorDesenho, Edicao, testing::ValuesIn(desenhos()), nome_do_programa);

}  // namespace
