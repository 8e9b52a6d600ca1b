// The record of the current screen (tela_registro.cpp) as the model
// (tela.cpp) feeds it and is told by it: internal to the two. The record holds
// the operations put on the screen since the last clear, so that
// tela_redimensiona can put them again at another size.
#pragma once

extern int registro_guardado;  // operations are being recorded (tela_guarda_registro(1))

// An operation put on the screen, recorded unless paused, repeating or full;
// called only while registro_guardado.
void anota_texto(const char *texto, int n);
void anota_caracter(const char *bytes, int n, int largura);
void anota_linha();
void anota_tab();
void anota_move(int coluna, int linha);

// The screen was cleared: the record starts again (not while repeating).
void registro_recomeca();

// From the model. While the record is put again (repetir 1) nothing scrolls
// out and a move outside the screen hides what follows it up to the next move.
void tela_repete(int repetir);
int tela_repetindo();
// For a record that is not whole: sets the size, keeping the cells of the old
// screen that fit the new one, top left aligned.
void tela_dimensiona_mantendo(int linhas, int colunas);
