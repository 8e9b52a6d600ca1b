// The programs of the Node build in @xterm/headless, both designs: sessions
// from keys to screen rows and cursor, the ends and their status, the answers
// that come before a session (help, version, usage). A trap of a program (a
// wait reached where Asyncify did not instrument the way to it) fails them.
//   node --no-experimental-fetch --test web/testes/node.test.mjs
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { Sessao } from './sessao.mjs';
import { LEGENDA, PROMPTS } from './textos.mjs';

const PROMPT_A = PROMPTS.verum4l + ' ';
const PROMPT_B = PROMPTS.verumb;

// Rows 1.. of the screen, blank rows after them, trailing blanks not counted.
function telaE(s, esperadas) {
  const linhas = s.linhas();
  const todas = esperadas.concat(Array(linhas.length - esperadas.length).fill(''));
  assert.deepEqual(linhas, todas, s.texto());
}

async function prontoA(programa, argumentos = [], tamanho) {
  const s = new Sessao(programa, argumentos, tamanho);
  await s.espera((t) => t.texto().includes(PROMPT_A.trimEnd()) && t.cursor().coluna === PROMPT_A.length + 1,
                 'o prompt');
  return s;
}
async function prontoB(argumentos = [], tamanho) {
  const s = new Sessao('verumb', argumentos, tamanho);
  await s.espera((t) => t.linha(10) === PROMPT_B && t.cursor().linha === 11, 'o prompt');
  return s;
}

