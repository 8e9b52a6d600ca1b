// Texts for the tests that hold a fast way to its byte-by-byte loop: a base
// text's prefixes, each as it stands and with one byte of another kind at each
// place, so that a byte the fast way must stop at falls at every place around
// its word or vector bounds.
#pragma once

#include <string>
#include <vector>

// Appends to `todos` every prefix of `base` as it stands and, for each place k
// in it and each byte of `outros`, the prefix with that byte at k (with
// `tambem_dois_adiante`, once more with it at k + 2 too, when there is room).
// With `trocas_so_na_inteira`, the bytes are put only into `base` itself.
inline void com_bytes_trocados(std::vector<std::string> *todos, const std::string &base,
                               const std::vector<unsigned char> &outros,
                               bool trocas_so_na_inteira = false,
                               bool tambem_dois_adiante = false) {
  for (size_t n = 0; n <= base.size(); n++) {
    todos->push_back(base.substr(0, n));
    if (trocas_so_na_inteira && n < base.size()) continue;
    for (size_t k = 0; k < n; k++)
      for (unsigned char o : outros) {
        std::string t = base.substr(0, n);
        t[k] = (char)o;
        todos->push_back(t);
        if (tambem_dois_adiante && k + 2 < n) t[k + 2] = (char)o, todos->push_back(t);
      }
  }
}
