// The character rules over whole sentences, called as the dialog calls them
// (each character in order until the first result other than 1, the counts of
// parentheses fresh), against an oracle that states the rules by kind of
// character: where it may stand and what must stand after it.
//
// The input is the sentence (up to its first NUL, at most 59 bytes); the bytes
// after it fill the rest of the buffer, where the rules must never look.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "charrules/estado.h"
#include "charrules/regras.h"
#include "comum/sentenca.h"
#include "fuzz/confere.h"

namespace {

// ---- the oracle

unsigned char maiusculo(unsigned char b) {
  return b >= 'a' && b <= 'z' ? (unsigned char)(b - 32) : b;
}
bool letra(int b) { return b >= 'A' && b <= 'Z'; }

// What a kind of character asks: may it begin, may it end the sentence, and
// what must stand `distancia` places after it (when it is not last, for the
// kinds whose rule a last position passes) for it to pass; code of the rule.
enum Seguinte { NADA, FATOR_OU_ABRE, SO_FATOR, LISTA };
struct Regra {
  bool comeca, termina;
  int distancia;      // 0: no rule about what follows
  bool ultimo_passa;  // the rule about what follows does not apply to the last character
  Seguinte seguinte;
  const char *lista;  // LISTA: the characters allowed there
  int codigo;
};

Regra regra_de(int b) {
  if (letra(b)) return {true, true, 1, true, LISTA, ")&|'-<>", 6};
  switch (b) {
    case '(': return {true, false, 1, false, SO_FATOR, nullptr, 4};
    case ')': return {false, true, 1, true, LISTA, "'&|-<)", 5};
    case '\'': return {true, true, 1, true, LISTA, "')&|-<", 7};
    case '&': return {false, false, 1, false, FATOR_OU_ABRE, nullptr, 8};
    case '|': return {false, false, 1, false, FATOR_OU_ABRE, nullptr, 9};
    case '-': return {false, false, 2, false, FATOR_OU_ABRE, nullptr, 10};
    case '<': return {false, true, 3, false, FATOR_OU_ABRE, nullptr, 11};
    case '>': return {false, false, 0, false, NADA, nullptr, 0};
  }
  return {true, true, 0, false, NADA, nullptr, 0};  // any other character
}

// -1 for a place past the end: no character stands there.
bool aceita(Seguinte s, const char *lista, int b) {
  if (b < 0) return false;
  switch (s) {
    case NADA: return true;
    case SO_FATOR: return letra(b);
    case FATOR_OU_ABRE: return letra(b) || b == '(';
    case LISTA: return strchr(lista, b) != nullptr;
  }
  return false;
}

// The code of the first character that breaks a rule (its index in *onde), or 1.
int oraculo(const unsigned char *original, int n, int *onde) {
  unsigned char s[SENTENCA_BYTES];
  int abre = 0, fecha = 0;
  for (int k = 0; k < n; k++) {
    s[k] = maiusculo(original[k]);
    abre += s[k] == '(';
    fecha += s[k] == ')';
  }
  for (int k = 0; k < n; k++) {
    *onde = k;
    Regra r = regra_de(s[k]);
    bool ultimo = k == n - 1;
    if (k == 0 && !r.comeca) return 0;
    if (ultimo && !r.termina) return 2;
    if (ultimo && abre != fecha) return 3;
    if (r.distancia == 0 || (ultimo && r.ultimo_passa)) continue;
    int alvo = k + r.distancia;
    if (!aceita(r.seguinte, r.lista, alvo < n ? s[alvo] : -1)) return r.codigo;
  }
  *onde = n;
  return 1;
}

// Where the message of `codigo` points, for the character at `k` of `n`.
int lugar_esperado(int codigo, int k, int n) {
  int distancia;
  switch (codigo) {
    case 0:
    case 2: distancia = 0; break;
    case 10: distancia = 2; break;
    case 11: distancia = 3; break;
    case 3: return -1;
    default:
      if (codigo >= 4 && codigo <= 9) {
        distancia = 1;
        break;
      }
      return -1;
  }
  return k + distancia < n ? k + distancia : n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  preenchefatores();
  char sentenca[SENTENCA_BYTES];
  int n = sentenca_da_entrada(dados, tamanho, sentenca);
  char apos[SENTENCA_BYTES];
  memcpy(apos, sentenca, sizeof sentenca);

  // As the dialog judges a sentence.
  paraberto = parfechado = 0;
  int codigo = 1, k;
  for (k = 0; k < n; k++) {
    codigo = validaexp(sentenca[k], (int16_t)k, sentenca);
    if (codigo != 1) break;
  }

  int onde;
  int esperado = oraculo(dados, n, &onde);
  confere(codigo == esperado);
  confere(k == onde);

  // The whole sentence folded to upper case from the first call on; nothing
  // past its NUL touched.
  for (int j = 0; j < n; j++) confere((unsigned char)sentenca[j] == maiusculo(dados[j]));
  confere(memcmp(sentenca + n, apos + n, sizeof sentenca - n) == 0);

  // The counts cover the characters judged, the failing one included.
  int abre = 0, fecha = 0;
  for (int j = 0; j < n && j <= k; j++) {
    abre += sentenca[j] == '(';
    fecha += sentenca[j] == ')';
  }
  confere(paraberto == abre && parfechado == fecha);

  // Every error code has its message, with "%i" where the code goes; the
  // caret's place follows the code.
  if (codigo != 1) {
    const char *m = mensagemerro(codigo);
    confere(m != nullptr && strstr(m, "%i") != nullptr);
    confere(lugarerro(codigo, (int16_t)k, (int16_t)n) == lugar_esperado(codigo, k, n));
  } else {
    confere(mensagemerro(1) == nullptr);
  }
  return 0;
}
