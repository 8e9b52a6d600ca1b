// Start and end of the console: what standard input and output are, and the
// ways back to the terminal as it was found.
#include <stdlib.h>
#include <string.h>

#include "console/entrada.h"
#include "console/largura.h"
#include "console/morte.h"
#include "console/saida.h"
#include "console/teclado.h"
#include "console/tela.h"
#include "console/terminal.h"

namespace {

const char COLAGEM_LIGA[] = "\x1b[?2004h", COLAGEM_DESLIGA[] = "\x1b[?2004l";

int iniciado, terminando, terminado;  // terminado: the terminal given back at the end
volatile int morrendo;
int colagem_ligada;  // bracketed paste turned on, and on which terminal
int fd_colagem = -1;
// For messages: the last component of argv[0], in the safe form of shown text
// (a name holding an escape sequence must not act on the terminal).
char nome_programa[256];

void escreve_erro(const char *a, const char *b, const char *c) {
  const char *partes[] = {nome_programa, a, b, c, "\n"};
  for (const char *p : partes)
    if (terminal_escreve(2, p, (int)strlen(p)) < 0) return;
}

// Standard output refused a write (closed pipe with SIGPIPE ignored, full disk):
// nothing more can be shown, so the program ends with the failure status.
void saida_falhou(int erro) {
  escreve_erro(": erro ao escrever a saida: ", strerror(erro), "");
  console_morre(0, 1);
}

// After a resume or a resize: the screen at the terminal's size, drawn whole.
int redesenha(int retomado) {
  if (saida_destino() != SAIDA_TERMINAL) return retomado;  // the echo starts a fresh row
  int linhas, colunas;
  terminal_tamanho(1, &linhas, &colunas);
  if (linhas > TELA_MAX_LINHAS) linhas = TELA_MAX_LINHAS;
  if (colunas > TELA_MAX_COLUNAS) colunas = TELA_MAX_COLUNAS;
  if (linhas != tela_altura() || colunas != tela_largura()) {
    saida_redimensiona(linhas, colunas);
    return 1;
  }
  if (retomado) {
    saida_repinta();
    saida_descarrega();
  }
  return 0;
}

// Bracketed paste goes to the keyboard's terminal: through the output when it
// is that terminal, straight to it otherwise.
void colagem(const char *seq, int n) {
  if (!colagem_ligada) return;
  if (fd_colagem < 0) {
    saida_controle(seq, n);
    return;
  }
  terminal_escreve_sem_esperar(fd_colagem, seq, n);
}

// On the way out, bracketed paste goes off before anything else (what the
// output still holds is written after it), within a short wait. A terminal
// that took nothing meanwhile lets go of what it held for it, as the sequence
// matters more than output that was never shown (a sequence cut there is
// ended by the ESC that follows).
void colagem_desliga_ao_morrer() {
  if (!colagem_ligada) return;
  int fd = fd_colagem < 0 ? 1 : fd_colagem, n = sizeof COLAGEM_DESLIGA - 1;
  if (terminal_escreve_na_saida(fd, COLAGEM_DESLIGA, n) < n)
    terminal_escreve_no_lugar_do_retido(fd, COLAGEM_DESLIGA, n);
}

}  // namespace

void console_nome_programa(const char *argv0) {
  if (!argv0) return;
  const char *barra = strrchr(argv0, '/');
  const unsigned char *p = (const unsigned char *)(barra ? barra + 1 : argv0);
  int n = (int)strlen((const char *)p), usado = 0;
  while (n > 0) {
    Unidade u;
    unidade_em(p, n, 0, &u);
    if (usado + u.tamanho_mostra >= (int)sizeof nome_programa) break;
    memcpy(nome_programa + usado, u.mostra, u.tamanho_mostra);
    usado += u.tamanho_mostra;
    p += u.bytes;
    n -= u.bytes;
  }
  nome_programa[usado] = 0;
}

const char *console_programa() { return nome_programa; }

void console_inicia() {
  if (iniciado && !terminado) return;
  int primeira_vez = !iniciado;
  iniciado = 1;
  terminando = terminado = 0;
  colagem_ligada = 0;
  fd_colagem = -1;
  entrada_inicia();
  int teclado = terminal_inicia();
  int destino = terminal_saida_tty() ? SAIDA_TERMINAL : SAIDA_TEXTO;
  int linhas = TELA_LINHAS, colunas = TELA_COLUNAS;
  if (destino == SAIDA_TERMINAL) terminal_tamanho(1, &linhas, &colunas);
  saida_inicia(destino, saida_falhou);
  if (destino == SAIDA_TERMINAL) saida_terminal(linhas, colunas, terminal_linha_com_cr());
  saida_escritor(terminal_escreve);
  terminal_ganchos(redesenha, console_morre);
  // Keys from a terminal: bracketed paste on there, so that a paste is told
  // from typed keys (also when the sentences come from a file and only the
  // key waits read that terminal).
  if ((teclado == TECLADO_ENTRADA && (destino == SAIDA_TERMINAL || terminal_fd_eco() >= 0)) ||
      (teclado == TECLADO_SO_TECLAS && destino == SAIDA_TERMINAL)) {
    colagem_ligada = 1;
    fd_colagem = destino == SAIDA_TERMINAL ? -1 : terminal_fd_eco();
    colagem(COLAGEM_LIGA, sizeof COLAGEM_LIGA - 1);
    terminal_sequencias(COLAGEM_DESLIGA, COLAGEM_LIGA, destino == SAIDA_TERMINAL ? 1 : fd_colagem);
  }
  if (primeira_vez) atexit(console_termina);
}

void console_termina() {
  if (!iniciado || terminando || terminado) return;
  // Finished only once the terminal is given back: a fatal signal during the
  // last writes takes the way out, which gives it back.
  terminando = 1;
  saida_termina_linha();
  colagem(COLAGEM_DESLIGA, sizeof COLAGEM_DESLIGA - 1);
  saida_final();
  terminal_restaura();
  terminado = 1;
  // A fatal signal that came meanwhile still ends the program by that signal.
  terminal_toma_sinais();
}

void console_morre(int sinal, int status) {
  if (!morrendo) {
    morrendo = 1;
    if (iniciado && !terminado) {
      int primeiro_plano = terminal_em_primeiro_plano();
      if (primeiro_plano) {
        colagem_desliga_ao_morrer();
        if (!terminal_saida_cortada()) saida_termina_linha();
      }
      if (primeiro_plano || saida_destino() != SAIDA_TERMINAL) saida_final_ao_morrer();
      terminal_restaura();
      terminado = 1;
    }
  }
  terminal_sai(sinal, status);
}

void console_erro_de_leitura(int erro) {
  // On a terminal the message gets a row of its own.
  saida_termina_linha();
  saida_descarrega();
  escreve_erro(": erro ao ler a entrada: ", strerror(erro), "");
  console_morre(0, 1);
}
