// The character rules: which code, and at which index, a sentence first fails.
#include "charrules/regras.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "charrules/estado.h"
#include "charrules/julga.h"
#include "comum/maiuscula.h"
#include "tests/pty/telas.h"

namespace {

enum { ACEITA = 1 };

struct Caso {
  const char *sentenca;
  int codigo;  // ACEITA, or the code of the first failing character
  int indice;  // index of that character; -1 when accepted
};

struct Veredito {
  int codigo;
  int indice;
};

// Examines `buf` as the dialog does: counts reset, then validaexp for each
// character in index order until the first result other than 1.
Veredito examina(char *buf) {
  preenchefatores();
  paraberto = 0;
  parfechado = 0;
  for (int16_t i = 0; i < (int16_t)strlen(buf); i++) {
    int r = validaexp(buf[i], i, buf);
    if (r != 1) return {r, i};
  }
  return {ACEITA, -1};
}

// The dialog's buffer is not cleared between passes, so behind the NUL it may
// hold letters and parentheses of an earlier, longer sentence. The rules must
// not look there.
void copia_com_resto(char buf[60], const char *sentenca) {
  memset(buf, 0, 60);
  for (int k = 0; k < 59; k++) buf[k] = k % 2 ? '(' : 'B';
  strcpy(buf, sentenca);
}

const Caso casos[] = {
    // Accepted.
    {"A&B", ACEITA, -1},
    {"(A&B)", ACEITA, -1},
    {"(A&(B|C))", ACEITA, -1},
    {"a->b", ACEITA, -1},
    {"A<->B", ACEITA, -1},
    {"A''", ACEITA, -1},
    {"(A)'&B", ACEITA, -1},
    {"A->(B)", ACEITA, -1},
    {"A<->(B)", ACEITA, -1},
    {"A&(B)|(C)", ACEITA, -1},
    {"(A&(B))", ACEITA, -1},
    {"(A)->B", ACEITA, -1},
    {"(A)<->B", ACEITA, -1},
    {"A'->B", ACEITA, -1},
    {"A'<->B", ACEITA, -1},
    {"A'", ACEITA, -1},
    {"A", ACEITA, -1},
    {"", ACEITA, -1},
    // Left unexamined: parenthesis order, the place after "-", the two places
    // after "<", ">" alone, other characters where no rule looks, a leading "'".
    {"A)&(B", ACEITA, -1},
    {"A-&B", ACEITA, -1},
    {"A-1B", ACEITA, -1},
    {"A<12B", ACEITA, -1},
    {"A>B", ACEITA, -1},
    {"A>>B", ACEITA, -1},
    {"A>&B", ACEITA, -1},
    {"A>1", ACEITA, -1},
    {"1", ACEITA, -1},
    {" A", ACEITA, -1},
    {"1&A", ACEITA, -1},
    {"'", ACEITA, -1},
    {"'&A", ACEITA, -1},
    {"\xe9&A", ACEITA, -1},
    {"\xc3\xa9", ACEITA, -1},
    // Code 0: a first character that may not start a sentence; before code 2.
    {")A", 0, 0},
    {"&", 0, 0},
    {"|", 0, 0},
    {"-", 0, 0},
    {">", 0, 0},
    {"<", 0, 0},
    {")", 0, 0},
    {"-A", 0, 0},
    // Code 2: a last character that may not end a sentence; before code 3.
    {"(", 2, 0},
    {"A&", 2, 1},
    {"A>", 2, 1},
    {"A|", 2, 1},
    {"A-", 2, 1},
    {"A|B|", 2, 3},
    {"(A&", 2, 2},
    // Code 3: the totals of "(" and ")" differ, seen at the last character.
    {"(A", 3, 1},
    {"A)", 3, 1},
    {"(A))", 3, 3},
    {"(A<", 3, 2},
    {"A)'", 3, 2},
    {"(A)&(B", 3, 5},
    // Code 4: "(" not followed by a factor.
    {"((A))", 4, 0},
    {"()", 4, 0},
    {"('A)", 4, 0},
    // Code 5: ")" followed by a factor, "(" or ">".
    {"(A)(B)", 5, 2},
    {"(A)B", 5, 2},
    {"(A)>B", 5, 2},
    // Code 6: a factor followed by a factor, "(" or an other character.
    {"AB", 6, 0},
    {"A(", 6, 0},
    {"A B", 6, 0},
    {"A-xB", 6, 2},
    {"fi", 6, 0},
    {" fim", 6, 1},
    {"AB&&", 6, 0},
    {"a\xc3\xa9", 6, 0},
    // Code 7: "'" followed by a factor, "(" or ">".
    {"'A", 7, 0},
    {"A'B", 7, 1},
    {"A'>B", 7, 1},
    // Codes 8 and 9: "&" or "|" not followed by a factor or "(".
    {"A&&B", 8, 1},
    {"(A&)", 8, 2},
    {"A|)", 9, 1},
    // Code 10: two places after "-" no factor and no "(".
    {"A-B", 10, 1},
    {"A->", 10, 1},
    {"A-->B", 10, 1},
    // Code 11: three places after "<" no factor and no "(".
    {"A<B", 11, 1},
    {"A<", 11, 1},
    {"A<->", 11, 1},
    {"A<-B", 11, 1},
};

TEST(RegrasDeCaracter, PrimeiroCaracterQueFalha) {
  for (const Caso &caso : casos) {
    char buf[60];
    copia_com_resto(buf, caso.sentenca);
    Veredito v = examina(buf);
    EXPECT_EQ(v.codigo, caso.codigo) << "sentenca \"" << caso.sentenca << "\"";
    EXPECT_EQ(v.indice, caso.indice) << "sentenca \"" << caso.sentenca << "\"";
  }
}

TEST(RegrasDeCaracter, DobraASentencaParaMaiusculas) {
  // a to z are folded in place on the first call; a byte of 128 or more is not.
  const struct {
    const char *sentenca;
    const char *dobrada;
  } casos_dobra[] = {
      {"a&b", "A&B"},
      {"(z'|q)->m", "(Z'|Q)->M"},
      {"\xe9&a", "\xe9&A"},
  };
  for (const auto &caso : casos_dobra) {
    char buf[60] = {};
    strcpy(buf, caso.sentenca);
    EXPECT_EQ(examina(buf).codigo, ACEITA) << caso.sentenca;
    EXPECT_STREQ(buf, caso.dobrada);
  }

  char buf[60] = "a&b";
  preenchefatores();
  paraberto = parfechado = 0;
  validaexp(buf[0], 0, buf);
  EXPECT_STREQ(buf, "A&B") << "the whole buffer is folded by the first call";

  char outro[60] = "b|c";
  EXPECT_EQ(validaexp(outro[1], 1, outro), ACEITA);
  EXPECT_STREQ(outro, "B|C") << "a buffer other than the one folded before is folded";
}

TEST(RegrasDeCaracter, ContaOsParenteses) {
  char buf[60] = "(A&(B|C))";
  EXPECT_EQ(examina(buf).codigo, ACEITA);
  EXPECT_EQ(paraberto, 2);
  EXPECT_EQ(parfechado, 2);
}

// ---- The rules as their steps read, the plain form the table-driven
// validaexp is held to: every call folds its buffer and measures it, reads
// each neighbour by its index, and states every list as the characters it holds.

// The character at `k` of a sentence of `n`, -1 at or past the end.
int em(const char *s, int n, int k) { return k < n ? (unsigned char)s[k] : -1; }

// 1 when `b` (-1 for none) is one of `lista`.
bool um_de(int b, const char *lista) { return b > 0 && strchr(lista, b) != nullptr; }

bool e_fator(int b) { return b > 0 && ehfator((char)b); }

// One call of the rules, on `s`, with the counts in *abre and *fecha.
int referencia(char tx, int16_t i, char *s, int16_t *abre, int16_t *fecha) {
  int n = (int)strlen(s);
  for (int k = 0; k < n; k++) s[k] = maiuscula(s[k]);
  int c = (unsigned char)maiuscula(tx);
  if (c == '(') ++*abre;
  if (c == ')') ++*fecha;
  if (i == 0 && um_de(c, ")|<->&")) return 0;
  bool ultimo = i + 1 == n;
  if (ultimo && um_de(c, "(|->&")) return 2;
  if (ultimo && *abre != *fecha) return 3;
  int p1 = em(s, n, i + 1), p2 = em(s, n, i + 2), p3 = em(s, n, i + 3);
  if (c == '(' && !e_fator(p1)) return 4;
  if (c == ')' && !ultimo && !um_de(p1, "'&|-<)")) return 5;
  if (e_fator(c) && !ultimo && !um_de(p1, ")&|'-<>")) return 6;
  if (c == '\'' && !ultimo && !um_de(p1, "')&|-<")) return 7;
  if (c == '&' && !e_fator(p1) && p1 != '(') return 8;
  if (c == '|' && !e_fator(p1) && p1 != '(') return 9;
  if (c == '-' && !e_fator(p2) && p2 != '(') return 10;
  if (c == '<' && !e_fator(p3) && p3 != '(') return 11;
  return 1;
}

// The dialog's examination of `buf` by the plain form; its counts in *abre, *fecha.
Veredito examina_pela_referencia(char *buf, int16_t *abre, int16_t *fecha) {
  *abre = *fecha = 0;
  for (int16_t i = 0; i < (int16_t)strlen(buf); i++) {
    int r = referencia(buf[i], i, buf, abre, fecha);
    if (r != 1) return {r, i};
  }
  return {ACEITA, -1};
}

// Every sentence of up to `comprimento` characters whose characters are drawn
// from `alfabeto`, given to `f` in turn, until a check fails.
template <typename F>
void cada_sentenca(const char *alfabeto, int comprimento, F f) {
  int m = (int)strlen(alfabeto);
  for (int n = 0; n <= comprimento; n++) {
    int total = 1;
    for (int k = 0; k < n; k++) total *= m;
    for (int numero = 0; numero < total; numero++) {
      char s[8] = {};
      for (int k = 0, resto = numero; k < n; k++, resto /= m) s[k] = alfabeto[resto % m];
      f(s);
      if (testing::Test::HasFailure()) return;
    }
  }
}

// `sentenca` examined as the dialog does, with letters and parentheses of an
// earlier sentence behind the NUL, and by the plain form: the same code at the
// same index, the same counts, the same folded buffer.
void como_a_referencia(const char *sentenca) {
  char rapido[60], simples[60];
  copia_com_resto(rapido, sentenca);
  copia_com_resto(simples, sentenca);
  int16_t abre, fecha;
  Veredito esperado = examina_pela_referencia(simples, &abre, &fecha);
  Veredito v = examina(rapido);
  ASSERT_EQ(v.codigo, esperado.codigo) << "sentenca \"" << sentenca << "\"";
  ASSERT_EQ(v.indice, esperado.indice) << "sentenca \"" << sentenca << "\"";
  ASSERT_EQ(paraberto, abre) << "sentenca \"" << sentenca << "\"";
  ASSERT_EQ(parfechado, fecha) << "sentenca \"" << sentenca << "\"";
  ASSERT_EQ(memcmp(rapido, simples, 60), 0) << "sentenca \"" << sentenca << "\"";
}

// One of each kind of character the rules tell apart, a letter in both cases
// and a byte of 128 or more among them.
const char alfabeto_das_regras[] = "Ab()'&|-<>1\xe9";

TEST(RegrasDeCaracter, ComoAsRegrasPassoAPasso) {
  // As the dialog calls them, over every short sentence of the rules' alphabet.
  preenchefatores();
  cada_sentenca(alfabeto_das_regras, 6, como_a_referencia);
}

TEST(RegrasDeCaracter, SentencasLongasComoAsRegrasPassoAPasso) {
  // Short sentences of the rules' alphabet at the start and at the end of
  // sentences of more than sixteen characters, with and without a "-" or "<"
  // (validaexp judges the two kinds each its own way), up to the longest.
  preenchefatores();
  cada_sentenca(alfabeto_das_regras, 3, [](const char *curta) {
    for (const char *meio :
         {"A&B|C&D|E&F|G&H|", "A&B|C&D|E&F|G&H|A&B|C&D|E&F|G&H|A&B|C&D|E&F|G&H|A&B|",
          "A->B|C<->D&E|F&G|"})
      for (int no_fim = 0; no_fim < 2; no_fim++) {
        std::string s = no_fim ? std::string(meio) + curta : curta + std::string(meio) + "A";
        if (s.size() > 59) s.resize(59);
        como_a_referencia(s.c_str());
      }
  });
}

// The two ways of judging one character (julga.h), each against the plain
// form on its own, whatever way validaexp would take for the sentence.
using Julga = int8_t (*)(char, int16_t, const char *);
const struct {
  const char *nome;
  Julga julga;
} maneiras[] = {
    {"com saltos", julgamento::julga_com_saltos},
    {"sem saltos", julgamento::julga_sem_saltos},
};

// Each character of `sentenca`, in index order as the dialog judges them,
// by each way on its own with the buffer folded as the first call leaves it:
// the same codes and counts as the plain form, up to the first failing one.
void cada_maneira_como_a_referencia(const char *sentenca) {
  for (const auto &maneira : maneiras) {
    char buf[60], simples[60];
    copia_com_resto(buf, sentenca);
    int16_t n = (int16_t)strlen(buf);
    maiusculas(buf, n);
    memcpy(simples, buf, sizeof buf);
    int16_t abre = 0, fecha = 0;
    paraberto = parfechado = 0;
    for (int16_t i = 0; i < n; i++) {
      int esperado = referencia(simples[i], i, simples, &abre, &fecha);
      ASSERT_EQ(maneira.julga(buf[i], i, buf), esperado)
          << maneira.nome << ": sentenca \"" << sentenca << "\" indice " << i;
      ASSERT_EQ(paraberto, abre) << maneira.nome;
      ASSERT_EQ(parfechado, fecha) << maneira.nome;
      if (esperado != 1) break;
    }
  }
}

TEST(RegrasDeCaracter, CadaByteEmCadaLugar) {
  // Every byte value, in every place of every sentence of up to three
  // characters whose other characters come from the rules' alphabet, and in
  // the fourth place, the one a "<" looks at.
  preenchefatores();
  for (int b = 1; b < 256; b++) {
    cada_sentenca(alfabeto_das_regras, 2, [&](const char *resto) {
      int n = (int)strlen(resto);
      for (int lugar = 0; lugar <= n; lugar++) {
        char s[8] = {};
        memcpy(s, resto, lugar);
        s[lugar] = (char)b;
        memcpy(s + lugar + 1, resto + lugar, n - lugar);
        como_a_referencia(s);
        cada_maneira_como_a_referencia(s);
      }
    });
    for (const char *inicio : {"A<-", "(<-", "a<<", "A<)"}) {
      char s[8] = {};
      strcpy(s, inicio);
      s[3] = (char)b;
      como_a_referencia(s);
      cada_maneira_como_a_referencia(s);
    }
  }
}

TEST(RegrasDeCaracter, UmaChamadaComoAsRegrasPassoAPasso) {
  // Calls the dialog does not make, one by one: any character judged at any
  // index of a sentence, the NUL's index included (factors and parentheses
  // behind it), with the counts as they come, on a buffer folded or not.
  preenchefatores();
  cada_sentenca(alfabeto_das_regras, 4, [](const char *sentenca) {
    int16_t n = (int16_t)strlen(sentenca);
    for (int16_t i = 0; i <= n; i++)
      for (const char *tx = alfabeto_das_regras; *tx; tx++)
        for (int16_t fechados : {0, 1}) {
          char rapido[60], simples[60];
          copia_com_resto(rapido, sentenca);
          copia_com_resto(simples, sentenca);
          int16_t abre = 0, fecha = fechados;
          paraberto = 0;
          parfechado = fechados;
          int esperado = referencia(*tx, i, simples, &abre, &fecha);
          ASSERT_EQ(validaexp(*tx, i, rapido), esperado)
              << "sentenca \"" << sentenca << "\" indice " << i << " caracter " << *tx;
          ASSERT_EQ(paraberto, abre);
          ASSERT_EQ(parfechado, fecha);
        }
  });
}

TEST(RegrasDeCaracter, CadaManeiraComoAsRegrasPassoAPasso) {
  // Any character at any index of every short sentence of the rules'
  // alphabet, the NUL's index included, with factors and parentheses behind
  // the NUL, folded or not, with the counts equal or not.
  preenchefatores();
  cada_sentenca(alfabeto_das_regras, 4, [](const char *sentenca) {
    int16_t n = (int16_t)strlen(sentenca);
    for (int dobrada = 0; dobrada < 2; dobrada++)
      for (int16_t i = 0; i <= n; i++)
        for (const char *tx = alfabeto_das_regras; *tx; tx++)
          for (int16_t fechados : {0, 1})
            for (const auto &maneira : maneiras) {
              char buf[60], simples[60];
              copia_com_resto(buf, sentenca);
              if (dobrada) maiusculas(buf, n);
              memcpy(simples, buf, sizeof buf);
              int16_t abre = 0, fecha = fechados;
              paraberto = 0;
              parfechado = fechados;
              int esperado = referencia(*tx, i, simples, &abre, &fecha);
              ASSERT_EQ(maneira.julga(*tx, i, buf), esperado)
                  << maneira.nome << ": sentenca \"" << sentenca << "\" indice " << i
                  << " caracter " << *tx;
              ASSERT_EQ(paraberto, abre) << maneira.nome;
              ASSERT_EQ(parfechado, fecha) << maneira.nome;
            }
  });
}

TEST(RegrasDeCaracter, CadaManeiraAoFimDoBuffer) {
  // Sentences that fill the buffer up to its last byte, the NUL: every
  // character the rules tell apart in each of the last four places, judged at
  // each of those places by both ways, which read no further than the NUL.
  preenchefatores();
  cada_sentenca(alfabeto_das_regras, 4, [](const char *fim) {
    int16_t k = (int16_t)strlen(fim);
    char buf[60];
    memset(buf, 'A', sizeof buf);
    for (int j = 0; j < 59; j += 2) buf[j] = '&';
    memcpy(buf + 59 - k, fim, k);
    buf[59] = 0;
    for (int16_t i = (int16_t)(59 - k); i <= 59; i++)
      for (const auto &maneira : maneiras) {
        char simples[60];
        memcpy(simples, buf, sizeof buf);
        int16_t abre = 0, fecha = 0;
        paraberto = parfechado = 0;
        int esperado = referencia(buf[i], i, simples, &abre, &fecha);
        ASSERT_EQ(maneira.julga(buf[i], i, buf), esperado)
            << maneira.nome << ": fim \"" << fim << "\" indice " << i;
      }
  });
}

TEST(RegrasDeCaracter, TemAdianteComoByteAByte) {
  // A "-" or "<" (or neither) at each place of a sentence buffer, before the
  // sentence's end, at it and after it, among bytes of every other kind.
  const char outros[] = "A(|&>'\xe9)\x01z";
  for (int n = 0; n <= 60; n++)
    for (int lugar = -1; lugar < 60; lugar++)
      for (char sinal : {'-', '<'}) {
        char buf[60];
        for (int k = 0; k < 60; k++) buf[k] = outros[k % (sizeof outros - 1)];
        if (lugar >= 0) buf[lugar] = sinal;
        if (n < 60) buf[n] = 0;
        ASSERT_EQ(julgamento::tem_adiante(buf, n), julgamento::tem_adiante_simples(buf, n))
            << "n " << n << ", " << sinal << " at " << lugar;
        ASSERT_EQ(julgamento::tem_adiante_simples(buf, n), lugar >= 0 && lugar < n);
      }
}

// The message of a code, with the code printed in place of "%i".
std::string mensagem(int codigo) {
  const char *formato = mensagemerro(codigo);
  if (!formato) return "(sem mensagem)";
  char texto[200];
  snprintf(texto, sizeof texto, formato, codigo);
  return texto;
}

TEST(RegrasDeCaracter, MensagensComOCodigo) {
  for (int codigo : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
    EXPECT_EQ(mensagem(codigo), telas::mensagem_a(codigo)) << "code " << codigo;
  EXPECT_EQ(mensagemerro(1), nullptr) << "a passing character has no message";
  for (int codigo : {-1, 12}) EXPECT_EQ(mensagemerro(codigo), nullptr) << "code " << codigo;
}

}  // namespace
