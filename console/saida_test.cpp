// The terminal drawn from the screen model: what a terminal (libvterm) shows
// after the bytes written is what the model holds, cell by cell and cursor,
// through wraps, scrolls, moves, wide characters and repaints; a row written
// again is right where the terminal gave a character another width.
#include "console/saida.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/escrita.h"
#include "console/largura.h"
#include "console/tela.h"
#include "tests/pty/tela_virtual.h"

namespace {

std::string escrito;  // what reached "standard output"

int captura(int, const char *p, int n) {
  escrito.append(p, n);
  return n;
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    saida_inicia(SAIDA_TERMINAL, nullptr);
    saida_escritor(captura);
    escrito.clear();
  }
  void TearDown() override { saida_escritor(nullptr); }

  // Writes what is gathered and draws it on the virtual terminal, through the
  // output processing of a terminal's line discipline ("\n" becomes "\r\n").
  void descarrega() {
    saida_descarrega();
    std::string processado;
    for (char c : escrito) processado += c == '\n' ? std::string("\r\n") : std::string(1, c);
    vt.escreve(processado);
    escrito.clear();
  }

  // The terminal shows what the model holds.
  testing::AssertionResult igual_ao_modelo() {
    testing::AssertionResult r = testing::AssertionSuccess();
    bool certo = true;
    for (int y = 0; y < tela_altura(); y++) {
      char texto[TELA_LINHA_BYTES];
      std::string modelo(texto, tela_texto_linha(y, texto));
      if (vt.linha(y + 1) != modelo) {
        if (certo) r = testing::AssertionFailure();
        certo = false;
        r << "row " << y + 1 << ": model \"" << modelo << "\", terminal \"" << vt.linha(y + 1)
          << "\"\n";
      }
    }
    int coluna = tela_coluna() < tela_largura() ? tela_coluna() : tela_largura() - 1;
    if (vt.cursor_coluna() != coluna + 1 || vt.cursor_linha() != tela_linha() + 1) {
      if (certo) r = testing::AssertionFailure();
      r << "cursor: model (" << coluna + 1 << ", " << tela_linha() + 1 << "), terminal ("
        << vt.cursor_coluna() << ", " << vt.cursor_linha() << ")\n";
    }
    return r;
  }

  TelaVirtual vt;
};

TEST_F(Terminal, TextoMovimentosELimpeza) {
  limpa_tela();
  escreve("Tabela de conectivos\n\nlinha tres");
  move_cursor(30, 10);
  escreve("aqui");
  move_cursor(1, 12);
  escreve("%s", "depois");
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  limpa_tela();
  escreve("nova tela");
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  EXPECT_EQ(vt.linha(1), "nova tela");
  EXPECT_EQ(vt.linha(10), "");
}

// Rows scroll off the terminal as they scroll off the model: each one was
// written, once, and in order.
TEST_F(Terminal, RolagemPassaCadaLinhaPeloTerminal) {
  limpa_tela();
  for (int k = 0; k < 60; k++) escreve("%slinha %i", k ? "\n" : "", k);
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  EXPECT_EQ(vt.linha(25), "linha 59");
  EXPECT_EQ(vt.linha(1), "linha 35");
}

// The cursor after the last column waits to wrap: after a repaint it waits
// there again, so the next character starts the next row.
TEST_F(Terminal, RepinturaComQuebraPendente) {
  limpa_tela();
  escreve("%s", std::string(80, 'x').c_str());
  descarrega();
  ASSERT_EQ(tela_coluna(), 80);
  vt.escreve("\x1b[2J\x1b[H");  // whatever the terminal showed is gone
  saida_repinta();
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  escreve("y");
  descarrega();
  EXPECT_EQ(vt.linha(1), std::string(80, 'x'));
  EXPECT_EQ(vt.linha(2), "y");
  EXPECT_TRUE(igual_ao_modelo());
}

