// Texts the programs print, as the tests expect them: prompts, legends, design
// A's eleven messages and its answer rows, design B's verdicts, counts and
// notices, and the truth-table rows (the V/F oracle). Header-only and free of
// any terminal code, so the unit tests of the rules and the end-to-end tests
// share it. Texts keep their trailing blanks as printed; a screen row read
// back from a terminal has them removed (see sem_brancos_finais).
#pragma once

#include <string>
#include <vector>

namespace telas {

// Rows from row 1 down.
using Tela = std::vector<std::string>;

// The rows of `a`, then those of `b` under them.
inline Tela junta(Tela a, const Tela &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::string brancos(int n) { return std::string(n, ' '); }

inline std::string sem_brancos_finais(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Screen columns a UTF-8 text takes: one per character (no wide characters here).
inline int colunas(const std::string &s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

// The number right-aligned in at least two columns, as "%2.0lf" prints it.
inline std::string duas_colunas(long long n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// ---------------------------------------------------------------------------
// The truth table: row r (from 0) of a table over n factors spells r in base 2
// with n digits, V for 0 and F for 1, the first-listed factor most significant.

inline std::string combinacao(int r, int n) {
  std::string s;
  for (int d = n - 1; d >= 0; d--) s += ((r >> d) & 1) ? 'F' : 'V';
  return s;
}

// Design B draws each letter at columns 2, 4, 6, ...: " V F V".
inline std::string em_colunas(const std::string &letras) {
  std::string s;
  for (char c : letras) {
    s += ' ';
    s += c;
  }
  return s;
}

// ---------------------------------------------------------------------------
// Both designs.

// Any program's notice for a sentence over 59 characters.
inline const std::string kLonga = "Sentenca longa demais: no maximo 59 caracteres";

// ---------------------------------------------------------------------------
// Design A (verum4, verum4l, verum1).

// The prompt ends in a blank.
inline const std::string kPromptA = "Informe a expressao ou FIM para encerrar: ";

// The legend box above the prompt in the line builds (verum4l, verum1).
inline Tela legenda_a() {
  return {
      "+-----------------------------------------+", "+          Legenda dos conectivos         +",
      "+-----------------------------------------+", "+    Implica= ->     Equivalente= <->     +",
      "+    Negado = '    Ou= |     And= &       +", "+-----------------------------------------+",
  };
}

// The message of error code 0 or 2 to 11, the code in place of "%i", trailing
// blanks included; "" for any other code.
inline std::string mensagem_a(int codigo) {
  static const char *const depois_do_codigo[12] = {
      "sentenca comencando com )|<& ",
      nullptr,
      "ultimo caracter (|->& ",
      "total de ( diferente de ) ",
      "caracter depois de ( nao é fator",
      "caracter depois de ) nao é '&|->fator<)",
      "caracter depois de fator nao é )&|'<->",
      "caracter depois de ' nao é ')&|-><->",
      "caracter depois & nao é fator ou (",
      "caracter depois | nao é fator ou (",
      "caracter depois -> nao é fator ou (",
      "caracter depois <-> nao é fator ou (",
  };
  if (codigo < 0 || codigo > 11 || !depois_do_codigo[codigo]) return "";
  return "Invalida, erro: " + std::to_string(codigo) + "-" + depois_do_codigo[codigo];
}

inline const std::string kAceiteA = " Sentenca valida";  // printed after a line break
inline const std::string kSemFatoresA = "Sentenca nao possui fatores";
inline const std::string kGrandeA = "Tabela grande demais para exibir: no maximo 10 fatores";

// The count row for n factors: verum4 prints the double with six decimals, the
// line builds as a whole number in at least two columns.
inline std::string contagem_a(bool linhas, int n) {
  long long possibilidades = 1LL << n;
  return linhas ? " Numero de possibilidades sao " + duas_colunas(possibilidades)
                : " Numero de possibilidades " + std::to_string(possibilidades) + ".000000";
}

// The table's title: the line builds follow it with 15 blanks.
inline std::string titulo_a(bool linhas) {
  return linhas ? "Tabela da Verdade" + brancos(15) : "Tabela da Verdade";
}

// The rows of an accepted sentence whose distinct factors are `fatores`, from the
// acceptance row to the last row of the table (at most 10 factors).
inline Tela aceite_a(bool linhas, const std::string &fatores) {
  int n = (int)fatores.size();
  Tela t = {kAceiteA, "",  " Fatores ",           "------- ", "",
            fatores,  " ", contagem_a(linhas, n), "",         titulo_a(linhas),
            fatores};
  for (int r = 0; r < (1 << n); r++) t.push_back(combinacao(r, n));
  return t;
}

// ---------------------------------------------------------------------------
// Design B (verumb).

// The prompt stands on the row above the typed one.
inline const std::string kPromptB = "Digite a sentenca, Digite 'fim' para sair:";

inline const std::string kValidaB = "Sentenca Valida  ";  // two trailing blanks
inline const std::string kInvalidaB = "Sentenca Invalida!!! DIGITE COM ATENCAO!!!";
inline const std::string kTituloB = "TABELA VERDADE";
inline const std::string kGrandeB = "Tabela grande demais para exibir: no maximo 9 fatores";
inline const std::string kContinuaB = "Pressione uma tecla para continuar";

inline std::string linha_fatores_b(int n) {
  return "A Quantidade de fatores distintos é: " + duas_colunas(n);
}
inline std::string linha_possibilidades_b(long long possibilidades) {
  return "O numero de possibilidades é " + duas_colunas(possibilidades);
}

// Rows 12 to 16 under a valid sentence of n distinct factors.
inline Tela contagens_b(int n) {
  return {kValidaB, "", linha_fatores_b(n), "", linha_possibilidades_b(1LL << n)};
}

// Rows 1 to 10: the legend and the prompt, each text from its column.
inline Tela legenda_b() {
  return {
      brancos(14) + "Tabela de conectivos e significados",
      brancos(19) + "Conectivos" + brancos(7) + "Simbolos",
      "",
      brancos(23) + "E" + brancos(16) + "&",
      brancos(23) + "OU" + brancos(15) + "|",
      brancos(23) + "IMPLICA" + brancos(10) + ">",
      brancos(23) + "EQUIVALENCIA" + brancos(5) + "=",
      brancos(23) + "NEGACAO" + brancos(10) + "!",
      "",
      kPromptB,
  };
}

// `s` with its letters a to z in upper case, as verumb heads its factors.
inline std::string maiusculas(std::string s) {
  for (char &ch : s)
    if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 'a' + 'A');
  return s;
}

// A table page: title, heading of the factors (in upper case), and the
// combinations de .. ate-1 from row 5 down.
inline Tela pagina_b(const std::string &fatores, int de, int ate) {
  Tela t = {kTituloB, "", em_colunas(fatores), ""};
  for (int r = de; r < ate; r++) t.push_back(em_colunas(combinacao(r, (int)fatores.size())));
  return t;
}

}  // namespace telas
