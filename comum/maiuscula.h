// The case fold both designs apply to a sentence, with no locale and no console.
#pragma once

// a to z become A to Z; every other byte is returned unchanged, whatever the locale.
inline char maiuscula(char c) { return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c; }
