// The sentence buffer both designs read into: 60 bytes, so a sentence of at
// most 59 characters and its NUL.
#pragma once

enum {
  SENTENCA_BYTES = 60,
  SENTENCA_MAXIMO = SENTENCA_BYTES - 1,  // characters besides the NUL
};
