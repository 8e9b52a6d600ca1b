// The screen model: wrapping, scrolling by index, cursor moves, UTF-8 cells,
// wide characters and combining marks, the record of a screen put again at
// another size.
#include "console/tela.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include "console/tela_diario.h"
#include "console/tela_rapida.h"
#include "console/transcricao.h"

namespace {

std::vector<std::string> roladas;  // rows handed over as they scroll off

std::string linha(int y) {
  char texto[TELA_LINHA_BYTES];
  return std::string(texto, tela_texto_linha(y, texto));
}

void guarda_rolada() { roladas.push_back(linha(0)); }

// Puts UTF-8 text as the output does: ASCII runs, '\n', and characters of the
// widths given in `larguras` (one per non-ASCII character, in order; 1 by default).
void poe(const std::string &texto, std::vector<int> larguras = {}) {
  size_t proxima = 0;
  for (size_t k = 0; k < texto.size();) {
    unsigned char b = (unsigned char)texto[k];
    if (b == '\n') {
      tela_nova_linha();
      k++;
    } else if (b < 0x80) {
      size_t fim = k;
      while (fim < texto.size() && (unsigned char)texto[fim] < 0x80 && texto[fim] != '\n') fim++;
      tela_texto_simples(texto.data() + k, (int)(fim - k));
      k = fim;
    } else {
      size_t fim = k + 1;
      while (fim < texto.size() && ((unsigned char)texto[fim] & 0xC0) == 0x80) fim++;
      int largura = proxima < larguras.size() ? larguras[proxima] : 1;
      proxima++;
      tela_caracter(texto.data() + k, (int)(fim - k), largura);
      k = fim;
    }
  }
}

class Tela : public ::testing::Test {
 protected:
  void SetUp() override {
    tela_dimensiona(TELA_LINHAS, TELA_COLUNAS);
    tela_guarda_registro(1);
    tela_marca_sujas(1);
    tela_ao_rolar(guarda_rolada);
    roladas.clear();
  }
  void TearDown() override { tela_ao_rolar(nullptr); }
};

TEST_F(Tela, QuebraSoQuandoOProximoCaracterPassaDaUltimaColuna) {
  poe(std::string(80, 'x'));
  EXPECT_EQ(linha(0), std::string(80, 'x'));
  EXPECT_EQ(tela_linha(), 0) << "a full row does not wrap by itself";
  EXPECT_EQ(tela_coluna(), 80);
  EXPECT_EQ(linha(1), "");
  poe("y");
  EXPECT_EQ(linha(1), "y");
  EXPECT_EQ(tela_linha(), 1);
  EXPECT_EQ(tela_coluna(), 1);
}

TEST_F(Tela, LinhaCheiaSeguidaDeQuebraDesceUmaLinhaSo) {
  poe(std::string(80, 'x') + "\nz");
  EXPECT_EQ(linha(1), "z");
  EXPECT_EQ(tela_linha(), 1);
}

TEST_F(Tela, RolaAbaixoDaUltimaLinha) {
  long antes = tela_roladas();
  for (int y = 0; y < TELA_LINHAS; y++) poe(std::string(y ? "\nL" : "L") + std::to_string(y));
  EXPECT_TRUE(roladas.empty());
  EXPECT_EQ(linha(24), "L24");
  poe("\nZ  ");
  EXPECT_EQ(roladas, std::vector<std::string>{"L0"});
  EXPECT_EQ(linha(0), "L1");
  EXPECT_EQ(linha(23), "L24");
  EXPECT_EQ(linha(24), "Z") << "trailing blanks removed";
  EXPECT_EQ(tela_linha(), 24);
  EXPECT_EQ(tela_coluna(), 3);
  EXPECT_EQ(tela_roladas() - antes, 1);

  // A row filled to its end on the last row scrolls only with the next character.
  tela_move(1, 25);
  poe(std::string(80, 'w'));
  EXPECT_EQ(roladas.size(), 1u);
  poe("v");
  EXPECT_EQ(roladas, (std::vector<std::string>{"L0", "L1"}));
  EXPECT_EQ(linha(23), std::string(80, 'w'));
  EXPECT_EQ(linha(24), "v");
}

// Many scrolls wrap the ring of rows around several times: every row keeps
// its own text, the new bottom row is blank, and each row leaves in order.
TEST_F(Tela, MuitasRolagensMantemCadaLinha) {
  const int total = 3 * TELA_LINHAS + 7;
  for (int k = 0; k < total; k++) {
    if (k) poe("\n");
    poe(std::string(k % 80 + 1, (char)('a' + k % 26)));
  }
  ASSERT_EQ((int)roladas.size(), total - TELA_LINHAS);
  for (int k = 0; k < (int)roladas.size(); k++)
    ASSERT_EQ(roladas[k], std::string(k % 80 + 1, (char)('a' + k % 26))) << "row " << k;
  for (int y = 0; y < TELA_LINHAS; y++) {
    int k = total - TELA_LINHAS + y;
    EXPECT_EQ(linha(y), std::string(k % 80 + 1, (char)('a' + k % 26))) << "screen row " << y;
  }
  poe("\n");
  EXPECT_EQ(linha(24), "") << "the row that came in is blank";
  EXPECT_EQ(tela_linhas_usadas(), 24);
}

TEST_F(Tela, MovimentosForaDaTelaSaoIgnorados) {
  ASSERT_EQ(tela_move(10, 5), 1);
  const int fora[][2] = {{0, 1}, {81, 1}, {1, 0}, {1, 26}, {-1, -1}, {100, 100}};
  for (const auto &p : fora) {
    EXPECT_EQ(tela_move(p[0], p[1]), 0) << p[0] << ", " << p[1];
    EXPECT_EQ(tela_coluna(), 9);
    EXPECT_EQ(tela_linha(), 4);
  }
  EXPECT_EQ(tela_move(80, 25), 1);
  poe("a");
  EXPECT_EQ(linha(24), std::string(79, ' ') + "a");
  EXPECT_TRUE(roladas.empty()) << "the bottom right cell does not scroll by itself";
}

TEST_F(Tela, LetraAcentuadaOcupaUmaColuna) {
  poe("a\xc3\xa9"
      "b");
  EXPECT_EQ(linha(0),
            "a\xc3\xa9"
            "b");
  EXPECT_EQ(tela_coluna(), 3);
  tela_move(1, 2);
  poe(std::string(79, 'x') + "\xc3\xa9");
  EXPECT_EQ(tela_coluna(), 80);
  EXPECT_EQ(linha(1), std::string(79, 'x') + "\xc3\xa9");
  poe("z");
  EXPECT_EQ(linha(2), "z");
}

TEST_F(Tela, CaracterLargoOcupaDuasColunasEPassaParaALinhaSeguinte) {
  const std::string han = "\xe4\xb8\xad";  // U+4E2D, two cells
  poe("a" + han + "b", {2});
  EXPECT_EQ(linha(0), "a" + han + "b");
  EXPECT_EQ(tela_coluna(), 4);
  // At the last column it does not fit: the column stays blank and it goes on
  // the next row, as terminals do.
  tela_move(1, 3);
  poe(std::string(79, 'x') + han, {2});
  EXPECT_EQ(linha(2), std::string(79, 'x'));
  EXPECT_EQ(linha(3), han);
  EXPECT_EQ(tela_linha(), 3);
  EXPECT_EQ(tela_coluna(), 2);
  // Writing over either half blanks the other half.
  tela_move(2, 1);
  poe("c");
  EXPECT_EQ(linha(0), "ac b");
  tela_move(1, 4);
  poe(han, {2});
  tela_move(2, 4);
  poe("d");
  EXPECT_EQ(linha(3), " d");
}

// After a narrow character or a wide one (whose right half the cursor follows).
TEST_F(Tela, MarcaCombinanteSeJuntaAoCaracterAnterior) {
  const std::string agudo = "\xcc\x81";  // U+0301
  const struct {
    std::string texto;
    std::vector<int> larguras;
    int coluna;
  } casos[] = {
      {"e" + agudo + "x", {0}, 2},
      {"\xe4\xb8\xad" + agudo + "x", {2, 0}, 3},
  };
  for (const auto &c : casos) {
    SetUp();
    poe(c.texto, c.larguras);
    EXPECT_EQ(linha(0), c.texto);
    EXPECT_EQ(tela_coluna(), c.coluna) << c.texto;
  }
}

TEST_F(Tela, LinhasUsadas) {
  EXPECT_EQ(tela_linhas_usadas(), 0);
  tela_move(5, 3);
  poe("a");
  EXPECT_EQ(tela_linhas_usadas(), 3);
  tela_move(1, 7);
  poe("   ");
  EXPECT_EQ(tela_linhas_usadas(), 3) << "a row of blanks is not used";
  tela_limpa();
  EXPECT_EQ(tela_linhas_usadas(), 0);
  EXPECT_EQ(tela_coluna(), 0);
  EXPECT_EQ(tela_linha(), 0);
}

TEST_F(Tela, CelulasMudadasSaoMarcadas) {
  for (int y = 0; y < TELA_LINHAS; y++) tela_marca_limpa(y);
  int de = -1, ate = -1;
  EXPECT_FALSE(tela_suja(3, &de, &ate));
  tela_move(5, 4);
  poe("abc");
  ASSERT_TRUE(tela_suja(3, &de, &ate));
  EXPECT_EQ(de, 4);
  EXPECT_EQ(ate, 7);
  tela_marca_limpa(3);
  EXPECT_FALSE(tela_suja(3, &de, &ate));
}

// The screen put again at another size: text wraps at the new width, moves
// that fall outside hide what follows them, and text being edited (not yet
// recorded) is left out until it is recorded as final.
TEST_F(Tela, RegistroPostoDeNovoNoutroTamanho) {
  poe("Informe: ");
  poe(std::string(50, 'a'));
  tela_move(30, 20);
  poe("longe");
  tela_move(1, 3);
  poe("perto");
  tela_pausa_registro(1);
  poe("editando");
  tela_pausa_registro(0);

  tela_redimensiona(10, 40);
  EXPECT_EQ(tela_altura(), 10);
  EXPECT_EQ(tela_largura(), 40);
  EXPECT_EQ(linha(0), "Informe: " + std::string(31, 'a'));
  EXPECT_EQ(linha(1), std::string(19, 'a'));
  EXPECT_EQ(linha(2), "perto") << "the move to row 20 fell outside: \"longe\" is hidden";
  EXPECT_EQ(tela_linhas_usadas(), 3) << "the unrecorded text is not put again";
  EXPECT_EQ(tela_linha(), 2);
  EXPECT_EQ(tela_coluna(), 5);
  EXPECT_TRUE(roladas.empty()) << "nothing scrolls out while the screen is put again";

  tela_redimensiona(TELA_LINHAS, TELA_COLUNAS);
  EXPECT_EQ(linha(0), "Informe: " + std::string(50, 'a'));
  EXPECT_EQ(linha(19), std::string(29, ' ') + "longe");
}

// A move in the record that falls outside the smaller screen hides what
// follows it while the record is put again, and only then: what comes after
// (the line being typed) is shown.
TEST_F(Tela, DepoisDeRepostaOTextoNovoAparece) {
  tela_move(1, 10);
  poe("Digite:");
  tela_redimensiona(8, 40);
  EXPECT_EQ(tela_linhas_usadas(), 0) << "the prompt on row 10 does not fit";
  poe("a&b");
  EXPECT_EQ(linha(0), "a&b");
}

// A page's line wider than the screen, put straight into a blank row, goes
// the plain way instead and leaves nothing past what the row shows: a wider
// screen later, with text put further on that row, shows blanks before it.
TEST_F(Tela, LinhaMaisLargaQueATelaNaoDeixaRestos) {
  tela_guarda_registro(0);
  tela_marca_sujas(0);
  tela_ao_rolar(nullptr);
  tela_dimensiona(25, 20);
  std::string pagina = std::string(40, 'L') + "\n";
  while (pagina.size() <= 256) pagina += std::string(19, 'c') + "\n";
  EXPECT_EQ(tela_texto_ascii(pagina.data(), (int)pagina.size()), (int)pagina.size());
  EXPECT_EQ(linha(0), std::string(20, 'L'));
  EXPECT_EQ(linha(1), std::string(20, 'L'));
  tela_dimensiona(25, 80);
  tela_move(50, 1);
  poe("x");
  EXPECT_EQ(linha(0), std::string(49, ' ') + "x");
  tela_guarda_registro(1);
  tela_marca_sujas(1);
  tela_ao_rolar(guarda_rolada);
}

// Text put by tela_texto_ascii goes in run by run when the screen's record is
// kept, and straight into the rows a word at a time when it is not (a
// transcript), through the fast paths of tela_rapida.h. Both ways must leave the same rows, cursor,
// changed cells and scrolled rows, and take the same bytes with the cursor in the same place. A
// step is a text for tela_texto_ascii, "@c,l" for a move, or "#" and one UTF-8 character (one cell
// wide) for tela_caracter ("%" or "!" and a character for one of width 0, a combining mark, or 2);
// also "=" and text for tela_texto_simples, "^" for tela_nova_linha, "~" for
// tela_transcreve_e_limpa, "&" and text for tela_texto_letras.
struct CasoAscii {
  const char *nome;
  int linhas, colunas;
  std::vector<std::string> passos;
};

struct Quadro {
  std::vector<std::string> linhas, sujas;
  std::vector<std::string> passos;  // after each step: bytes taken, cursor row and column
  int linha, coluna;
  std::vector<std::string> roladas;
};

// Puts one step of a case: returns the bytes a text took, -1 for the others.
int poe_passo(const std::string &passo) {
  int c, l;
  if (passo[0] == '@' && sscanf(passo.c_str(), "@%d,%d", &c, &l) == 2) {
    tela_move(c, l);
  } else if (passo[0] == '#' || passo[0] == '%' || passo[0] == '!') {
    tela_caracter(passo.data() + 1, (int)passo.size() - 1,
                  passo[0] == '#'   ? 1
                  : passo[0] == '%' ? 0
                                    : 2);
  } else if (passo[0] == '=') {
    tela_texto_simples(passo.data() + 1, (int)passo.size() - 1);
  } else if (passo == "^") {
    tela_nova_linha();
  } else if (passo == "~") {
    tela_transcreve_e_limpa();
  } else if (passo[0] == '&') {
    return tela_texto_letras(passo.data() + 1, (int)passo.size() - 1);
  } else {
    return tela_texto_ascii(passo.data(), (int)passo.size());
  }
  return -1;
}

Quadro poe_ascii(const CasoAscii &caso, int com_registro) {
  tela_dimensiona(caso.linhas, caso.colunas);
  tela_guarda_registro(com_registro);
  tela_limpa();
  for (int y = 0; y < caso.linhas; y++) tela_marca_limpa(y);
  roladas.clear();
  Quadro q;
  for (const std::string &passo : caso.passos) {
    int tomados = poe_passo(passo);
    if (tomados >= 0)
      q.passos.push_back(std::to_string(tomados) + " " + std::to_string(tela_linha()) + "," +
                         std::to_string(tela_coluna()));
  }
  for (int y = 0; y < caso.linhas; y++) {
    q.linhas.push_back(linha(y));
    int de = 0, ate = 0;
    q.sujas.push_back(tela_suja(y, &de, &ate) ? std::to_string(de) + "-" + std::to_string(ate)
                                              : "");
  }
  q.linha = tela_linha();
  q.coluna = tela_coluna();
  q.roladas = roladas;
  return q;
}

void PrintTo(const CasoAscii &caso, std::ostream *saida) { *saida << caso.nome; }

// A case's test is named after it.
std::string nome_do_caso(const ::testing::TestParamInfo<CasoAscii> &info) {
  return info.param.nome;
}

// The same steps put the fast way and the plain way: the same bytes taken and
// cursor after each, rows, changed cells, cursor and scrolled rows.
void compara_quadros(const Quadro &rapido, const Quadro &plano) {
  EXPECT_EQ(rapido.passos, plano.passos);
  EXPECT_EQ(rapido.linhas, plano.linhas);
  EXPECT_EQ(rapido.sujas, plano.sujas);
  EXPECT_EQ(rapido.linha, plano.linha);
  EXPECT_EQ(rapido.coluna, plano.coluna);
  EXPECT_EQ(rapido.roladas, plano.roladas);
}

class TextoAscii : public Tela, public ::testing::WithParamInterface<CasoAscii> {};

TEST_P(TextoAscii, PalavraAPalavraComoCorridaACorrida) {
  const CasoAscii &caso = GetParam();
  Quadro corridas = poe_ascii(caso, 1), palavras = poe_ascii(caso, 0);
  compara_quadros(palavras, corridas);
}

const std::string trinta = "abcdefghijklmnopqrstuvwxyz0123";

std::vector<CasoAscii> casos_ascii() {
  std::vector<CasoAscii> casos = {
      {"LinhaCheiaEControleNaoQuebra", 5, 10, {"0123456789", "\x1b[H", "x"}},
      {"LinhaCheiaEFimDeLinha", 5, 10, {"0123456789\nab"}},
      {"CorridaPorVariasLinhas", 5, 10, {trinta + trinta}},
      {"FimDaLinhaEmCadaPosicaoDaPalavra",
       6,
       12,
       {trinta, std::string(1, '\n') + trinta.substr(3), "\nx"}},
      {"ParaNoPrimeiroByteQueNaoEImprimivel",
       5,
       40,
       {"abc\001defghijkl", "\nabcdefghij\x7fxyzxyzxyz", "\nabcdefgh\xc3\xa9xxxxxxxx",
        "\nabcdefg\tabcdefgh", "\nabcdefghij\x01", "\n0123456789\x1b[", "\nabcdefghijklmn\x80"}},
      {"EscreveSobreTextoMaisLongo",
       5,
       40,
       {trinta, "@1,1", "XY\n0123456789", "@1,3", "0123456789Z"}},
      {"MovimentoDeixaBuracos", 5, 40, {"@5,1", "xy", "@20,1", "abcdefghijk\n", "z"}},
      {"LinhaComCaracterDeVariosBytes", 5, 40, {"#\xc3\xa9", "abcdefghijkl\nd", "@2,1", "XYZ"}},
      {"TelaEstreita", 4, 3, {"abcdefgh\nij\n\nklmnopqrstu"}},
      {"CorridaCurtaPassaDoFimDaLinha",
       5,
       10,
       {"abcdefghijkl\x01xxxxxxxxxx", "\n0123456789ABCDE\n"}},
      {"FimDeUmaLinhaLarguissima", 3, 512, {"@505,1", trinta, std::string(1, '\n') + trinta}},
      {"SoFinsDeLinha", 3, 20, {"\n\n\n\n\n", "a\n\nb"}},
  };
  // Many rows scrolled off, of every length up to past a word.
  std::string linhas;
  for (int k = 0; k < 60; k++) {
    linhas += '\n';
    linhas.append(trinta, 0, k % 20);
  }
  casos.push_back({"MuitasLinhasRoladas", 25, 80, {"Titulo", linhas}});
  // Short lines going straight into the rows scrolled in: around the two
  // words they can take, ending in another control, near the end of the
  // text, on the narrowest rows they go into, and written further on after.
  // Pages: long texts from the start of a blank row, their lines going
  // straight into the rows while they fit and the rows are blank, of every
  // length around the two and four words they can take, with a line that is
  // too long, blank or holds another byte, near the bottom and past it, onto
  // rows already written, on narrow rows, and from the middle of a row.
  auto pagina = [](int de, int ate, int outra) {
    std::string texto;
    for (int k = de; k < ate; k++) {
      texto += k == outra ? std::string("ab\tc") : std::string(k % 70, (char)('a' + k % 26));
      texto += k % 5 == 3 ? " \n" : "\n";
    }
    return texto;
  };
  casos.push_back({"PaginaNaTelaLimpa", 25, 80, {pagina(0, 24, -1) + "fim"}});
  casos.push_back({"PaginaComOutroByte", 25, 80, {pagina(10, 40, 14), "\nx"}});
  casos.push_back({"PaginaQueRola", 12, 80, {pagina(20, 70, -1)}});
  casos.push_back({"PaginaSobreLinhasEscritas",
                   25,
                   80,
                   {"@1,4", std::string(50, 'E'), "@1,8", "escrita", "@1,12", "#\xc3\xa9", "@1,21",
                    std::string(60, 'F'), "@1,1", pagina(28, 52, -1)}});
  casos.push_back({"PaginaEstreita", 25, 40, {pagina(25, 50, -1)}});
  casos.push_back(
      {"PaginaDepoisDeUmTexto", 25, 80, {"abc", pagina(0, 30, -1), "@1,20", pagina(30, 50, -1)}});
  casos.push_back({"PaginaDeLinhasVazias", 25, 80, {std::string(300, '\n') + "a"}});
  casos.push_back({"LinhasCurtasRoladas",
                   6,
                   16,
                   {"a\n\n\nb\n", "0123456789abcde\n0123456789abcdef\n0123456789abcdefg\n",
                    "\n1\n22\n333\nxy\tz0123456789abcdefghij", "\nab\033cdefghijklmnopqrstuvwxyz",
                    "\n4444\n55555\n666666\n7777777\n88888888\n999999999\nabcdefghijklmnopqrstu",
                    "@12,1", "Z", "@12,2", "Z", "@12,3", "Z", "@12,4", "Z", "\nfim"}});
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Tela, TextoAscii, ::testing::ValuesIn(casos_ascii()), nome_do_caso);

// The rows as text one after the other, each as tela_texto_linha gives it and
// a line end, as far as the room given leaves space for a whole row.
TEST_F(Tela, TextoDeVariasLinhas) {
  poe("um\n\ndois \xc3\xa9\n");
  tela_move(10, 4);
  poe("x");
  const std::string longa(100, 'y');
  poe("\n");
  poe(longa);
  poe("\n\xe4\xb8\x80", {2});
  std::string esperado;
  for (int y = 0; y < 8; y++) esperado += linha(y) + "\n";
  static char destino[3 * (TELA_LINHA_BYTES + 1)];
  std::string lido;
  int y = 0;
  while (y < 8) {
    int antes = y;
    int n = tela_texto_linhas(&y, 8, destino, (int)sizeof destino);
    EXPECT_EQ(y - antes, y < 8 ? 3 : 8 - antes);
    lido.append(destino, n);
  }
  EXPECT_EQ(lido, esperado);
  EXPECT_EQ(tela_texto_linhas(&y, 8, destino, TELA_LINHA_BYTES), 0);
}

// Clearing blanks every row any writer put something on, wherever the cursor
// was moved first, also after the screen scrolled; the used rows count them.
TEST_F(Tela, LimparApagaCadaLinhaEscrita) {
  tela_guarda_registro(0);
  tela_marca_sujas(0);
  const std::vector<std::function<void()>> escritas = {
      [] { tela_texto_simples("abc", 3); },
      [] { tela_texto_ascii("abc\ndef", 7); },
      [] { tela_caracter("\xc3\xa9", 2, 1); },
      [] { tela_caracter("\xe4\xb8\x80", 3, 2); },
  };
  for (size_t k = 0; k < escritas.size(); k++)
    for (int y : {1, 7, TELA_LINHAS - 1}) {
      tela_limpa();
      tela_move(5, y);
      escritas[k]();
      int usadas = tela_linhas_usadas();
      EXPECT_GE(usadas, y) << k << " " << y;
      if (y == TELA_LINHAS - 1) tela_texto_ascii("\nx\n", 3);  // scrolled
      tela_limpa();
      EXPECT_EQ(tela_linhas_usadas(), 0) << k << " " << y;
      for (int r = 0; r < TELA_LINHAS; r++) EXPECT_EQ(linha(r), "") << k << " " << y << " " << r;
    }
  tela_marca_sujas(1);
}

// A row's one character of two bytes kept in its run of single bytes (see
// tela_rapida.h) against the same steps with every such character turning its
// row into cells: the same cells, rows, changed cells, cursor and scrolled
// rows. A step as in TextoAscii.
struct Celulas {
  Quadro quadro;
  std::vector<std::string> celulas;  // every cell: its bytes and its kind
};

Celulas poe_duplas(const CasoAscii &caso, int rapida) {
  tela_dupla_rapida(rapida);
  Celulas c;
  c.quadro = poe_ascii(caso, 0);
  for (int y = 0; y < caso.linhas; y++)
    for (int x = 0; x < caso.colunas; x++) {
      Celula cel;
      tela_celula(y, x, &cel);
      EXPECT_TRUE(tela_celula_igual(y, x, &cel));
      c.celulas.push_back(std::string(cel.bytes, cel.tamanho) + "/" + std::to_string(cel.tipo));
    }
  tela_dupla_rapida(1);
  return c;
}

class Duplas : public Tela, public ::testing::WithParamInterface<CasoAscii> {};

TEST_P(Duplas, NaCorridaComoEmCelulas) {
  const CasoAscii &caso = GetParam();
  Celulas celulas = poe_duplas(caso, 0), rapida = poe_duplas(caso, 1);
  EXPECT_EQ(rapida.celulas, celulas.celulas);
  compara_quadros(rapida.quadro, celulas.quadro);
}

const std::string e_agudo = "\xc3\xa9", a_til = "\xc3\xa3";

std::vector<CasoAscii> casos_duplas() {
  return {
      {"UmaNaMensagem", 5, 40, {"Invalida, erro: 4-caracter nao ", "#" + e_agudo, " fator\nx"}},
      {"DuasNaMesmaLinha", 5, 40, {"ab", "#" + e_agudo, "cd", "#" + a_til, "ef"}},
      {"EscritaPorCimaDaOutra",
       5,
       40,
       {"ab", "#" + e_agudo, "cd", "@3,1", "#" + a_til, "@3,1", "X", "@6,1", "#" + e_agudo, "@3,1",
        "#" + a_til}},
      {"TextoPorCima", 5, 40, {"abc", "#" + e_agudo, "def", "@4,1", "XYZ", "\nfim"}},
      {"ComMarcaCombinante", 5, 40, {"ab", "#" + e_agudo, "%\xcc\x81", "cd"}},
      {"ComCaracterLargo", 5, 40, {"ab", "#" + e_agudo, "!\xe4\xb8\x80", "cd"}},
      {"DeTresBytes", 5, 40, {"ab", "#" + e_agudo, "#\xe2\x82\xac", "cd"}},
      {"NaUltimaColuna", 3, 10, {"012345678", "#" + e_agudo, "#" + a_til, "x", "\nab"}},
      {"DepoisDeUmBuraco", 5, 40, {"@10,1", "#" + e_agudo, "@1,1", "ab"}},
      {"RoladaParaCima",
       3,
       20,
       {"um ", "#" + e_agudo, "\ndois ", "#" + a_til, "\ntres\nquatro\ncinco ", "#" + e_agudo,
        "\nseis\nsete"}},
      {"LinhaLonga", 3, 120, {trinta + trinta + trinta, "#" + e_agudo, trinta}},
  };
}

INSTANTIATE_TEST_SUITE_P(Tela, Duplas, ::testing::ValuesIn(casos_duplas()), nome_do_caso);

// Rows scrolling off go to the transcript's buffer as text, each with a line
// end, as the scroll callback sees them; a buffer without room for one more
// row is emptied first.
std::string transcrito;
char buffer_pequeno[TELA_LINHA_BYTES + 1 + 40];

std::vector<size_t> cortes;  // where the transcript was written out

void esvazia_pequeno() {
  transcrito.append(buffer_pequeno, transcricao.usado);
  transcricao.usado = 0;
  cortes.push_back(transcrito.size());
}

TEST_F(Tela, RolagemVaiParaOBufferDaTranscricao) {
  transcrito.clear();
  const Transcricao antes = transcricao;
  transcricao = {buffer_pequeno, (int)sizeof buffer_pequeno, 0, esvazia_pequeno};
  for (int k = 0; k < 90; k++) {
    poe(std::string(k * 7 % 100, (char)('a' + k % 26)) + "  ");
    if (k % 7 == 3) {
      tela_move(20, tela_linha() + 1);  // cells never written before the text
      poe("x");
    }
    if (k % 11 == 5) poe("\xc3\xa9");  // a row kept as cells
    poe("\n");
  }
  esvazia_pequeno();
  transcricao = antes;
  std::string esperado;
  for (const std::string &r : roladas) esperado += r + "\n";
  EXPECT_GT(roladas.size(), 60u);
  EXPECT_EQ(transcrito, esperado);
}

// With a transcript and nothing drawn, lines that scroll off before the text
// ends go straight from the text to the transcript: the same transcript, rows,
// changed cells, cursor, bytes taken and count of scrolls as the text put run
// by run (the record kept), with a buffer that fills inside the copy and is
// written out only after whole lines (a fatal signal may end the program at
// any write, the last screen going after it).
struct Transcrito {
  Quadro quadro;
  std::string texto;
  long roladas;
};

// The rows scrolling off go to the small buffer while `poe` runs, nothing
// handed to a scroll callback: the transcript (written out only after whole
// lines, checked at each write) and the count of scrolls it took.
Transcrito transcrevendo(const std::function<void(Transcrito *)> &poe) {
  tela_ao_rolar(nullptr);
  const Transcricao antes = transcricao;
  transcrito.clear();
  cortes.clear();
  transcricao = {buffer_pequeno, (int)sizeof buffer_pequeno, 0, esvazia_pequeno};
  const long roladas_antes = tela_roladas();
  Transcrito t;
  poe(&t);
  for (size_t c : cortes)
    EXPECT_TRUE(c == 0 || transcrito[c - 1] == '\n') << "written out mid-line at " << c;
  esvazia_pequeno();
  t.texto = transcrito;
  t.roladas = tela_roladas() - roladas_antes;
  transcricao = antes;
  tela_ao_rolar(guarda_rolada);
  return t;
}

Transcrito poe_transcrevendo(const CasoAscii &caso, int com_registro) {
  return transcrevendo([&](Transcrito *t) { t->quadro = poe_ascii(caso, com_registro); });
}

class Passagem : public Tela, public ::testing::WithParamInterface<CasoAscii> {};

TEST_P(Passagem, DeUmaVezComoLinhaALinha) {
  const CasoAscii &caso = GetParam();
  Transcrito linhas = poe_transcrevendo(caso, 1), passagem = poe_transcrevendo(caso, 0);
  EXPECT_EQ(passagem.texto, linhas.texto);
  EXPECT_EQ(passagem.roladas, linhas.roladas);
  compara_quadros(passagem.quadro, linhas.quadro);
}

// `n` lines, line k made by `linha(k)`, each after a line end.
std::string linhas_de(int n, const std::function<std::string(int)> &linha) {
  std::string texto;
  for (int k = 0; k < n; k++) {
    texto += '\n';
    texto += linha(k);
  }
  return texto;
}

// The rows of a table of `itens` factors, as the programs print them.
std::string tabela_de(int itens) {
  return linhas_de(1 << itens, [itens](int r) {
    std::string l;
    for (int x = itens - 1; x >= 0; x--) l += (r >> x) & 1 ? 'F' : 'V';
    return l;
  });
}

std::vector<CasoAscii> casos_passagem() {
  auto de_tamanho = [](int k) { return trinta.substr(0, k % 18); };
  return {
      {"TabelaLonga", 25, 80, {"Tabela da Verdade\nABCDEFGHIJ", tabela_de(10), "\nfim"}},
      {"TabelasSeguidas", 25, 80, {tabela_de(5), tabela_de(4), tabela_de(7), "\n"}},
      {"LinhasDeTodoTamanho", 6, 16, {"x", linhas_de(120, de_tamanho)}},
      {"LinhaDoTamanhoDaTela",
       5,
       16,
       {linhas_de(40, [](int k) { return trinta.substr(0, 15 + k % 3); })}},
      {"BrancoNoFimDeUmaLinha",
       5,
       20,
       {linhas_de(70, [](int k) { return k == 30 ? std::string("ab ") : trinta.substr(0, 5); })}},
      {"ByteDeOutroTipo",
       5,
       20,
       {linhas_de(60, [](int k) { return k == 25 ? std::string("a\x01z") : std::string("abc"); }),
        linhas_de(60,
                  [](int k) { return k == 40 ? std::string("\xc3\xa9") : std::string("de"); })}},
      {"SemFimDeLinhaNoFim", 5, 20, {linhas_de(30, de_tamanho) + "\nmeio", " da linha\nfim\n"}},
      {"UmaTelaExata", 5, 20, {"\n\n\n\n", linhas_de(5, de_tamanho), linhas_de(4, de_tamanho)}},
      {"LinhasVazias", 5, 20, {std::string(40, '\n'), "a"}},
      {"UmaLinhaSo", 1, 20, {linhas_de(30, de_tamanho)}},
      {"Estreita", 4, 3, {linhas_de(50, [](int k) { return trinta.substr(0, k % 5); })}},
      {"CelulasNasLinhasDeCima",
       5,
       20,
       {"\n\n\n\n", "#\xc3\xa9", "ab\n", "!\xe4\xb8\x80", linhas_de(30, de_tamanho)}},
      {"MaisQueOBuffer",
       25,
       80,
       {linhas_de(400, [](int k) { return std::string(60 + k % 20, 'a' + k % 26); })}},
      {"DepoisDeUmMovimento", 5, 20, {linhas_de(8, de_tamanho), "@3,2", linhas_de(30, de_tamanho)}},
  };
}

INSTANTIATE_TEST_SUITE_P(Tela, Passagem, ::testing::ValuesIn(casos_passagem()), nome_do_caso);

// A screen cleared onto the transcript in one pass against its rows put one
// by one (tela_texto_linha, down to tela_linhas_usadas) and then cleared: the
// same transcript, and a blank screen with the cursor at the top left, nothing
// changed, nothing written. With a buffer that has room for one row at a
// time, it is written out between rows, and at every write what was written
// and what the screen still holds make up the whole transcript.
std::string telas(int ate) {
  std::string t;
  for (int y = 0; y < ate; y++) t += linha(y) + "\n";
  return t;
}

std::string inteiro;  // what the transcript of the screen must be
int escritas;

void esvazia_conferindo() {
  transcrito.append(buffer_pequeno, transcricao.usado);
  transcricao.usado = 0;
  escritas++;
  EXPECT_EQ(transcrito + telas(tela_linhas_usadas()), inteiro);
}

class TranscreveELimpa : public Tela, public ::testing::WithParamInterface<CasoAscii> {};

TEST_P(TranscreveELimpa, ComoLinhaALinhaELimpar) {
  tela_ao_rolar(nullptr);
  const Transcricao antes = transcricao;
  static char buffer_grande[1 << 16];
  for (int pequeno : {0, 1}) {
    poe_ascii(GetParam(), 0);
    inteiro = telas(tela_linhas_usadas());
    transcrito.clear();
    escritas = 0;
    if (pequeno)
      transcricao = {buffer_pequeno, (int)sizeof buffer_pequeno, 0, esvazia_conferindo};
    else
      transcricao = {buffer_grande, (int)sizeof buffer_grande, 0, esvazia_conferindo};
    tela_transcreve_e_limpa();
    if (!pequeno) {
      EXPECT_EQ(escritas, 0);
    }
    transcrito.append(transcricao.buffer, transcricao.usado);
    transcricao = antes;
    EXPECT_EQ(transcrito, inteiro) << pequeno;
    EXPECT_EQ(tela_linhas_usadas(), 0);
    EXPECT_EQ(tela_escrita(), 0);
    EXPECT_EQ(tela_linha(), 0);
    EXPECT_EQ(tela_coluna(), 0);
    for (int y = 0; y < tela_altura(); y++) {
      int de, ate;
      EXPECT_EQ(linha(y), "") << y;
      EXPECT_EQ(tela_suja(y, &de, &ate), 0) << y;
    }
    // What comes next goes on the blank screen from its top.
    EXPECT_EQ(tela_texto_ascii("ab", 2), 2);
    EXPECT_EQ(telas(tela_linhas_usadas()), "ab\n");
  }
  tela_ao_rolar(guarda_rolada);
}

std::vector<CasoAscii> casos_transcreve() {
  std::vector<CasoAscii> casos = casos_ascii();
  for (const std::vector<CasoAscii> &outros : {casos_duplas(), casos_passagem()})
    casos.insert(casos.end(), outros.begin(), outros.end());
  const std::string brancos(30, ' ');
  casos.push_back({"LinhasBrancasNoMeioENoFim",
                   8,
                   40,
                   {"a\n" + brancos + "\n\nb  \n   \n\n", "@3,8", "   ", "@1,7", "  "}});
  // Blank rows waiting for the next row when the buffer is written out: it
  // is once it holds 40 bytes, and rows of 36 to 40 bytes reach it exactly.
  auto com_brancas = [](int k) {
    return k % 2 ? std::string(k % 3, '\n') : std::string(36 + k / 2, 'x');
  };
  casos.push_back({"BrancasAntesDeEscreverOBuffer", 25, 80, {linhas_de(12, com_brancas)}});
  casos.push_back({"BrancasAntesDeEscreverOBufferRolada", 8, 80, {linhas_de(12, com_brancas)}});
  casos.push_back({"SoBrancos", 5, 40, {"   \n  \n", "@1,5", " "}});
  casos.push_back({"NadaEscrito", 5, 40, {}});
  casos.push_back({"RoladaComBrancasNoTopo", 5, 20, {"\n\n\n\n\n\n", "a", "\n\n", "b\n  "}});
  casos.push_back({"CheiaDeLinhasLargas", 25, 512, {linhas_de(30, [](int k) {
                     return std::string(500 - k, 'x');
                   })}});
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Tela, TranscreveELimpa, ::testing::ValuesIn(casos_transcreve()),
                         nome_do_caso);

// With a transcript, nothing drawn or recorded, text put on a cleared screen
// is kept as text (tela_diario.h) until something else reads or changes the
// screen: the same steps with it and without it give the same bytes taken and
// cursor after each, the same count of scrolls, the same transcript (the screen
// cleared onto it after the steps, with a buffer that fills on the way and is
// written out only after whole lines), and, when the rows are read after the
// steps instead, the same rows. Steps as in TextoAscii.
Transcrito poe_no_diario(const CasoAscii &caso, int diario, int le_linhas) {
  tela_dimensiona(caso.linhas, caso.colunas);
  tela_guarda_registro(0);
  tela_marca_sujas(0);
  tela_diario(diario);
  Transcrito t = transcrevendo([&](Transcrito *t) {
    for (const std::string &passo : caso.passos) {
      int tomados = poe_passo(passo);
      t->quadro.passos.push_back(std::to_string(tomados) + " " + std::to_string(tela_linha()) +
                                 "," + std::to_string(tela_coluna()) + " " +
                                 std::to_string(tela_escrita()));
    }
    if (le_linhas) {
      for (int y = 0; y < caso.linhas; y++) t->quadro.linhas.push_back(linha(y));
      t->quadro.linha = tela_linha();
      t->quadro.coluna = tela_coluna();
    }
    tela_transcreve_e_limpa();
    EXPECT_EQ(tela_linha(), 0);
    EXPECT_EQ(tela_coluna(), 0);
    EXPECT_EQ(tela_escrita(), 0);
  });
  tela_diario(1);
  tela_marca_sujas(1);
  tela_guarda_registro(1);
  return t;
}

class Diario : public Tela, public ::testing::WithParamInterface<CasoAscii> {};

TEST_P(Diario, ComoNasLinhas) {
  const CasoAscii &caso = GetParam();
  for (int le : {0, 1}) {
    Transcrito sem = poe_no_diario(caso, 0, le), com = poe_no_diario(caso, 1, le);
    EXPECT_EQ(com.quadro.passos, sem.quadro.passos) << le;
    EXPECT_EQ(com.texto, sem.texto) << le;
    EXPECT_EQ(com.roladas, sem.roladas) << le;
    if (le) {
      EXPECT_EQ(com.quadro.linhas, sem.quadro.linhas);
      EXPECT_EQ(com.quadro.linha, sem.quadro.linha);
      EXPECT_EQ(com.quadro.coluna, sem.quadro.coluna);
    }
  }
}

std::vector<CasoAscii> casos_diario() {
  std::vector<CasoAscii> casos = casos_transcreve();
  const std::string oitenta(80, 'x');
  std::string eco = "=";
  eco.append(59, 'A');
  auto brancos_no_fim = [](int k) { return std::string(1 + k % 5, 'a') + std::string(k % 3, ' '); };
  // A long text put again: on the next screen, further on a row, with one
  // byte changed, with a blank before a line end changed.
  std::string legenda =
      linhas_de(7, [](int k) { return std::string(40, (char)('+' + k)); }).substr(1);
  legenda += "\nInforme: ";
  std::string mudada = legenda, sem_branco = legenda;
  mudada[100] = '\n';
  sem_branco[sem_branco.size() - 1] = ':';
  const std::vector<CasoAscii> proprios = {
      {"TextoLongoRepetido", 25, 80, {legenda, "~",
                                      legenda, "=abc",
                                      "^",     "~",
                                      "ab",    legenda,
                                      "~",     mudada,
                                      "~",     sem_branco + "\n",
                                      "~",     legenda + "\n",
                                      "~",     "x ",
                                      legenda, "~",
                                      legenda, "\n",
                                      "~",     "@1,1",
                                      legenda}},
      {"TextoLongoRepetidoEstreita", 25, 30, {legenda, "~", legenda, "~", "abcdefghij", legenda}},
      {"Letras",
       25,
       80,
       {"&Invalida, erro: 4-caracter depois de ( nao \xc3\xa9 fator", "\n",
        "&\xc3\xa9\xc3\xa7\xc3\xa3o \xc3\x81 \n\xc3\xbf", "&ab\xc3", "&\xc3\x41z",
        "&x\xc3\xa9\x01\xc3\xa9", "&\xc2\xa0y", "&\xe2\x80\x94", "\n&\xc3\xa9\xc3\xa9  \n"}},
      {"LetrasQueQuebram",
       4,
       5,
       {"&abcd\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 f", "&\xc3\xa9\xc3\xa9\xc3\xa9\n\n",
        "&\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "&\xc3\xa9", "@1,1", "&\xc3\xa9"}},
      // A long text that wraps, first where the marks have no room for its
      // wraps (it goes into the rows), then again where they have.
      {"TextoLongoSemLugarParaAsMarcas",
       100,
       20,
       {linhas_de(62, [](int) { return std::string("b "); }), std::string(140, 'T'), "~", "a ",
        std::string(140, 'T'), "\nfim"}},
      {"TextoLongoDepoisDeBranco", 25, 80, {"xy", "\n" + legenda, "~", "x ", "\n" + legenda}},
      // The shape of a session: a prompt, the word echoed, the answer.
      {"Sessao",
       25,
       80,
       {"Informe a expressao ou FIM para encerrar: ", "=A&B", "^", "\n Sentenca valida", "\n",
        " \n Fatores\n-------\n\nAB", "\n \n Numero de possibilidades 4.000000",
        "\n\nTabela da Verdade               \n", "AB", "\nVV\nVF\nFV\nFF"}},
      {"EcoQueQuebra", 25, 80, {"Informe a expressao ou FIM para encerrar: ", eco, "^", "ok"}},
      {"OitentaEFimDeLinha", 5, 80, {oitenta, "\n", oitenta, "^", oitenta + "\n" + oitenta}},
      {"LinhaCheiaEOutraLetra", 5, 80, {oitenta, "y", "\n", oitenta, "#\xc3\xa9", "z"}},
      {"LinhasQueQuebramERolam",
       4,
       10,
       {std::string(95, 'q'), "\n", std::string(33, 'r'), "\nfim"}},
      {"QuebraEmBrancos", 3, 8, {"abcdefg        hijk   ", "\n", "        ", "x"}},
      {"BrancosNoFimDeCadaLinha", 6, 20, {linhas_de(30, brancos_no_fim), "\n  "}},
      {"MaisBrancosQueMarcas", 100, 20, {linhas_de(90, [](int) { return std::string("b "); })}},
      {"MaisBrancosQueMarcasRolando",
       10,
       20,
       {linhas_de(200, [](int) { return std::string("b "); })}},
      {"SoLinhasEmBranco", 5, 20, {"   \n \n\n  ", "^", "=  "}},
      {"AcentoNoComeco", 5, 20, {"#\xc3\xa9", "abc", "#\xc3\xa7", "\n", "#\xc2\xa0"}},
      {"AcentoQueQuebra", 3, 4, {"abcd", "#\xc3\xa9", "efg", "#\xc3\xa9", "#\xc3\xa9", "\n\n\n"}},
      {"TextoLongo", 25, 80, {"abc\n", tabela_de(8), "\nfim"}},
      {"LarguraUm", 4, 1, {"abcdef\n\ngh", "=ij", "^", "#\xc3\xa9"}},
      {"AlturaUm", 1, 10, {"abc\ndef", "\n", "=ghijklmnopq", "^", "r"}},
      {"MovimentosAoComecoDeLinhasAbaixo",
       12,
       40,
       {"@1,1", "Legenda  ", "@1,1", "@1,3", "  a  ", "@1,4", "@1,4", "b", "@1,10", "Digite:\n",
        "=abc", "^", "@1,12", "Sentenca  ", "@1,11", "x"}},
      {"MovimentoSemTexto", 5, 20, {"@1,3", "@1,5"}},
      {"DepoisDeMoverVoltaAoDiario", 5, 20, {"abc", "@3,3", "x", "\n", "yy"}},
      {"LarguraEstreitaDepoisDeCheia", 3, 5, {"abcde", "^", "=fghij", "=k", "^", "^", "^"}},
  };
  casos.insert(casos.end(), proprios.begin(), proprios.end());
  return casos;
}

INSTANTIATE_TEST_SUITE_P(Tela, Diario, ::testing::ValuesIn(casos_diario()), nome_do_caso);

}  // namespace