describe('design A (verum4l, verum4)', () => {
  test('the session of the README: a&b, its factors, count and table; fim ends with 0', async () => {
    const s = await prontoA('verum4l');
    s.tecla('a&b\r');
    await s.esperaTexto('FF');
    telaE(s, [...LEGENDA, PROMPT_A + 'a&b', '', ' Sentenca valida', '', ' Fatores', '-------', '',
              'AB', '', ' Numero de possibilidades sao  4', '', 'Tabela da Verdade', 'AB', 'VV',
              'VF', 'FV', 'FF']);
    assert.deepEqual(s.cursor(), { coluna: 3, linha: 23 });
    s.tecla('x');
    await s.espera((t) => t.linha(7) === PROMPT_A.trimEnd() && !t.texto().includes('FF'), 'a tela nova');
    s.tecla('fim\r');
    assert.equal(await s.esperaFim(), 0);
  });

  test('an invalid sentence gets its numbered error, the cursor at its end', async () => {
    const s = await prontoA('verum4l');
    s.tecla('A&&B\r');
    const erro = 'Invalida, erro: 8-caracter depois & nao é fator ou (';
    await s.esperaTexto(erro);
    assert.equal(s.linha(8), erro);
    assert.deepEqual(s.cursor(), { coluna: erro.length + 1, linha: 8 });
  });

  test('-r gives the sentence its column, -p puts a caret under the error', async () => {
    const r = await prontoA('verum4l', ['-r']);
    r.tecla('a&b\r');
    await r.esperaTexto('FF');
    const tabela = r.linhas().slice(18, 23).map((l) => l.trimEnd());
    assert.match(tabela[0], /^AB\s+a&b$|^AB\s+A&B$/, r.texto());
    assert.deepEqual(tabela.slice(1).map((l) => l.replace(/\s+/g, ' ')), ['VV V', 'VF F', 'FV F', 'FF F']);
    const p = await prontoA('verum4l', ['-p']);
    p.tecla('A&&B\r');
    await p.esperaTexto('^');
    const linhas = p.linhas();
    const marca = linhas.findIndex((l) => /^\s*\^$/.test(l));
    assert.ok(marca > 0, p.texto());
    const coluna = linhas[marca].indexOf('^');
    assert.equal(linhas[marca - 1].slice(coluna - 2, coluna + 2), 'A&&B'.slice(0, 4), p.texto());
  });

  test('verum4 takes word after word from one line', async () => {
    const s = await prontoA('verum4');
    s.tecla('A&B C\r');
    await s.esperaTexto(' Numero de possibilidades');
    s.tecla('k');
    await s.espera((t) => t.texto().includes(PROMPT_A + '\n') || t.linha(1).startsWith(PROMPT_A.trimEnd()),
                   'a segunda passagem');
    await s.esperaTexto(' Sentenca valida');
    assert.ok(s.texto().includes('C\n'), s.texto());
  });

  test('editing keys: Left, Home, Delete, Backspace, Ctrl-U, Up edit the line', async () => {
    const s = await prontoA('verum4l');
    // "b&c", Home, "a&", End, Backspace, "d" -> a&b&d
    s.tecla('b&c\x1b[Ha&\x1b[F\x7fd');
    await s.espera((t) => t.linha(7) === PROMPT_A + 'a&b&d', 'a linha editada');
    assert.deepEqual(s.cursor(), { coluna: PROMPT_A.length + 6, linha: 7 });
    // Left twice, Delete: a&bd; End, Ctrl-U empties the line.
    s.tecla('\x1b[D\x1b[D\x1b[3~');
    await s.espera((t) => t.linha(7) === PROMPT_A + 'a&bd', 'Delete');
    s.tecla('\x1b[F\x15a|b\r');
    await s.esperaTexto('FF');
    s.tecla('k');
    await s.espera((t) => t.linha(7) === PROMPT_A.trimEnd(), 'o prompt de novo');
    s.tecla('\x1b[A');
    await s.espera((t) => t.linha(7) === PROMPT_A + 'a|b', 'a sentenca anterior');
  });

  test('a bracketed paste of several lines: one sentence per prompt, never the key of a wait', async () => {
    const s = await prontoA('verum4l');
    s.cola('a&b\nA&&B\nc\n');
    await s.esperaTexto('FF');
    assert.ok(s.texto().includes(PROMPT_A + 'a&b'), s.texto());
    s.tecla('k');
    await s.esperaTexto('erro: 8');
    assert.ok(s.texto().includes(PROMPT_A + 'A&&B'), s.texto());
    s.tecla('k');
    await s.espera((t) => t.texto().includes(PROMPT_A + 'c') && t.texto().includes('Tabela da Verdade\nC\nV\nF'), 'c');
  });

  test('a resize redraws at the new size, and the program uses it', async () => {
    const s = await prontoA('verum4l');
    s.tecla('a&');
    await s.espera((t) => t.linha(7) === PROMPT_A + 'a&', 'a&');
    s.redimensiona(60, 30);
    await s.espera((t) => t.terminal.rows === 30 && t.linha(7) === PROMPT_A + 'a&', 'a tela a 60x30');
    s.tecla('b\r');
    await s.esperaTexto('FF');
    assert.deepEqual(s.cursor(), { coluna: 3, linha: 23 });
  });

  test('Ctrl-C ends with 130 at the prompt and in the key wait; Ctrl-D on an empty line with 0', async () => {
    const prompt = await prontoA('verum4l');
    prompt.tecla('a&\x03');
    assert.equal(await prompt.esperaFim(), 130);
    const espera = await prontoA('verum4');
    espera.tecla('a\r');
    await espera.esperaTexto('Tabela');
    espera.tecla('\x03');
    assert.equal(await espera.esperaFim(), 130);
    const d = await prontoA('verum4l');
    d.tecla('\x04');
    assert.equal(await d.esperaFim(), 0);
  });

  test('no job control: Ctrl-Z does nothing at the prompt nor at a key wait; Ctrl-\\ ends with 131', async () => {
    const s = await prontoA('verum4l');
    s.tecla('a\x1a&b\r');
    await s.esperaTexto('FF');
    assert.equal(s.linha(7), PROMPT_A + 'a&b');
    s.tecla('\x1a');
    s.tecla('k');
    await s.espera((t) => t.linha(7) === PROMPT_A.trimEnd() && !t.texto().includes('FF'), 'a tela nova');
    s.tecla('\x1c');
    assert.equal(await s.esperaFim(), 131);
  });

  test('--help, --version and a usage error are shown in the terminal, with their status', async () => {
    const casos = [
      { argumentos: ['--help'], status: 0, texto: 'uso: verum4l [-r] [-s] [-c] [-p]' },
      { argumentos: ['-V'], status: 0, texto: 'verum4l 1.' },
      { argumentos: ['-x'], status: 2, texto: 'verum4l: opcao desconhecida: -x' },
      { argumentos: ['palavra'], status: 2, texto: 'verum4l: argumento inesperado: palavra' },
    ];
    for (const c of casos) {
      const s = new Sessao('verum4l', c.argumentos);
      assert.equal(await s.esperaFim(), c.status, c.argumentos.join(' '));
      await s.esperaTexto(c.texto);
    }
  });
});

