// The same keys give the same screen: each sequence of mesmas_teclas.mjs is
// typed into the page in Chromium, and the program built for the terminal
// (build-test/) must reach exactly that screen, every row and the cursor, in
// a pseudo-terminal read through libvterm (tests/pty/mesma_tela.cpp).
//   VERUM_BUILD_TEST names the terminal build (build-test by default).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { abreSite, esperaTexto, tela } from './navegador.mjs';
import { abrePrograma, cola, descarrega, digita, PROMPTS } from './pagina.mjs';
import { bytesDaColagem, bytesDaTecla, CASOS, ehTecla } from './mesmas_teclas.mjs';

const aqui = path.dirname(fileURLToPath(import.meta.url));
const BUILD_TEST = path.resolve(process.env.VERUM_BUILD_TEST || path.join(aqui, '../../build-test'));
const FERRAMENTA = path.join(BUILD_TEST, 'tests', 'mesma_tela');

const hex = (s) => Buffer.from(s, 'utf8').toString('hex');

let site, navegador, aberto;
before(async () => {
  aberto = await abreSite();
  ({ site, navegador } = aberto);
});
after(() => aberto.fecha());

for (const caso of CASOS) {
  test(caso.nome, async () => {
    const opcoes = caso.opcoes || [];
    const roteiro = [`programa ${caso.programa}`, ...opcoes.map((o) => `argumento ${hex(o)}`),
                     `texto ${hex(PROMPTS[caso.programa])}`, 'modo linha'];
    const pagina = await abrePrograma(navegador, site.origem, caso.programa, opcoes);
    for (const passo of caso.passos) {
      if (passo.teclas) {
        await digita(pagina, passo.teclas);
        roteiro.push(`teclas ${hex(passo.teclas.map((t) => (ehTecla(t) ? bytesDaTecla(t) : t)).join(''))}`);
      }
      if (passo.cola) {
        await cola(pagina, passo.cola);
        roteiro.push(`teclas ${hex(bytesDaColagem(passo.cola))}`);
      }
      if (passo.redimensiona) {
        const { linhas, colunas } = passo.redimensiona;
        await pagina.evaluate(([c, l]) => window.terminal.resize(c, l), [colunas, linhas]);
        roteiro.push(`redimensiona ${linhas} ${colunas}`);
      }
      await esperaTexto(pagina, passo.texto);
      roteiro.push(`texto ${hex(passo.texto)}`, `modo ${passo.modo}`);
    }
    await descarrega(pagina);
    const vista = await tela(pagina);
    await pagina.close();
    roteiro.push(...vista.linhas.map((l) => `linha ${hex(l)}`),
                 `cursor ${vista.cursor.coluna} ${vista.cursor.linha}`);
    const arquivo = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'verum-mesma-')), 'roteiro');
    fs.writeFileSync(arquivo, roteiro.join('\n') + '\n');
    const r = await new Promise((resolve) =>
      execFile(FERRAMENTA, [arquivo], (erro, stdout, stderr) => resolve({ erro, stderr })));
    fs.rmSync(path.dirname(arquivo), { recursive: true, force: true });
    assert.ok(!r.erro, `the page showed:\n${vista.linhas.join('\n')}\ncursor ${JSON.stringify(vista.cursor)}\n${r.stderr}`);
  });
}
