// Runs one of the programs (its emscripten module) in a terminal widget: the
// widget's keys go to the program's reads, its output to the widget. It stands
// where a terminal's line discipline stands: outside the line editor, Ctrl-C
// and Ctrl-\ end the program by a signal instead of reaching it, and Ctrl-Z,
// whose stop a page cannot do, is dropped. The same code serves the page
// (@xterm/xterm) and the tests in Node (@xterm/headless).

// The console's terminal modes (console/terminal.h) and what a wait answers
// (console/terminal_web.cpp).
const MODO_EDICAO = 1;
const PRONTO = 0, TEMPO = 1, REDIMENSIONOU = 2, INTERROMPE = 3, SAI = 4;

// The bridge that console/terminal_web.cpp reaches as Module.verum.
function criaPonte(terminal) {
  const fila = [];  // bytes that came and were not read yet
  const codifica = new TextEncoder();
  let modo = 0, sinal = 0, redimensionou = false;
  let acorda = null;  // ends the wait in progress
  let relogio = null;  // the time limit of that wait
  let parado = false;  // abandoned: the program never wakes again, nor writes

  function estado() {
    if (sinal) return sinal;
    if (redimensionou) {
      redimensionou = false;
      return REDIMENSIONOU;
    }
    return fila.length > 0 ? PRONTO : -1;
  }

  function acordar() {
    if (!acorda) return;
    const e = estado();
    if (e < 0) return;
    const a = acorda;
    acorda = null;
    a(e);
  }

  return {
    // Keys from the widget (a string, as its onData gives them), as the bytes
    // a terminal sends.
    chegou(texto) {
      for (const b of codifica.encode(texto)) {
        if (modo !== MODO_EDICAO && (b === 0x03 || b === 0x1c)) {
          // The terminal's line discipline: the signal, and what was typed ahead goes.
          sinal = b === 0x03 ? INTERROMPE : SAI;
          fila.length = 0;
          break;
        }
        if (modo !== MODO_EDICAO && b === 0x1a) continue;
        fila.push(b);
      }
      acordar();
    },
    redimensionado() {
      redimensionou = true;
      acordar();
    },
    espera(ms) {
      if (parado) return new Promise(() => {});
      const e = estado();
      if (e >= 0) return Promise.resolve(e);
      return new Promise((resolve) => {
        acorda = (r) => {
          if (relogio !== null) clearTimeout(relogio);
          relogio = null;
          resolve(r);
        };
        if (ms >= 0) {
          relogio = setTimeout(() => {
            acorda = relogio = null;
            resolve(TEMPO);
          }, ms);
        }
      });
    },
    para() {
      parado = true;
      acorda = null;
      if (relogio !== null) clearTimeout(relogio);
      relogio = null;
    },
    // Suspends the program (emscripten's Asyncify, from the program's import
    // web_espera) until the wait answers. A program that ends after the wait
    // throws its end (ExitStatus) out of the resumed code; Module.onExit has
    // told the end, so that is no error.
    suspende(asyncify, ms) {
      return asyncify.handleSleep((acorda) => {
        this.espera(ms).then((r) => {
          try {
            acorda(r);
          } catch (erro) {
            if (!eFimDePrograma(erro)) throw erro;
          }
        });
      });
    },
    le(n) {
      return Uint8Array.from(fila.splice(0, n));
    },
    escreve(bytes) {
      if (!parado) terminal.write(bytes);
    },
    linhas: () => terminal.rows,
    colunas: () => terminal.cols,
    modo(m) {
      modo = m;
    },
  };
}

// Runs the program of `fabrica` (the default export of its .js) in `terminal`
// with the command-line `argumentos` (after the program's name). Resolves
// with its exit status once it has ended; rejects when it failed to load or
// crashed. The returned object's `ponte` is the bridge, for tests that type
// without a widget's keyboard; `abandona()` leaves the program where it waits
// (the widget is free for another, and this one never ends).
export function executa(fabrica, terminal, argumentos) {
  const ponte = criaPonte(terminal);
  const ouvintes = [
    terminal.onData((d) => ponte.chegou(d)),
    terminal.onResize(() => ponte.redimensionado()),
  ];
  const solta = () => ouvintes.forEach((o) => o.dispose());
  const abandona = () => {
    solta();
    ponte.para();
  };
  let fim;
  const terminado = new Promise((resolve, reject) => {
    fim = { resolve, reject };
  });
  const texto = (t) => ponte.escreve(t + '\n');
  const modulo = {
    verum: ponte,
    arguments: argumentos,
    print: texto,
    printErr: texto,
    onExit(status) {
      solta();
      // What the program wrote is on the widget before the end is told.
      terminal.write('', () => fim.resolve(status));
    },
    onAbort(motivo) {
      solta();
      fim.reject(new Error('o programa falhou: ' + motivo));
    },
    // The end of the program throws out of its code; the page goes on.
    quit(status, erro) {
      throw erro;
    },
  };
  fabrica(modulo).catch((erro) => {
    if (!eFimDePrograma(erro)) {
      solta();
      fim.reject(erro);
    }
  });
  return { ponte, terminado, abandona };
}

// Whether an error that reached the page is only a program's end (emscripten
// throws its ExitStatus out of the resumed code).
export function eFimDePrograma(erro) {
  return !!erro && erro.name === 'ExitStatus';
}
