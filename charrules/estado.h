// State shared by the character-rule routines for the whole run. Zero at start.
#pragma once

#include <stdint.h>

#include "comum/sentenca.h"

// Which of the three programs is running: they differ in how a sentence is read,
// in the legend box, in the format of the count and in the table's title.
enum {
  EDICAO_PALAVRA = 0,  // verum4: one word at a time, no legend
  EDICAO_LINHA = 1,    // verum4l and verum1: whole lines, legend box
};

extern int edicao;

extern int16_t paraberto;                // "(" examined so far in the current sentence
extern int16_t parfechado;               // ")" examined so far in the current sentence
extern int16_t sentencavalida;           // 1 until a character of the sentence fails
extern char fatores[26];                 // the factor alphabet, no terminator
extern char vetfatores[SENTENCA_BYTES];  // distinct factors of the sentence, NUL-terminated

// Stores the 26 letters in `fatores` (A to V, then X, Y, W, Z).
void preenchefatores();

// 1 when `c` is one of the letters of `fatores`.
int ehfator(char c);
