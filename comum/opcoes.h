// The command line of the four programs: the options that change what a
// session shows, and the ones that answer at once (help, version).
#pragma once

struct Opcoes {
  int resultado;     // -r, --resultado: the truth table gains the sentence's column
  int posicao;       // -p, --posicao: a rejected sentence is shown with a caret
  int subformulas;   // -s, --subformulas: a value under every connective (sets resultado too)
  int classifica;    // -c, --classifica: the verdict after the table
  int formato;       // -f, --formato: FORMATO_* of comum/documento.h; FORMATO_NENHUM: the session
  const char *nome;  // the program's name, for its messages
};

// What a design says of itself in the help text (its dialog holds it): whole
// lines, each ending in a line break.
struct Ajuda {
  const char *sentencas;  // the factors and the connectives
  const char *saida;      // the exit word
};

// What a program is, for its help text.
struct Identidade {
  const char *nome;    // "verum4", ...
  const Ajuda *ajuda;  // its design's part of the help text
  int le_palavras;     // verum4: one word at a time
};

// Reads argv[1..argc-1] into `*opcoes` (zeroed first). Short options may be
// combined ("-rp"), long and short ones given in any order, "--" ends them.
// The format follows -f in the same word or the next ("-fjson", "-f json"),
// --formato after "=" or in the next word; an unknown one is a usage error.
// Returns -1 when the program is to run. Otherwise it has answered and the
// result is the exit status: 0 after --help or --version (on standard output;
// 1 when that output cannot be written), 2 after a usage line on standard
// error for any other argument.
int le_opcoes(int argc, char **argv, const Identidade *programa, Opcoes *opcoes);
