// Screen texts the end-to-end tests expect from the programs: the prompts, the
// two legends, the common messages, and helpers for building rows.
#pragma once

#include <string>
#include <vector>

namespace telas {

// Rows from row 1 down.
using Tela = std::vector<std::string>;

inline std::string brancos(int n) { return std::string(n, ' '); }

inline std::string sem_brancos_finais(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Design A (verum4, verum4l, verum1): the prompt ends in a blank.
inline const std::string kPromptA = "Informe a expressao ou FIM para encerrar: ";
// Design B (verumb): the prompt stands on the row above the typed one.
inline const std::string kPromptB = "Digite a sentenca, Digite 'fim' para sair:";

// verumb's one verdict for a rejected sentence.
inline const std::string kInvalidaB = "Sentenca Invalida!!! DIGITE COM ATENCAO!!!";
// Every program's notice for a sentence over 59 characters.
inline const std::string kLonga = "Sentenca longa demais: no maximo 59 caracteres";

// Design A's legend box, above the prompt in the line builds.
inline Tela legenda_a() {
  return {
      "+-----------------------------------------+",
      "+          Legenda dos conectivos         +",
      "+-----------------------------------------+",
      "+    Implica= ->     Equivalente= <->     +",
      "+    Negado = '    Ou= |     And= &       +",
      "+-----------------------------------------+",
  };
}

// Design B's rows 1 to 10: the legend and the prompt, each text from its column.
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

}  // namespace telas
