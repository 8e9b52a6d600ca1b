// The key decoder over arbitrary bytes. Every call reads a copy of exactly the
// bytes it is given, on the heap, so a read past them is caught.
//
// What must hold:
// - with `completo` set a key takes 1 to n bytes;
// - without it, 0 only for the start of a key that more bytes would make longer
//   (some next byte gives a key past what came); otherwise the same key as with
//   `completo`, since no byte after it changes it;
// - a key is the same whatever follows it: cut right after the key, the bytes
//   give the same key;
// - a stream decoded key after key is taken exactly, to its last byte.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "console/teclas.h"
#include "fuzz/confere.h"

namespace {

int decodifica(const unsigned char *p, int n, int completo, Tecla *t) {
  unsigned char *copia = new unsigned char[n];
  memcpy(copia, p, n);
  t->tipo = -1;
  t->alt = -1;
  t->ctrl = -1;
  int r = decodifica_tecla(copia, n, completo, t);
  delete[] copia;
  return r;
}

bool iguais(const Tecla &a, const Tecla &b) {
  return a.tipo == b.tipo && a.alt == b.alt && a.ctrl == b.ctrl;
}

// A kind, Alt and Ctrl set.
bool tecla_valida(const Tecla &t) {
  return t.tipo >= TECLA_TEXTO && t.tipo <= TECLA_OUTRA && (t.alt == 0 || t.alt == 1) &&
         (t.ctrl == 0 || t.ctrl == 1);
}

// Could the bytes grow into a longer key? Some next byte gives one past n; or,
// for a key that needs more than one byte more (a UTF-8 character cut after
// its first byte), some next byte leaves the key still open and a byte after
// that one gives a key past n, and so on (at most `mais` bytes more).
bool pode_crescer(const unsigned char *p, int n, int mais = 3) {
  unsigned char estendido[TECLA_MAX_BYTES * 4 + 4];
  memcpy(estendido, p, n);
  int aberto = -1;
  for (int b = 0; b < 256; b++) {
    estendido[n] = (unsigned char)b;
    Tecla t;
    if (decodifica(estendido, n + 1, 1, &t) > n) return true;
    if (aberto < 0 && decodifica(estendido, n + 1, 0, &t) == 0) aberto = b;
  }
  if (aberto < 0 || mais <= 1) return false;
  estendido[n] = (unsigned char)aberto;
  return pode_crescer(estendido, n + 1, mais - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  int n = tamanho > TECLA_MAX_BYTES * 4 ? TECLA_MAX_BYTES * 4 : (int)tamanho;

  // The key at the head of the input.
  Tecla com, sem;
  int r_com = decodifica(dados, n, 1, &com);
  confere(r_com >= 1 && r_com <= n && tecla_valida(com));
  int r_sem = decodifica(dados, n, 0, &sem);
  confere(r_sem >= 0 && r_sem <= n);
  if (r_sem == 0) {
    confere(pode_crescer(dados, n));
  } else {
    confere(tecla_valida(sem));
    confere(r_sem == r_com && iguais(sem, com));
  }
  // Cut right after it, the same key. (Only its length and kind: ESC [ followed
  // by a byte that belongs to no sequence is a key of its own, without Alt,
  // whereas ESC [ alone is Alt with '['; both are keys that do nothing.)
  for (int m = r_com; m <= n; m++) {
    Tecla t;
    confere(decodifica(dados, m, 1, &t) == r_com && t.tipo == com.tipo);
  }

  // The whole input, key after key, as the editor takes it: without `completo`
  // while more bytes may come, with it for what is left at the end.
  int k = 0;
  while (k < n) {
    Tecla t;
    int r = decodifica(dados + k, n - k, 0, &t);
    if (r == 0) r = decodifica(dados + k, n - k, 1, &t);
    confere(r >= 1 && r <= n - k && tecla_valida(t));
    k += r;
  }
  confere(k == n);
  return 0;
}