// A row written to its last column leaves the terminal waiting to wrap: a
// move from there to a column of the same row is a real move (the line
// editor's Backspace at column 80 rewrites that last cell), never taken as
// "already there".
TEST_F(Terminal, MovimentoDesdeAQuebraPendente) {
  for (int coluna : {80, 79, 78, 1}) {
    SCOPED_TRACE("back to column " + std::to_string(coluna));
    limpa_tela();
    escreve("%s", std::string(80, 'x').c_str());
    descarrega();
    move_cursor(coluna, 1);
    escreve(" ");
    move_cursor(coluna, 1);
    descarrega();
    EXPECT_TRUE(igual_ao_modelo());
    std::string esperada(80, 'x');
    esperada[coluna - 1] = ' ';
    EXPECT_EQ(vt.linha(1) + std::string(80 - vt.linha(1).size(), ' '), esperada);
    EXPECT_EQ(vt.linha(2), "");
  }
}

TEST_F(Terminal, UltimaCelulaDaUltimaLinha) {
  limpa_tela();
  for (int k = 0; k < 24; k++) escreve("%i\n", k);
  escreve("%s", std::string(80, 'z').c_str());
  descarrega();
  EXPECT_TRUE(igual_ao_modelo()) << "no scroll until the next character";
  EXPECT_EQ(vt.linha(1), "0");
  escreve("w");
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  EXPECT_EQ(vt.linha(1), "1");
  EXPECT_EQ(vt.linha(25), "w");
}

TEST_F(Terminal, CaracteresLargosEAcentos) {
  limpa_tela();
  escreve("a\xc3\xa9 \xe4\xb8\xad\xe6\x96\x87 b");
  move_cursor(79, 2);
  escreve("\xe4\xb8\xad");  // fits exactly in the last two columns
  move_cursor(80, 3);
  escreve("\xe4\xb8\xad");  // does not fit: goes to the next row
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  // Drawing over half of one.
  move_cursor(5, 1);
  escreve("x");
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
}

TEST_F(Terminal, BytesDeControleNuncaChegamAoTerminal) {
  limpa_tela();
  escreve_texto(
      "a\x1b[2J\x9b"
      "b\x07",
      8);
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  EXPECT_EQ(vt.linha(1), "a^[[2JM-^[b^G");
  for (char c : escrito) EXPECT_NE(c, '\x07');
}

// A row starts with a line feed only where the terminal turns it into a
// carriage return and a line feed; otherwise with both, never with more.
TEST_F(Terminal, FinsDeLinhaUmaVezSo) {
  limpa_tela();
  descarrega();
  escreve("a\nb");
  saida_descarrega();
  EXPECT_EQ(escrito, "a\nb");
  escrito.clear();
  saida_terminal(25, 80, 1);
  limpa_tela();
  saida_descarrega();
  escrito.clear();
  escreve("a\nb");
  saida_descarrega();
  EXPECT_EQ(escrito, "a\r\nb");
}

// Only what changed is written: drawing the same text again writes nothing.
TEST_F(Terminal, SoOQueMudouEEscrito) {
  limpa_tela();
  escreve("abcdef");
  descarrega();
  move_cursor(1, 1);
  escreve("abcdef");
  saida_descarrega();
  EXPECT_EQ(escrito, "");
  move_cursor(3, 1);
  escreve("X");
  saida_descarrega();
  std::string bytes = escrito;
  descarrega();
  EXPECT_FALSE(bytes.empty());
  EXPECT_LE(bytes.size(), 6u) << "a short move and one character";
  EXPECT_TRUE(igual_ao_modelo());
}

