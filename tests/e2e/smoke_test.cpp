/*
 * Runs one dialog on a test terminal: prompt, answer, key back to the prompt, then a clean exit
 * with canonical mode and echo on.
 */
#include <gtest/gtest.h>
#include "tests/pty/terminal_teste.h"
TEST(Smoke, Prompt) {
  TerminalTeste t;
  ASSERT_TRUE(t.inicia({programa("verum4")}));
  ASSERT_TRUE(t.espera_linha(1, "Informe a expressao ou FIM para encerrar:"));
  // The prompt has 41 characters, so 43 leaves a gap before the input.
  EXPECT_EQ(t.cursor_coluna(), 43);
  t.envia("A&B\n");
  ASSERT_TRUE(t.espera_texto("FF"));
  std::cerr << t.tela_texto();
  // Up arrow: three bytes that must count as one key.
  t.envia("\x1b[A");
  ASSERT_TRUE(t.espera_linha(1, "Informe a expressao ou FIM para encerrar:"));
  ASSERT_TRUE(t.espera_modo(true));
  t.envia("fim\n");
  int st;
  ASSERT_TRUE(t.espera_fim(&st));
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  EXPECT_TRUE(t.canonico_com_eco());
}
