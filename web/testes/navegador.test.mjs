// The page in Debian's Chromium with real key events: the README's session
// from the form, the end of a program and its status, starting again, options
// from the check boxes and from a link, help and usage errors in the widget,
// fitting the widget to the window, the site offline after a first visit and a
// new version replacing the cached one, and no request leaving the page's origin.
//   node --test web/testes/navegador.test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { abreNavegador, abreSite, espera, esperaStatus, esperaTexto, servidor, SITE, tela } from
  './navegador.mjs';
import { abrePrograma, cola, digita, endereco, focaTerminal, PROMPTS } from './pagina.mjs';
import { PRAZO_MS } from './sessao.mjs';
import { LEGENDA } from './textos.mjs';

const PROMPT_A = PROMPTS.verum4l;
const SESSAO_DO_README = [
  ...LEGENDA,
  PROMPT_A + ' a&b',
  '',
  ' Sentenca valida',
  '',
  ' Fatores',
  '-------',
  '',
  'AB',
  '',
  ' Numero de possibilidades sao  4',
  '',
  'Tabela da Verdade',
  'AB',
  'VV',
  'VF',
  'FV',
  'FF',
];
const completa = (linhas, n = 25) => linhas.concat(Array(n - linhas.length).fill(''));

let site, navegador, aberto;
before(async () => {
  aberto = await abreSite();
  ({ site, navegador } = aberto);
});
after(() => aberto.fecha());

describe('the page', () => {
  test("the README's session from the form; fim ends with 0 and the page offers to start again", async () => {
    const pagina = await navegador.newPage();
    await pagina.goto(site.origem + '/index.html');
    assert.equal(await pagina.evaluate(() => window.verumStatus), undefined);
    await pagina.getByRole('button', { name: 'Iniciar', exact: true }).click();
    await esperaTexto(pagina, PROMPT_A);
    await digita(pagina, ['a&b', '[Enter]']);
    const t = await esperaTexto(pagina, 'FF');
    assert.deepEqual(t.linhas, completa(SESSAO_DO_README));
    assert.deepEqual(t.cursor, { coluna: 3, linha: 23 });
    assert.equal(t.status, undefined);
    await digita(pagina, ['x', 'fim', '[Enter]']);
    assert.equal((await esperaStatus(pagina)).status, 0);
    assert.match(await pagina.locator('#estado').textContent(), /verum4l terminou com o status 0\./);
    assert.match(pagina.url(), /\?programa=verum4l$/);
    await pagina.locator('#de-novo').click();
    await esperaTexto(pagina, PROMPT_A);
    assert.equal(await pagina.evaluate(() => window.verumStatus), undefined);
    assert.ok(!(await tela(pagina)).linhas.join('\n').includes('FF'));
    await pagina.close();
  });

  test('Ctrl-C ends with 130, shown by the page; Ctrl-D on an empty line ends with 0', async () => {
    const pagina = await abrePrograma(navegador, site.origem, 'verumb');
    await digita(pagina, ['a&b', '[Enter]']);
    await esperaTexto(pagina, 'possibilidades');
    await pagina.keyboard.press('Control+C');
    assert.equal((await esperaStatus(pagina)).status, 130);
    assert.match(await pagina.locator('#estado').textContent(), /status 130 \(Ctrl-C\)/);
    await pagina.locator('#de-novo').click();
    await esperaTexto(pagina, PROMPTS.verumb);
    await digita(pagina, ['a', '[Control+D]']);  // not on an empty line: nothing
    await digita(pagina, ['[Backspace]', '[Control+D]']);
    assert.equal((await esperaStatus(pagina)).status, 0);
    await pagina.close();
  });

  test('the check boxes give the options, and the link keeps them', async () => {
    const pagina = await navegador.newPage();
    await pagina.goto(site.origem + '/index.html');
    await pagina.getByLabel('verumb').check();
    await pagina.locator('input[value="-r"]').check();
    await pagina.locator('input[value="-c"]').check();
    await pagina.getByRole('button', { name: 'Iniciar', exact: true }).click();
    await esperaTexto(pagina, PROMPTS.verumb);
    assert.equal(new URL(pagina.url()).search, '?programa=verumb&opcoes=-r+-c');
    await digita(pagina, ['a|b', '[Enter]', '[Space]']);
    const t = await esperaTexto(pagina, 'Contingente: V em 3 de 4 linhas');
    assert.match(t.linhas[2], /^ A B\s+a\|b$/);
    await pagina.close();
    // The link of -r -p ticks both boxes and starts at once.
    const link = await abrePrograma(navegador, site.origem, 'verum4l', ['-r', '-p']);
    assert.deepEqual(await link.evaluate(() =>
      [...document.querySelectorAll('input[name=opcao]')].filter((c) => c.checked).map((c) => c.value)),
    ['-r', '-p']);
    await digita(link, ['A&&B', '[Enter]']);
    const erro = await esperaTexto(link, '^');
    const marca = erro.linhas.findIndex((l) => /^\s*\^$/.test(l));
    assert.ok(marca > 0, erro.linhas.join('\n'));
    await link.close();
  });

  test('starting another program while one runs leaves the first for good', async () => {
    const pagina = await abrePrograma(navegador, site.origem, 'verum4l');
    await digita(pagina, ['a&', '[Escape]']);  // a lone Escape: the editor waits for the rest of a key
    await pagina.getByLabel('verumb').check();
    await pagina.getByRole('button', { name: 'Iniciar', exact: true }).click();
    await esperaTexto(pagina, PROMPTS.verumb);
    await focaTerminal(pagina);
    await digita(pagina, ['a|b', '[Enter]']);
    const t = await esperaTexto(pagina, 'possibilidades');
    assert.equal(t.linhas[10], 'a|b');
    assert.ok(!t.linhas.join('\n').includes('Informe'), t.linhas.join('\n'));
    await digita(pagina, ['[Control+C]']);
    assert.equal((await esperaStatus(pagina)).status, 130);
    await pagina.close();
  });

  test('--help, --version and usage errors show in the widget with their status', async () => {
    const casos = [
      { opcoes: ['--help'], status: 0, texto: 'uso: verumb [-r] [-s] [-c] [-p]' },
      { opcoes: ['-V'], status: 0, texto: 'verumb 1.' },
      { opcoes: ['-z'], status: 2, texto: 'verumb: opcao desconhecida: -z' },
    ];
    for (const c of casos) {
      const pagina = await navegador.newPage();
      await pagina.goto(endereco(site.origem, 'verumb', c.opcoes));
      assert.equal((await esperaStatus(pagina)).status, c.status, c.opcoes.join(' '));
      await esperaTexto(pagina, c.texto);
      await pagina.close();
    }
    // An unknown program, and -f, whose standard input a page does not have:
    // the page answers, and starts nothing.
    const links = [
      { busca: '?programa=verum9', texto: /Programa desconhecido: verum9/ },
      { busca: '?programa=verum4l&opcoes=-c%20-f%20json', texto: /A opção -f \(--formato\)/ },
      { busca: '?programa=verumb&opcoes=--formato=latex', texto: /A opção -f \(--formato\)/ },
    ];
    for (const l of links) {
      const pagina = await navegador.newPage();
      await pagina.goto(site.origem + '/index.html' + l.busca);
      await pagina.waitForFunction(() => document.getElementById('estado').textContent !== '');
      assert.match(await pagina.locator('#estado').textContent(), l.texto);
      assert.deepEqual((await tela(pagina)).linhas.filter((x) => x !== ''), []);
      await pagina.close();
    }
  });

  test('a paste of several lines at the prompt: one sentence per prompt', async () => {
    const pagina = await abrePrograma(navegador, site.origem, 'verum4l');
    await cola(pagina, 'A&&B\nc\n');
    await esperaTexto(pagina, PROMPT_A + ' A&&B');
    await esperaTexto(pagina, 'erro: 8');
    await digita(pagina, ['k']);
    const t = await esperaTexto(pagina, 'Tabela da Verdade');
    assert.equal(t.linhas[6], PROMPT_A + ' c');
    await pagina.close();
  });

  test('fit to window: the program draws at the new size', async () => {
    const pagina = await navegador.newPage();
    await pagina.setViewportSize({ width: 1600, height: 1200 });
    await pagina.goto(endereco(site.origem, 'verumb'));
    await esperaTexto(pagina, PROMPTS.verumb);
    await pagina.getByRole('button', { name: 'Ajustar à janela' }).click();
    const { linhas, colunas } = await pagina.evaluate(() => ({ linhas: window.terminal.rows, colunas: window.terminal.cols }));
    assert.ok(linhas > 25 && colunas > 80, `${colunas}x${linhas}`);
    await esperaTexto(pagina, PROMPTS.verumb);
    await digita(pagina, ['a&b&c&d&e&f', '[Enter]', '[Space]']);
    const t = await esperaTexto(pagina, 'Pressione');
    assert.equal(t.linhas.length, linhas);
    assert.equal(t.linhas[linhas - 1], 'Pressione uma tecla para continuar');
    await pagina.getByRole('button', { name: '80x25' }).click();
    await espera(pagina, (v) => v.linhas.length === 25, '80x25');
    await pagina.close();
  });
});