// Each cursor move costs the fewest bytes of the ways a terminal offers:
// writing again the cells before the new place, backspaces, a carriage return
// and the cells after it, line feeds, or an absolute move.
TEST_F(Terminal, MovimentosMaisCurtos) {
  struct Caso {
    const char *nome;
    void (*antes)();    // drawn first
    int coluna, linha;  // then an update that moves there and writes "X"
    std::string bytes;  // its bytes
  };
  const Caso casos[] = {
      {"PorCimaDasCelulas",
       [] {
         escreve("abcdef");
         move_cursor(1, 1);
       },
       4, 1, "abcX"},
      {"ParaTras", [] { escreve("abcdef"); }, 5, 1, "\b\bX"},
      {"RetornoDoCarro", [] { escreve("abcdefghijkl"); }, 2, 1, "\raX"},
      {"AvancoDeLinha", [] { escreve("ab\ncd"); }, 1, 3, "\nX"},
      {"Absoluto", [] { escreve("ab"); }, 40, 10, "\x1b[10;40HX"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    limpa_tela();
    c.antes();
    descarrega();
    move_cursor(c.coluna, c.linha);
    escreve("X");
    saida_descarrega();
    EXPECT_EQ(escrito, c.bytes);
    descarrega();
    EXPECT_TRUE(igual_ao_modelo());
  }
}

// A row written again from a column: right on a terminal that draws a
// character at another width than the model (libvterm draws U+1F9D1 in one
// cell, the model in two), nothing of the erased text left.
TEST_F(Terminal, LinhaReescritaCertaComLargurasDiferentes) {
  const std::string adulto = "\xf0\x9f\xa7\x91";
  limpa_tela();
  escreve("> ");
  saida_eco_linha(("a" + adulto).data(), 5);
  descarrega();
  ASSERT_EQ(vt.linha(1), "> a" + adulto);
  // The character erased, as the line editor erases: its cells blanked in the
  // model, the cursor where it stood.
  tela_poe_cursor(0, 3);
  tela_texto_simples("  ", 2);
  tela_poe_cursor(0, 3);
  saida_reescreve_linha(0, 2);
  descarrega();
  EXPECT_EQ(vt.linha(1), "> a");
  EXPECT_EQ(vt.cursor_coluna(), 4);
}

TEST_F(Terminal, RedimensionadaPoeATelaDeNovo) {
  limpa_tela();
  escreve("%s fim", std::string(70, 'a').c_str());
  move_cursor(1, 20);
  escreve("vinte");
  descarrega();
  saida_redimensiona(24, 60);
  vt.redimensiona(24, 60);
  descarrega();
  EXPECT_TRUE(igual_ao_modelo());
  EXPECT_EQ(vt.linha(1), std::string(60, 'a'));
  EXPECT_EQ(vt.linha(2), std::string(10, 'a') + " fim");
  EXPECT_EQ(vt.linha(20), "vinte");
}

// The plain way program text goes into the model: unit by unit, each printable
// ASCII byte and each line end on its own, every other unit as unidade_em
// gives it.
void unidade_a_unidade(const std::string &texto) {
  const unsigned char *p = (const unsigned char *)texto.data();
  int n = (int)texto.size();
  while (n > 0) {
    int b = 1;
    if (*p == '\n') {
      tela_nova_linha();
    } else if (*p >= 0x20 && *p < 0x7F) {
      tela_texto_simples((const char *)p, 1);
    } else {
      Unidade u;
      unidade_em(p, n, 0, &u);
      if (u.tabulacao)
        tela_tabulacao();
      else if (u.notacao)
        tela_texto_simples(u.mostra, u.tamanho_mostra);
      else
        tela_caracter(u.mostra, u.tamanho_mostra, u.largura);
      b = u.bytes;
    }
    p += b;
    n -= b;
  }
}

// Every cell of the model (its bytes and kind) and, last, the cursor.
std::vector<std::string> celulas_e_cursor() {
  std::vector<std::string> todas;
  for (int k = 0; k < tela_altura() * tela_largura(); k++) {
    Celula c;
    tela_celula(k / tela_largura(), k % tela_largura(), &c);
    todas.push_back(std::string(c.bytes, c.tamanho) + "/" + std::to_string(c.tipo));
  }
  todas.push_back(std::to_string(tela_linha()) + "," + std::to_string(tela_coluna()));
  return todas;
}

// saida_texto puts each stretch of printable ASCII and line ends in one call
// and the other characters one by one between them: the same cells and cursor
// as the plain way, with accents, wide and combining characters, control and
// cut-off bytes at every place in a text, wraps and scrolls.
// An update larger than the output buffer goes out in several writes, each
// ending where a character ends: a terminal that decodes each write on its
// own never sees a character cut in two.
std::vector<size_t> escritas;  // the size of each write

int captura_escritas(int, const char *p, int n) {
  escrito.append(p, n);
  escritas.push_back((size_t)n);
  return n;
}

TEST_F(Terminal, EscritasNaoCortamUmCaracter) {
  saida_escritor(captura_escritas);
  escritas.clear();
  // Lines of letters of two bytes, and of three, scrolling: far more than
  // one buffer in one update, with every offset of a character against its end.
  std::string duas, tres;
  for (int k = 0; k < 39; k++) duas += "\xc3\xa9";
  for (int k = 0; k < 13; k++) tres += "\xe2\x82\xac";
  for (int k = 0; k < 3000; k++)
    escreve("%s%s\n", k % 3 ? duas.c_str() : tres.c_str(), k % 2 ? "a" : "");
  saida_descarrega();
  ASSERT_GT(escritas.size(), 2u);
  size_t fim = 0;
  for (size_t n : escritas) {
    fim += n;
    ASSERT_TRUE(fim == escrito.size() || ((unsigned char)escrito[fim] & 0xC0) != 0x80)
        << "a write ends inside a character at " << fim;
  }
}

TEST(TextoDoPrograma, ComoUnidadeAUnidade) {
  const std::string longa(100, 'x');
  std::string rolando;
  for (int k = 0; k < 40; k++) rolando += k % 3 ? "\xc3\xa9\n" : "linha \xc3\xa9 x\n";
  // Every character of two bytes starting 0xC3 (U+00C0 to U+00FF), between
  // ASCII and after one another.
  std::string latinas;
  for (int b = 0x80; b <= 0xBF; b++) latinas += std::string("a\xc3") + (char)b + "\xc3" + (char)b;
  const std::vector<std::string> casos = {
      "",
      "abc",
      "\n",
      "a\nb\n\n",
      "\xc3\xa9",
      "Invalida, erro: 4-caracter depois de ( nao \xc3\xa9 fator",
      "\xc3\xa9\xc3\xa9x\n\xc3\xa9",
      std::string("e\xcc\x81") + "b\xcc\x81\n\xcc\x81",
      "\t|\x01|\x7f|\x80|\xff|\r\n|",
      std::string("a\0b", 3),
      "\xc3",
      "ab\xc3",
      "\xc3x",
      "\xe4\xb8\xad\xe6\x96\x87 \xe4\xb8\xad\n",
      "\xf0\x9f\x98\x80!\xe2\x80\x8d\xf0\x9f\x98\x80",
      longa + "\xc3\xa9" + longa + "\n\xc3\xa9" + longa,
      std::string(79, 'y') + "\xe4\xb8\xad" + "z",
      rolando,
      latinas,
      "\xc3\xc3\xa9",
      "\xc3\xc0",
  };
  for (int destino : {SAIDA_MODELO, SAIDA_TERMINAL}) {
    for (const std::string &texto : casos) {
      SCOPED_TRACE(texto + " to " + std::to_string(destino));
      saida_inicia(destino, nullptr);
      saida_escritor(captura);
      saida_texto(texto.data(), (int)texto.size());
      std::vector<std::string> rapida = celulas_e_cursor();
      saida_inicia(destino, nullptr);
      unidade_a_unidade(texto);
      std::vector<std::string> simples = celulas_e_cursor();
      saida_escritor(nullptr);
      EXPECT_EQ(rapida, simples);
    }
  }
  escrito.clear();
}

}  // namespace
