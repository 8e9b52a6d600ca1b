// The three documents, as text: each answer's parts in each format, the
// sentence in mathematics, and every byte in its safe form.
#include "comum/documento.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "comum/leitura_test.h"

namespace {

void acrescenta(void *contexto, const char *bytes, int n) {
  // The length is passed on because the buffer has no NUL at its end.
  static_cast<std::string *>(contexto)->append(bytes, n);
}

// An answer; for one with a reading, `notacao` is its sentence in the notation
// of leitura_test.h, read over the factors named "AB..." in letter order.
struct Caso {
  // Serves twice: as the text the document shows and, when `le` is 1, as the notation to read.
  const char *sentenca;
  int aceita, erro;
  const char *mensagem, *aviso;
  int lugar;
  const char *fatores;
  int le;  // 1: the sentence is read (in the notation)
};

// Tests fill this by position: {0, 1, 1} is no subformulas, with the verdict, with places.
struct Opcoes {
  int subformulas, classifica, posicao;
};

// Runs the whole sequence a caller must follow (beginning, one part per case, end) and returns all
// the bytes the sink received.
std::string documento(int formato, Opcoes o, const std::vector<Caso> &casos) {
  std::string texto;
  Destino destino = {acrescenta, &texto, 0, {}};
  Documento d = {formato, o.subformulas, o.classifica, o.posicao, &destino};
  documento_inicia(&d);
  for (const Caso &c : casos) {
    // Lives inside the loop body because the Resposta below points to it until documento_sentenca
    // returns.
    Leitura leitura;
    if (c.le) {
      Simbolo s[LEITURA_SIMBOLOS];
      simbolos(c.sentenca, s);
      EXPECT_EQ(le_formula(s, &leitura), 1) << c.sentenca;
    }
    // Without a reading `leitura` was left unset, so the answer gets null and the writers show no
    // table.
    Resposta r = {c.sentenca, c.aceita, c.erro,    c.mensagem,
                  c.aviso,    c.lugar,  c.fatores, c.le ? &leitura : nullptr};
    documento_sentenca(&d, &r);
  }
  // Must come before `texto` is returned: short documents may still sit wholly in the buffer until
  // this call.
  documento_termina(&d);
  return texto;
}

const char *const kValida = "Sentenca valida";
// The bytes c3 a9 are one UTF-8 letter. Markdown and JSON keep them as they are, while LaTeX turns
// them into {\'e}.
const char *const kErro8 = "Invalida, erro: 8-caracter depois & nao \xc3\xa9 fator ou (";
const char *const kAviso = "Sem resultado: valida pelas regras, mas nao forma uma expressao";

// The three kinds of answer: accepted with a table, rejected with a numbered error, and accepted
// by the rules but with no reading. The last has its factors and a notice, yet no table.
const Caso kE = {"a&b", 1, -1, kValida, nullptr, -1, "AB", 1};
const Caso kRejeitada = {"a&&b", 0, 8, kErro8, nullptr, 1, nullptr, 0};
// Counting from 0, byte 1 is the ")" that closes nothing, where the reading fails.
const Caso kSemLeitura = {"a)&(b", 1, -1, kValida, kAviso, 1, "AB", 0};

TEST(DocumentoMarkdown, ParagrafoTabelaEVeredito) {
  // The place is asked for in all three, but kE has lugar -1 and so shows none. The verdict counts
  // the V rows: a&b is V in the first row alone, hence 1 of 4. The notice comes as a paragraph of
  // its own after the message, and carries the place.
  EXPECT_EQ(documento(FORMATO_MARKDOWN, {0, 1, 1}, {kE, kRejeitada, kSemLeitura}),
            "`a&b` Sentenca valida\n\n"
            "| A | B | `a&b` |\n|---|---|---|\n"
            "| V | V | V |\n| V | F | F |\n| F | V | F |\n| F | F | F |\n\n"
            "Contingente: V em 1 de 4 linhas\n\n"
            "`a&&b` Invalida, erro: 8-caracter depois & nao \xc3\xa9 fator ou ( (lugar 1)\n\n"
            "`a)&(b` Sentenca valida\n\n"
            "Sem resultado: valida pelas regras, mas nao forma uma expressao (lugar 1)\n\n");
}

TEST(DocumentoMarkdown, UmaColunaPorSubformulaComBarraEscapada) {
  // Three connectives give three columns, inner ones first and the whole sentence last. In row F
  // F, (a|b) is F, its negation V, and V&a is F. The bar is escaped in the headings, where it
  // would split the cell, but not in the paragraph above the table.
  const Caso ou = {"(a|b)!&a", 1, -1, kValida, nullptr, -1, "AB", 1};
  EXPECT_EQ(documento(FORMATO_MARKDOWN, {1, 0, 0}, {ou}),
            "`(a|b)!&a` Sentenca valida\n\n"
            "| A | B | `(a\\|b)` | `(a\\|b)!` | `(a\\|b)!&a` |\n|---|---|---|---|---|\n"
            "| V | V | V | F | F |\n| V | F | V | F | F |\n"
            "| F | V | V | F | F |\n| F | F | F | V | F |\n\n");
}

TEST(DocumentoMarkdown, CodigoDeQualquerByte) {
  struct {
    const char *sentenca, *esperado;
  } casos[] = {
      {"a`b", "``a`b``"},                  // a fence longer than the run inside
      {"`a", "`` `a ``"},                  // a backtick at an end: a blank each side
      {" a ", "`  a  `"},                  // blanks at both ends survive the stripping
      {"  ", "`  `"},                      // blanks alone are never stripped: no padding
      {"", "` `"},                         // empty
      {"a\x01\t", "`a^A^I`"},              // controls in caret notation
      {"\xc3\xa9\xff", "`\xc3\xa9M-^?`"},  // UTF-8 as it is, a bad byte as cat -v shows it
      {"a|b", "`a|b`"},                    // outside a table a bar is itself
  };
  for (const auto &c : casos) {
    // The trace names the failing sentence, since all the cases share the one expectation below.
    SCOPED_TRACE(c.sentenca);
    // Rejected with no numbered error, place or factors, so the paragraph is just the code span
    // and the message.
    Caso r = {c.sentenca, 0,  -1,      "Sentenca Invalida!!! DIGITE COM ATENCAO!!!",
              nullptr,    -1, nullptr, 0};
    EXPECT_EQ(documento(FORMATO_MARKDOWN, {0, 0, 0}, {r}),
              std::string(c.esperado) + " Sentenca Invalida!!! DIGITE COM ATENCAO!!!\n\n");
  }
}

// A program text in a paragraph: what could start markup escaped, nothing else.
TEST(DocumentoMarkdown, TextoDoProgramaSoEscapaOQueViraMarcacao) {
  const Caso c = {
      "a",     0,  -1,      "*a* _b_ [c](d) `e` ~~f~~ \\ &amp; &#1; <b> <-> a & b | ! #",
      nullptr, -1, nullptr, 0};
  // Context decides the escape: "&amp;" and "<b>" could be read as an entity and a tag, but "a &
  // b" and "<->" could not. Escaping the brackets is enough to stop the link, so "(d)" stays as it
  // is.
  EXPECT_EQ(
      documento(FORMATO_MARKDOWN, {0, 0, 0}, {c}),
      "`a` \\*a\\* \\_b\\_ \\[c\\](d) \\`e\\` \\~\\~f\\~\\~ \\\\ \\&amp; \\&#1; \\<b> <-> a & b | "
      "! #\n\n");
}

TEST(DocumentoJson, UmObjetoPorLinha) {
  // The verdict is there although `classifica` is 0. Keys without a value hold null instead of
  // being left out, and for the sentence without a reading the notice takes the place of the
  // message in "mensagem".
  EXPECT_EQ(documento(FORMATO_JSON, {0, 0, 1}, {kE, kRejeitada, kSemLeitura}),
            "{\"sentenca\":\"a&b\",\"aceita\":true,\"erro\":null,\"mensagem\":\"Sentenca "
            "valida\",\"lugar\":null,\"fatores\":[\"A\",\"B\"],\"linhas\":[[\"V\",\"V\"],[\"V\","
            "\"F\"],[\"F\",\"V\"],[\"F\",\"F\"]],\"valores\":[\"V\",\"F\",\"F\",\"F\"],"
            "\"veredito\":\"contingente\"}\n"
            "{\"sentenca\":\"a&&b\",\"aceita\":false,\"erro\":8,\"mensagem\":\"Invalida, erro: "
            "8-caracter depois & nao \xc3\xa9 fator ou (\",\"lugar\":1,\"fatores\":null,"
            "\"linhas\":null,\"valores\":null,\"veredito\":null}\n"
            "{\"sentenca\":\"a)&(b\",\"aceita\":true,\"erro\":null,\"mensagem\":\"Sem resultado: "
            "valida pelas regras, mas nao forma uma expressao\",\"lugar\":1,\"fatores\":[\"A\","
            "\"B\"],\"linhas\":null,\"valores\":null,\"veredito\":null}\n");
}

TEST(DocumentoJson, SubformulasEVeredito) {
  // With `posicao` 0 the "lugar" key is absent altogether. Only connectives make subformulas, so
  // the list has "a!" and "a|a!" but not "a". Row V gives F then V, row F gives V then V, so the
  // sentence is V in both rows: a tautology.
  const Caso c = {"a|a!", 1, -1, kValida, nullptr, -1, "A", 1};
  EXPECT_EQ(documento(FORMATO_JSON, {1, 0, 0}, {c}),
            "{\"sentenca\":\"a|a!\",\"aceita\":true,\"erro\":null,\"mensagem\":\"Sentenca "
            "valida\",\"fatores\":[\"A\"],\"linhas\":[[\"V\"],[\"F\"]],\"valores\":[\"V\",\"V\"],"
            "\"subformulas\":[{\"texto\":\"a!\",\"valores\":[\"F\",\"V\"]},{\"texto\":\"a|a!\","
            "\"valores\":[\"V\",\"V\"]}],\"veredito\":\"tautologia\"}\n");
}

TEST(DocumentoJson, CadeiaValidaDeQualquerByte) {
  // In order: a quote, a backslash, two ASCII controls, a whole UTF-8 letter, a stray byte, the
  // control U+0085 in its two UTF-8 bytes, and a three-byte character cut after two. The letter
  // passes unchanged, U+0085 becomes one escape, and each byte that is not valid UTF-8 gets an
  // escape with its own value.
  const Caso c = {"\"\\\x01\x7f\xc3\xa9\xff\xc2\x85\xe2\x82", 0, -1, "m", nullptr, -1, nullptr, 0};
  std::string json = documento(FORMATO_JSON, {0, 0, 0}, {c});
  // The cut keeps the first key alone. Quotes inside the sentence come out escaped, so the search
  // cannot stop within it.
  EXPECT_EQ(json.substr(0, json.find(",\"aceita\"")),
            "{\"sentenca\":\"\\\"\\\\\\u0001\\u007f\xc3\xa9\\u00ff\\u0085\\u00e2\\u0082\"");
}

// The math of the header: the tabular's header row, without the factors' cells.
std::string cabecalho(const char *notacao, const char *fatores) {
  Caso c = {notacao, 1, -1, kValida, nullptr, -1, fatores, 1};
  std::string tex = documento(FORMATO_LATEX, {0, 0, 0}, {c});
  // The header row is the one that ends right before \hline.
  size_t fim = tex.find(" \\\\\n\\hline");
  // Searching backwards from there finds the last cell, which is the sentence's; the factors'
  // cells come before it.
  size_t inicio = tex.rfind("& $", fim);
  // Drops "& $" in front (3) and the closing "$" (1). For "& $\lnot A$", 11 characters long, 7
  // remain: "\lnot A".
  return tex.substr(inicio + 3, fim - inicio - 4);
}

// Parentheses must show how the formula groups, not how it was typed: "((a))" loses both pairs,
// while "a&(b&c)" keeps its own. The pairs of rows fix the grouping of a bare chain: "a>b>c" goes
// to the right, since "(a>b)>c" needs parentheses, and "a=b=c" to the left, since "a=(b=c)" does.
TEST(DocumentoLatex, SentencaEmMatematicaComOsParentesesNecessarios) {
  struct {
    const char *notacao, *fatores, *esperado;
  } casos[] = {
      {"a&b|c", "ABC", "A \\land B \\lor C"},
      {"a&(b|c)", "ABC", "A \\land (B \\lor C)"},
      {"a&b&c", "ABC", "A \\land B \\land C"},
      {"a&(b&c)", "ABC", "A \\land (B \\land C)"},
      {"a>b>c", "ABC", "A \\rightarrow B \\rightarrow C"},
      {"(a>b)>c", "ABC", "(A \\rightarrow B) \\rightarrow C"},
      {"a=b=c", "ABC", "A \\leftrightarrow B \\leftrightarrow C"},
      {"a=(b=c)", "ABC", "A \\leftrightarrow (B \\leftrightarrow C)"},
      {"a>b=c", "ABC", "A \\rightarrow B \\leftrightarrow C"},
      {"a>(b=c)", "ABC", "A \\rightarrow (B \\leftrightarrow C)"},
      {"(a&b)!", "AB", "\\lnot(A \\land B)"},
      {"a!!", "A", "\\lnot \\lnot A"},
      {"(a)!&b", "AB", "\\lnot A \\land B"},
      {"((a|b))!>c", "ABC", "\\lnot(A \\lor B) \\rightarrow C"},
      {"((a))", "A", "A"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.notacao);
    EXPECT_EQ(cabecalho(c.notacao, c.fatores), c.esperado);
  }
}

TEST(DocumentoLatex, DocumentoInteiro) {
  // With one connective, the subformula column and the sentence's are the same, so the table has
  // two columns. The rejected answer has no table, and its place follows the message. The \cabe
  // macro shrinks a table only when it is wider than the line.
  EXPECT_EQ(documento(FORMATO_LATEX, {1, 1, 1},
                      {{"a!", 1, -1, kValida, nullptr, -1, "A", 1}, kRejeitada}),
            "\\documentclass{article}\n\\usepackage{graphicx}\n"
            "\\newcommand{\\cabe}[1]{\\resizebox{\\ifdim\\width>\\linewidth\\linewidth\\else\\width"
            "\\fi}{!}{#1}}\n\\begin{document}\n\n"
            "\\noindent \\texttt{a!}\\quad \\texttt{Sentenca~valida}\n\n"
            "\\noindent\\cabe{\\begin{tabular}{c|c}\n$A$ & $\\lnot A$ \\\\\n\\hline\n"
            "V & F \\\\\nF & V \\\\\n\\end{tabular}}\n\n"
            "\\noindent \\texttt{Contingente:~V~em~1~de~2~linhas}\n\n\\bigskip\n\n"
            "\\noindent \\texttt{a\\char38{}\\char38{}b}\\quad "
            "\\texttt{Invalida,~erro:~8-caracter~depois~\\char38{}~nao~{\\'e}~fator~ou~(} "
            "\\texttt{(lugar 1)}\n\n\\bigskip\n\n"
            "\\end{document}\n");
}

TEST(DocumentoLatex, CaracteresEspeciaisEBytesForaDoAscii) {
  // Each special character becomes a \char with its decimal code. A blank turns into "~", so a
  // real tilde has to be \char126{}. The control byte 01 shows as ^A and the stray byte ff as
  // M-^?, their carets escaped too.
  const Caso c = {"\\{}$&#^_%~ \x01\xc3\xa9\xc3\x87\xff", 0, -1, "m", nullptr, -1, nullptr, 0};
  std::string tex = documento(FORMATO_LATEX, {0, 0, 0}, {c});
  EXPECT_NE(tex.find("\\texttt{\\char92{}\\char123{}\\char125{}\\char36{}\\char38{}\\char35{}"
                     "\\char94{}\\char95{}\\char37{}\\char126{}~\\char94{}A{\\'e}{\\c{C}}"
                     "M-\\char94{}?}"),
            std::string::npos)
      << tex;
}

TEST(DocumentoLatex, TabelaLongaEmVariosTabulares) {
  // Six factors make 2^6 = 64 rows: one tabular of 40 and one of 24.
  Caso c = {"a&b&c&d&e&f", 1, -1, kValida, nullptr, -1, "ABCDEF", 1};
  std::string tex = documento(FORMATO_LATEX, {0, 0, 0}, {c});
  int tabulares = 0;
  // Each search starts one past the last match, or it would find the same one forever.
  for (size_t p = tex.find("\\begin{tabular}"); p != std::string::npos;
       p = tex.find("\\begin{tabular}", p + 1))
    tabulares++;
  EXPECT_EQ(tabulares, 2);  // 64 rows, 40 to a tabular
}

TEST(Documento, NomesDosFormatos) {
  EXPECT_EQ(formato_de("markdown"), FORMATO_MARKDOWN);
  EXPECT_EQ(formato_de("latex"), FORMATO_LATEX);
  EXPECT_EQ(formato_de("json"), FORMATO_JSON);
  // The comparison is exact, case included.
  EXPECT_EQ(formato_de("JSON"), FORMATO_NENHUM);
  EXPECT_EQ(formato_de(""), FORMATO_NENHUM);
}

TEST(Documento, DestinoRecebeEmPedacosDoTamanhoDoBuffer) {
  std::vector<int> pedacos;
  Destino d = {
      [](void *p, const char *, int n) { static_cast<std::vector<int> *>(p)->push_back(n); },
      &pedacos,
      0,
      {}};
  // 8202 bytes: the first piece goes out when byte 4097 arrives, the second at byte 8193, and 10
  // bytes stay in the buffer.
  std::string grande(DESTINO_BYTES * 2 + 10, 'x');
  destino_bytes(&d, grande.data(), (int)grande.size());
  destino_esvazia(&d);
  // The second call finds the buffer empty and must not add a piece of 0 bytes.
  destino_esvazia(&d);
  EXPECT_EQ(pedacos, (std::vector<int>{DESTINO_BYTES, DESTINO_BYTES, 10}));
}

}  // namespace