describe('design B (verumb)', () => {
  test('a valid sentence: the counts, then the table on a clear screen', async () => {
    const s = await prontoB();
    s.tecla('a&b\r');
    await s.esperaTexto('possibilidades');
    assert.equal(s.linha(12).trimEnd(), 'Sentenca Valida');
    assert.equal(s.linha(14), 'A Quantidade de fatores distintos é:  2');
    assert.equal(s.linha(16), 'O numero de possibilidades é  4');
    s.tecla(' ');
    await s.esperaTexto('TABELA VERDADE');
    telaE(s, ['TABELA VERDADE', '', ' A B', '', ' V V', ' V F', ' F V', ' F F']);
    assert.deepEqual(s.cursor(), { coluna: 5, linha: 8 });
  });

  test('an invalid sentence gets the one message; fim ends after it with 0', async () => {
    const s = await prontoB();
    s.tecla('a&\r');
    await s.esperaTexto('Sentenca Invalida!!! DIGITE COM ATENCAO!!!');
    assert.equal(s.linha(12), 'Sentenca Invalida!!! DIGITE COM ATENCAO!!!');
    s.tecla('k');
    await s.espera((t) => t.linha(11) === '' && t.linha(10) === PROMPT_B, 'o prompt');
    s.tecla('fim\r');
    assert.equal(await s.esperaFim(), 0);
    assert.equal(s.linha(12), 'Sentenca Invalida!!! DIGITE COM ATENCAO!!!');
  });

  // The key between two pages is the one wait reached through a function
  // pointer (the table's page turn): without it in web/asyncify_add.txt the
  // Node build traps here.
  test('a table longer than the screen goes in pages, a key between them', async () => {
    const s = await prontoB();
    s.tecla('a&b&c&d&e\r');
    await s.esperaTexto('possibilidades');
    s.tecla(' ');
    await s.esperaTexto('Pressione uma tecla para continuar');
    assert.equal(s.linha(5), ' V V V V V');
    assert.equal(s.linha(24), ' F V V F F');
    assert.equal(s.linha(25), 'Pressione uma tecla para continuar');
    s.tecla(' ');
    await s.espera((t) => t.linha(5) === ' F V F V V' && !t.texto().includes('Pressione'), 'a segunda página');
    assert.equal(s.linha(16), ' F F F F F');
  });

  test('-r adds the sentence column; Ctrl-C in the key wait ends with 130', async () => {
    const s = await prontoB(['-r']);
    s.tecla('a|b\r');
    await s.esperaTexto('possibilidades');
    s.tecla(' ');
    await s.esperaTexto('TABELA VERDADE');
    assert.match(s.linha(3), /^ A B\s+a\|b$/);
    assert.deepEqual([5, 6, 7, 8].map((n) => s.linha(n).trimEnd().slice(-1)), ['V', 'V', 'V', 'F']);
    s.tecla('\x03');
    assert.equal(await s.esperaFim(), 130);
  });

  test('a resize while a line is typed keeps it; the table pages follow the new height', async () => {
    const s = await prontoB();
    s.redimensiona(80, 30);
    await s.espera((t) => t.terminal.rows === 30 && t.linha(10) === PROMPT_B, 'a tela a 80x30');
    s.tecla('a&b&c&d&e\r');
    await s.esperaTexto('possibilidades');
    s.tecla(' ');
    await s.esperaTexto('Pressione');
    assert.equal(s.linha(30), 'Pressione uma tecla para continuar');
    assert.equal(s.linha(29), ' F F V V V');  // 25 rows a page: the 25th combination
  });
});
