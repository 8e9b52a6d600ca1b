// A program of the Node build (build-web/node/) in an @xterm/headless
// terminal: keys in, screen rows and cursor out, waits with a deadline.
//   VERUM_BUILD_WEB names the build folder (build-web by default).
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import xterm from '@xterm/headless';
import { executa, eFimDePrograma } from '../verum.mjs';

// emscripten ends a program by throwing out of its resumed code: not an error.
// Anything else thrown there (a trap of the program) fails the session's waits.
let falha = null;
process.on('unhandledRejection', (erro) => {
  if (!eFimDePrograma(erro)) falha = erro;
});

const aqui = path.dirname(fileURLToPath(import.meta.url));
export const BUILD_WEB = path.resolve(process.env.VERUM_BUILD_WEB || path.join(aqui, '../../build-web'));
const requer = createRequire(import.meta.url);

export const PRAZO_MS = 10000;

export class Sessao {
  constructor(programa, argumentos = [], { linhas = 25, colunas = 80 } = {}) {
    this.terminal = new xterm.Terminal({
      cols: colunas,
      rows: linhas,
      convertEol: true,
      scrollback: 0,
      allowProposedApi: true,
    });
    this.execucao = executa(requer(path.join(BUILD_WEB, 'node', programa + '.js')), this.terminal,
                            argumentos);
    this.status = undefined;
    this.execucao.terminado.then((s) => { this.status = s; }, (e) => { this.erro = e; });
  }

  // Types `texto` as the widget's keyboard would send it.
  tecla(texto) { this.terminal.input(texto, true); }
  // A paste of `texto`, bracketed when the program asked for it.
  cola(texto) {
    const marcada = this.terminal.modes.bracketedPasteMode;
    this.tecla(marcada ? '\x1b[200~' + texto + '\x1b[201~' : texto);
  }
  redimensiona(colunas, linhas) { this.terminal.resize(colunas, linhas); }

  // The rows, trailing blanks removed (as the pseudo-terminal harness reads them).
  linhas() {
    const b = this.terminal.buffer.active, r = [];
    for (let y = 0; y < this.terminal.rows; y++) r.push(b.getLine(b.baseY + y).translateToString(true).trimEnd());
    return r;
  }
  linha(n) { return this.linhas()[n - 1]; }  // 1-based, as the programs count rows
  texto() { return this.linhas().join('\n'); }
  cursor() {
    const b = this.terminal.buffer.active;
    return { coluna: b.cursorX + 1, linha: b.cursorY + 1 };
  }

  // Waits until `condicao(this)` holds, each time the screen changes, or fails
  // after the deadline with the screen in the message.
  async espera(condicao, descricao = String(condicao), prazo = PRAZO_MS) {
    const limite = Date.now() + prazo;
    for (;;) {
      if (this.erro) throw this.erro;
      if (falha) throw falha;
      if (condicao(this)) return;
      const resta = limite - Date.now();
      if (resta <= 0) throw new Error(`esperava ${descricao}; a tela:\n${this.texto()}\ncursor ${JSON.stringify(this.cursor())}, status ${this.status}`);
      await new Promise((resolve) => {
        const relogio = setTimeout(fim, resta);
        const escrita = this.terminal.onWriteParsed(fim);
        const termino = this.execucao.terminado.finally(fim).catch(() => {});
        function fim() {
          clearTimeout(relogio);
          escrita.dispose();
          resolve();
        }
        void termino;
      });
    }
  }
  esperaTexto(t, prazo) { return this.espera((s) => s.texto().includes(t), JSON.stringify(t), prazo); }
  async esperaFim(prazo) {
    await this.espera((s) => s.status !== undefined, 'o fim do programa', prazo);
    return this.status;
  }
}
