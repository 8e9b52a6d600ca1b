// A reading session over piped input that comes in given pieces, in this
// process: each read() of standard input returns the next piece. An executable
// that uses it links with -Wl,--wrap=read (pedacos.cpp holds the wrapper;
// every other read goes through untouched); standard input itself is /dev/null
// meanwhile, so that a wait for it ends at once.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

// Lines, words, or a word and a line in turn.
enum { LE_LINHAS, LE_PALAVRAS, LE_ALTERNADOS };

struct SessaoLida {
  std::vector<std::string> lidos;  // each read's result, ':', and what it stored
  std::string transcricao;         // standard output, a transcript
};

// Reads `entrada` to its end with the readers of teclado.h into `tamanho`
// bytes, the k-th read of standard input returning pedacos[k] bytes (the rest
// at once after the last piece); `inteiras` as entrada_linhas_inteiras; with
// `marcas`, a '|' is shown after each read (where a program's answer goes);
// with `juntando`, each read and each mark come while escreve_junta gathers,
// the mark written with escreve and ended by no escreve_solta until the end,
// as the dialogs gather a pass's texts.
SessaoLida sessao_em_pedacos(const std::string &entrada, const std::vector<size_t> &pedacos,
                             int leitor, int tamanho, int inteiras, int marcas, int juntando = 0);
