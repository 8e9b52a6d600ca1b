// The rules' table of roles against the rules written with their character
// lists, a strchr a character: the same verdict, stop, length and index over
// every short sentence of every byte, and longer ones of the bytes that matter.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "neighbourrules/estado.h"
#include "neighbourrules/regras.h"

namespace {

int letra(char ch) { return ch >= 'a' && ch <= 'z'; }
int umde(char ch, const char *lista) { return ch != 0 && strchr(lista, ch) != nullptr; }

// The scan as the rules state it, character by character with the lists.
struct Exame {
  int valida, regra, lugar, tamanho, indice;
};
Exame pelas_listas(const char *s) {
  int n = (int)strlen(s), continua = 0, abre = 0, fecha = 0, regra = PARADA_NENHUMA, lugar = -1;
  int k;
  for (k = 0; k < n; k++) {
    char ch = s[k];
    abre += ch == '(';
    fecha += ch == ')';
    if (k == 0) {
      if (!(ch == '(' || letra(ch))) {
        regra = PARADA_PRIMEIRO, lugar = k;
        break;
      }
      continua = 1;
    } else if (k == n - 1 && !(ch == ')' || ch == '!' || letra(ch))) {
      continua = 0, regra = PARADA_ULTIMO, lugar = k;
      break;
    }
    if (k == n - 1) continue;
    char pos = s[k + 1];
    int termina = ch == ')' || ch == '!' || letra(ch);
    if ((termina && !umde(pos, ")&|!>=")) ||
        (!termina && umde(ch, "(&|>=") && !(pos == '(' || letra(pos)))) {
      continua = 0, regra = PARADA_VIZINHO, lugar = k + 1;
      break;
    }
  }
  return {continua && abre == fecha, regra, lugar, n, k};
}

void compara(const std::string &s) {
  Exame esperado = pelas_listas(s.c_str());
  Parada parada;
  tam_sentenca = -7;
  i = -7;
  int16_t valida = examina_sentenca(s.c_str(), &parada);
  ASSERT_EQ(valida, esperado.valida) << '"' << s << '"';
  ASSERT_EQ(parada.regra, esperado.regra) << '"' << s << '"';
  ASSERT_EQ(parada.lugar, esperado.lugar) << '"' << s << '"';
  ASSERT_EQ(tam_sentenca, esperado.tamanho) << '"' << s << '"';
  ASSERT_EQ(i, esperado.indice) << '"' << s << '"';
  ASSERT_EQ(valida_sentenca(s.c_str()), esperado.valida) << '"' << s << '"';
}

TEST(TabelaDosVizinhos, IgualAsListas) {
  compara("");
  // Every byte alone and every pair of bytes: each rule meets each byte.
  for (int a = 1; a < 256; a++) {
    compara(std::string(1, (char)a));
    for (int b = 1; b < 256; b++) compara(std::string{(char)a, (char)b});
  }
  // Up to five characters of the bytes the rules name, their neighbours in
  // the code table, and bytes past ASCII.
  const char alfabeto[] = "az`{()!&|>=<-AZ \x7f\x80\xc3\xa9\xff";
  const int m = (int)sizeof alfabeto - 1;
  for (int n = 3; n <= 5; n++) {
    int total = 1;
    for (int k = 0; k < n; k++) total *= m;
    for (int codigo = 0; codigo < total; codigo++) {
      std::string s;
      for (int k = 0, c = codigo; k < n; k++, c /= m) s += alfabeto[c % m];
      compara(s);
    }
  }
  // Long sentences: valid ones, and each with one character changed.
  const std::string longas[] = {
      "b|b&a=a&a&b&b>a=a|a>a&b|b>a=a=a>a&b=b>b>b&a=b>b|a=b=a=b|b>a",
      "((a&b)|c)!>d=(e|f)!&((g))!!|h>(i=j)&k|(l&m)>n=o|p&q>r=s|t&u",
      "a&(b|c)!&d)|(e",
  };
  for (const std::string &s : longas) {
    compara(s);
    for (size_t k = 0; k < s.size(); k++)
      for (char troca : {'(', ')', '!', '&', 'a', 'A', '\xc3'}) {
        std::string t = s;
        t[k] = troca;
        compara(t);
      }
  }
}

}  // namespace
