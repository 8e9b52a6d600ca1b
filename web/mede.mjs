// The web site's budget figures, measured on the built site (build-web/site/):
// each program's .wasm at most 100 KB, the whole site at most 1.5 MB before
// compression, and the prompt's first drawing at most 300 ms after navigation,
// in headless Chromium from a static server on 127.0.0.1 (a cold visit: a new
// browser context each time, nothing cached). Exits 1 when a figure is over.
//   node web/mede.mjs [VISITS]      (10 visits of each program by default)
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { ARGUMENTOS, chromiumDoPath, servidor, SITE } from './testes/navegador.mjs';
import { endereco, PROMPTS } from './testes/pagina.mjs';

const KB = 1024;
const LIMITE_WASM = 100 * KB, LIMITE_SITE = 1.5 * KB * KB, LIMITE_DESENHO_MS = 300;
const visitas = Number(process.argv[2] || 10);
let fora = 0;

function linha(nome, valor, limite, unidade) {
  const ok = valor <= limite;
  if (!ok) fora++;
  console.log(`${nome.padEnd(34)} ${String(valor).padStart(9)} ${unidade}  (limite ${limite} ${unidade}) ${ok ? 'ok' : 'ACIMA'}`);
}

let total = 0;
for (const arquivo of fs.readdirSync(SITE).sort()) {
  const bytes = fs.statSync(path.join(SITE, arquivo)).size;
  total += bytes;
  if (arquivo.endsWith('.wasm')) linha(arquivo, bytes, LIMITE_WASM, 'bytes');
}
linha('o site inteiro', total, LIMITE_SITE, 'bytes');

// Records, in the page, when the widget first drew a row holding the prompt:
// performance.now() counts from the navigation's start.
function marcaPrimeiroDesenho(prompt) {
  let terminal;
  Object.defineProperty(window, 'terminal', {
    configurable: true,
    get: () => terminal,
    set(t) {
      terminal = t;
      const d = t.onRender(() => {
        const b = t.buffer.active;
        for (let y = 0; y < t.rows; y++) {
          if (b.getLine(b.baseY + y).translateToString(true).includes(prompt)) {
            window.verumPrimeiroDesenho = performance.now();
            d.dispose();
            return;
          }
        }
      });
    },
  });
}

const site = await servidor();
const navegador = await chromium.launch({
  executablePath: chromiumDoPath(),
  headless: true,
  args: ARGUMENTOS,
});
try {
  for (const programa of Object.keys(PROMPTS)) {
    const tempos = [];
    for (let k = 0; k < visitas; k++) {
      const contexto = await navegador.newContext();
      const pagina = await contexto.newPage();
      await pagina.addInitScript(marcaPrimeiroDesenho, PROMPTS[programa]);
      await pagina.goto(endereco(site.origem, programa));
      await pagina.waitForFunction(() => window.verumPrimeiroDesenho !== undefined, null, { timeout: 10000 });
      tempos.push(await pagina.evaluate(() => window.verumPrimeiroDesenho));
      await contexto.close();
    }
    tempos.sort((a, b) => a - b);
    const mediana = tempos[Math.floor(tempos.length / 2)];
    console.log(`${programa}: primeiro desenho do prompt em ms, ${visitas} visitas: mediana ${mediana.toFixed(1)}, minimo ${tempos[0].toFixed(1)}`);
    linha(`${programa}: o pior (ms)`, Number(tempos[tempos.length - 1].toFixed(1)), LIMITE_DESENHO_MS, 'ms');
  }
} finally {
  await navegador.close();
  await site.fecha();
}
process.exit(fora ? 1 : 0);
