// Bytes of standard input, taken line by line. A line is echoed (see saida_eco)
// when its first byte is taken, so the screen shows it where a terminal's echo
// would have put it; text pending after a word read is not echoed again.
#pragma once

// Next byte of input into *b; returns 0 at end of input. A last line without a
// line end ends with a '\n' that this function supplies.
int entrada_byte(unsigned char *b);

// Puts bytes that the key wait read but does not own after the pending input.
void entrada_devolve(const unsigned char *bytes, int n);
