// Which of the three programs of the character rules is running: they differ
// in how a sentence is read, in the legend box, in the format of the count and
// in the table's title.
#pragma once

enum {
  PROGRAMA_PALAVRA = 0,  // verum4: one word at a time, no legend
  PROGRAMA_LINHA = 1,    // verum4l and verum1: whole lines, legend box
};
