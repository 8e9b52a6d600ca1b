// The transcript's buffer, kept by the output side (saida.cpp) when standard
// output is not a terminal: the screen model puts the text of each row that
// scrolls off its top at the place transcricao_reserva gives and counts it in
// with transcricao_avanca; saida owns the buffer, its count and its writing
// out. Inline, so that a row scrolling off costs no call.
#pragma once

struct Transcricao {
  char *buffer;  // null: no transcript
  int tamanho;
  int usado;          // bytes gathered (saida's count of all its output, transcript or not)
  void (*esvazia)();  // writes the gathered bytes out; `usado` is 0 after it
};

extern Transcricao transcricao;  // defined in saida.cpp

// Room for `n` more bytes at the end of the buffer (written out first when it
// lacks them): where the next text goes.
inline char *transcricao_reserva(int n) {
  if (transcricao.tamanho - transcricao.usado < n) transcricao.esvazia();
  return transcricao.buffer + transcricao.usado;
}

// The `n` bytes put at transcricao_reserva's place now belong to the buffer.
inline void transcricao_avanca(int n) { transcricao.usado += n; }
