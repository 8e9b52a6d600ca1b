// Whole characters in the line editor, end to end in a pseudo-terminal read
// through libvterm, once (the console is the same for both designs): Backspace
// and Left take a letter with its accent, an emoji sequence, a flag or an emoji
// with its variation selector whole; and where the terminal draws a character
// at another width than the program's table gives it (libvterm's table is older
// and draws U+1F9D1 in one cell), erasing leaves the screen right: nothing of
// the erased character stays, nothing of the prompt goes.
#include <string>

#include "tests/e2e/robustez.h"

using namespace robustez;

namespace {

const std::string ESQUERDA = "\x1b[D", FIM_E_MATA = "\x05\x15", APAGA = "\x7f";
const std::string FAMILIA =
                      "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7",
                  AGUDO = "\xcc\x81", BRASIL = "\xf0\x9f\x87\xa7\xf0\x9f\x87\xb7",
                  CORACAO = "\xe2\x9d\xa4\xef\xb8\x8f",
                  ADULTO = "\xf0\x9f\xa7\x91";  // two cells in the table, one in libvterm

TEST(Grafemas, EditorApagaEAndaSobreCaracteresInteiros) {
  const Programa &p = kVerum4l;
  TerminalTeste t;
  ASSERT_TRUE(comeca(t, p));
  const int c = coluna_entrada(p), l = linha_entrada(p);
  // Each case types `digitado` and waits for it on the screen, then types
  // `teclas`: the typed row must read `eco`, the cursor at column c + `celulas`.
  const struct {
    const char *nome;
    std::string digitado, teclas, eco;
    int celulas;
  } casos[] = {
      {"ApagaSequenciaComZwj", "a" + FAMILIA, APAGA, "a", 1},
      {"EsquerdaSobreLetraAcentuada", "e" + AGUDO, ESQUERDA + "x", "xe" + AGUDO, 1},
      {"ApagaBandeira", "a" + BRASIL, APAGA, "a", 1},
      {"ApagaEmojiComSeletor", "a" + CORACAO, APAGA, "a", 1},
      {"ApagaCaracterMaisEstreitoNoTerminal", "a" + ADULTO, APAGA, "a", 1},
      // The terminal's cursor stays after the character as it drew it.
      {"ApagaDepoisDeCaracterMaisEstreito", ADULTO + "b", APAGA, ADULTO, 1},
      {"MataLinhaDeCaracteresMaisEstreitos", ADULTO + ADULTO, "\x15", "", 0},
  };
  for (const auto &caso : casos) {
    t.envia(caso.digitado);
    ASSERT_TRUE(espera_tela(t, tela_apos(p, caso.digitado, {}), Modo::linha)) << caso.nome;
    t.envia(caso.teclas);
    ASSERT_TRUE(espera_tela(t, tela_apos(p, caso.eco, {}), Modo::linha, {c + caso.celulas, l}))
        << caso.nome;
    t.envia(FIM_E_MATA);
    ASSERT_TRUE(espera_tela(t, tela_prompt(p), Modo::linha, {c, l}))
        << caso.nome << ", then Ctrl-E Ctrl-U";
  }
}

}  // namespace
