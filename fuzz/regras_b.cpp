// The neighbour rules against an oracle that states, all at once, what a valid
// sentence is (not empty; its first and last characters; every pair of
// neighbours; as many "(" as ")"). For a valid sentence: its distinct factors,
// the number of possibilities, the grid of the truth table and the table drawn
// on the screen model, each against a computation of its own.
//
// Input: the first byte chooses the drawing (bit 0: the sentence's own column;
// bit 1: stop the table at its first page turn); the sentence follows, up to a
// NUL and at most 59 bytes; what comes after it fills the rest of the buffer.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "comum/sentenca.h"
#include "console/escrita.h"
#include "console/saida.h"
#include "console/tela.h"
#include "fuzz/confere.h"
#include "neighbourrules/estado.h"
#include "neighbourrules/fatores.h"
#include "neighbourrules/regras.h"
#include "neighbourrules/tabela.h"

namespace {

// Rows of combinations a page holds on the 80x25 screen of a transcript.
const int kPorPagina = linhas_por_pagina(TELA_LINHAS);

// The model's cell at 0-based (linha, coluna).
Celula celula_em(int linha, int coluna) {
  Celula c;
  tela_celula(linha, coluna, &c);
  return c;
}

bool letra(int b) { return b >= 'a' && b <= 'z'; }
bool em(int b, const char *lista) { return b != 0 && strchr(lista, b) != nullptr; }

// The pair (a, b) may stand side by side.
bool par_permitido(int a, int b) {
  if (letra(a) || a == ')' || a == '!') return em(b, ")!&|>=");
  if (em(a, "(&|>=")) return b == '(' || letra(b);
  return false;
}

bool valida(const unsigned char *s, int n) {
  if (n == 0) return false;
  if (!(s[0] == '(' || letra(s[0]))) return false;
  if (!(s[n - 1] == ')' || s[n - 1] == '!' || letra(s[n - 1]))) return false;
  for (int k = 0; k + 1 < n; k++)
    if (!par_permitido(s[k], s[k + 1])) return false;
  int abre = 0, fecha = 0;
  for (int k = 0; k < n; k++) abre += s[k] == '(', fecha += s[k] == ')';
  return abre == fecha;
}

// Where a scan from the left first meets a broken rule: the first character,
// then, at each place, the pair it starts, or the last character. -1: none.
int primeira_falha(const unsigned char *s, int n, int *regra) {
  for (int k = 0; k < n; k++) {
    if (k == 0 && !(s[0] == '(' || letra(s[0]))) return *regra = PARADA_PRIMEIRO, 0;
    if (k == n - 1 && n >= 2 && !(s[k] == ')' || s[k] == '!' || letra(s[k])))
      return *regra = PARADA_ULTIMO, k;
    if (k + 1 < n && !par_permitido(s[k], s[k + 1])) return *regra = PARADA_VIZINHO, k + 1;
  }
  *regra = PARADA_NENHUMA;
  return -1;
}

std::string linha_da_tela(int y) {
  char texto[TELA_LINHA_BYTES];
  return std::string(texto, tela_texto_linha(y, texto));
}

// The cell at 1-based (coluna, linha) of the model shows the one character `ch`,
// or nothing when `ch` is 0.
bool celula_mostra(int coluna, int linha, char ch) {
  const Celula c_celula = celula_em(linha - 1, coluna - 1);
  const Celula *c = &c_celula;
  if (ch == 0) return c->tamanho == 0 || (c->tamanho == 1 && c->bytes[0] == ' ');
  return c->tamanho == 1 && c->bytes[0] == ch && c->tipo == CELULA_SIMPLES;
}

// What the table must hold, from the sentence alone.
std::string fatores_esperados;
int num_fatores, linhas_tabela, pagina, paginas_vistas, parar_na_virada, com_coluna;

char valor_esperado(int r, int j) { return (r >> (num_fatores - 1 - j)) & 1 ? 'F' : 'V'; }

// The screen shows page `p` of the table: the title, the heading in upper case,
// the page's combinations under their letters, blanks between them.
void confere_pagina(int p, bool ultima) {
  confere(linha_da_tela(0) == "TABELA VERDADE");
  // Row 4 is blank, but for the end of a notice too long for row 3 (below).
  confere(linha_da_tela(1).empty() && (linha_da_tela(3).empty() || com_coluna));
  for (int j = 0; j < num_fatores; j++) {
    confere(celula_mostra(2 * j + 2, 3, (char)(fatores_esperados[j] - 'a' + 'A')));
    confere(celula_mostra(2 * j + 1, 3, 0));
  }
  int primeira = p * kPorPagina;
  int fim = primeira + kPorPagina < linhas_tabela ? primeira + kPorPagina : linhas_tabela;
  for (int r = primeira; r < primeira + kPorPagina; r++) {
    int y = r - primeira + 5;
    for (int j = 0; j < num_fatores; j++) {
      confere(celula_mostra(2 * j + 2, y, r < fim ? valor_esperado(r, j) : 0));
      confere(celula_mostra(2 * j + 1, y, 0));
    }
    if (!com_coluna && r >= fim) confere(linha_da_tela(y - 1).empty());
    if (!com_coluna && r < fim) confere((int)linha_da_tela(y - 1).size() == 2 * num_fatores);
  }
  std::string rodape = linha_da_tela(24);
  confere(ultima ? rodape.empty() : rodape == "Pressione uma tecla para continuar");
}

int vira_pagina() {
  confere(pagina * kPorPagina + kPorPagina < linhas_tabela);  // never after the last
  confere_pagina(pagina, false);
  pagina++;
  paginas_vistas++;
  return !parar_na_virada;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  int escolhas = dados[0];
  dados++, tamanho--;
  char s[SENTENCA_BYTES];
  int n = sentenca_da_entrada(dados, tamanho, s);
  char antes[SENTENCA_BYTES];
  memcpy(antes, s, sizeof s);

  tam_sentenca = -1;
  int16_t veredito = valida_sentenca(s);
  confere(tam_sentenca == n);
  confere(veredito == (valida(dados, n) ? 1 : 0));
  confere(memcmp(s, antes, sizeof s) == 0);  // only read

  // The scan with its stop: the same verdict, stopped where the rules first break.
  Parada parada;
  tam_sentenca = -1;
  confere(examina_sentenca(s, &parada) == veredito);
  confere(tam_sentenca == n);
  int regra;
  int lugar = primeira_falha(dados, n, &regra);
  confere(parada.regra == regra && parada.lugar == lugar);
  if (veredito) confere(regra == PARADA_NENHUMA);

  // fator_dist is empty whenever the factors are counted: the table of the sentence
  // before emptied it.
  for (char ch : fator_dist) confere(ch == 0);
  if (!veredito) return 0;

  // Distinct factors in order of first appearance.
  bool visto[26] = {};
  fatores_esperados.clear();
  for (int k = 0; k < n; k++)
    if (letra(dados[k]) && !visto[dados[k] - 'a']) {
      visto[dados[k] - 'a'] = true;
      fatores_esperados.push_back((char)dados[k]);
    }
  num_fatores = (int)fatores_esperados.size();
  c = chek_fator(s);
  confere(c == num_fatores && num_fatores >= 1);
  confere(fatores_esperados == fator_dist);
  confere(num_possibilidades((int16_t)num_fatores) == (int32_t)1 << num_fatores);
  l = num_possibilidades((int16_t)c);
  linhas_tabela = 1 << num_fatores;

  if (num_fatores <= GRADE_COLUNAS) {
    static char grade[GRADE_LINHAS][GRADE_COLUNAS];
    memset(grade, 0, sizeof grade);
    preenche_tabela(grade);
    for (int r = 0; r < GRADE_LINHAS; r++)
      for (int j = 0; j < GRADE_COLUNAS; j++)
        confere(grade[r][j] == (r < linhas_tabela && j < num_fatores ? valor_esperado(r, j) : 0));
  }

  // The table drawn on the screen model, page by page.
  saida_inicia(SAIDA_MODELO, nullptr);
  limpa_tela();
  com_coluna = escolhas & 1;
  parar_na_virada = (escolhas >> 1) & 1;
  pagina = paginas_vistas = 0;
  int inteira = tabela_verdade(s, com_coluna, vira_pagina);
  for (char ch : fator_dist) confere(ch == 0);  // emptied however it ended
  if (num_fatores > GRADE_COLUNAS) {
    confere(inteira == 1 && paginas_vistas == 0);
    std::string cabecalho;
    for (int j = 0; j < num_fatores; j++)
      cabecalho += std::string(" ") + (char)(fatores_esperados[j] - 'a' + 'A');
    confere(linha_da_tela(0) == "TABELA VERDADE" && linha_da_tela(2) == cabecalho);
    confere(linha_da_tela(4) == "Tabela grande demais para exibir: no maximo 9 fatores");
    return 0;
  }
  int paginas = (linhas_tabela + kPorPagina - 1) / kPorPagina;
  if (parar_na_virada && paginas > 1) {
    confere(inteira == 0 && paginas_vistas == 1);
    return 0;
  }
  confere(inteira == 1 && paginas_vistas == paginas - 1);
  confere_pagina(paginas - 1, true);
  if (com_coluna) {
    // The sentence, or the notice that it has no reading, from column 2c + 3.
    std::string cabeca = linha_da_tela(2);
    const size_t coluna = 2 * (size_t)num_fatores + 2;
    std::string depois = cabeca.size() > coluna ? cabeca.substr(coluna) : "";
    // A notice that does not fit row 3 ends on row 4, in the same column.
    const std::string aviso = "Sem resultado: valida pelas regras, mas nao forma uma expressao";
    std::string abaixo = linha_da_tela(3);
    std::string resto = abaixo.size() > coluna ? abaixo.substr(coluna) : "";
    bool sem_leitura = depois == aviso || (!resto.empty() && depois + " " + resto == aviso);
    confere(sem_leitura || depois == std::string(s, n));
    confere(abaixo.empty() || (sem_leitura && abaixo.find_first_not_of(' ') == coluna));
    int primeira = (paginas - 1) * kPorPagina;
    for (int r = primeira; r < linhas_tabela; r++) {
      const Celula v_celula = celula_em(r - primeira + 4, 2 * num_fatores + 2);
      const Celula *v = &v_celula;
      if (sem_leitura)
        confere(v->tamanho == 0);
      else
        confere(v->tamanho == 1 && (v->bytes[0] == 'V' || v->bytes[0] == 'F'));
    }
  }
  return 0;
}