describe('the site', () => {
  test('works offline after a first visit, and no request leaves its origin', async () => {
    const copia = fs.mkdtempSync(path.join(os.tmpdir(), 'verum-site-'));
    fs.cpSync(SITE, copia, { recursive: true });
    const local = await servidor(copia);
    const contexto = await abreNavegador();
    const pedidos = [];
    contexto.on('request', (r) => pedidos.push(r.url()));
    try {
      const pagina = await contexto.newPage();
      await pagina.goto(endereco(local.origem, 'verum4l'));
      await esperaTexto(pagina, PROMPT_A);
      await pagina.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                   { timeout: PRAZO_MS });
      const nomes = await pagina.evaluate(() => caches.keys());
      assert.equal(nomes.length, 1);
      // A new version: its cache replaces the old one once the page is visited again.
      const sw = path.join(copia, 'sw.js');
      fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/const CACHE = 'verum-[^']*'/, "const CACHE = 'verum-nova'"));
      await pagina.reload();
      await pagina.waitForFunction(async () => {
        const k = await caches.keys();
        return k.length === 1 && k[0] === 'verum-nova';
      }, null, { timeout: PRAZO_MS });
      // No network: the server is gone; the page and a program still work.
      await local.fecha();
      await pagina.reload();
      await esperaTexto(pagina, PROMPT_A);
      await focaTerminal(pagina);
      await digita(pagina, ['a|b', '[Enter]']);
      await esperaTexto(pagina, 'FF');
      await pagina.goto(endereco(local.origem, 'verumb', ['-r']));
      await esperaTexto(pagina, PROMPTS.verumb);
      const fora = pedidos.filter((u) => !u.startsWith(local.origem + '/') && !u.startsWith('data:'));
      assert.deepEqual(fora, []);
      assert.ok(pedidos.some((u) => u.endsWith('.wasm')), pedidos.join('\n'));
    } finally {
      await contexto.close();
      await local.fecha();
      fs.rmSync(copia, { recursive: true, force: true });
    }
  });
});
