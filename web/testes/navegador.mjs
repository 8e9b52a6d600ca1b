// The site in Debian's Chromium, driven by playwright-core: a static server of
// build-web/site on 127.0.0.1, the browser found on PATH, and the screen of
// the page's widget (window.terminal) read as rows and cursor.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { BUILD_WEB, PRAZO_MS } from './sessao.mjs';

export const SITE = path.join(BUILD_WEB, 'site');

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
};

// Serves `raiz` (the site) as any static host would (no special headers) on a
// free port of 127.0.0.1; `fecha()` takes it away, as a network that is gone.
export async function servidor(raiz = SITE) {
  const pedidos = [];
  const s = http.createServer((req, res) => {
    const caminho = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    pedidos.push(caminho);
    const arquivo = path.join(raiz, caminho.endsWith('/') ? caminho + 'index.html' : caminho);
    if (!arquivo.startsWith(raiz + path.sep) || !fs.existsSync(arquivo)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TIPOS[path.extname(arquivo)] || 'application/octet-stream' });
    fs.createReadStream(arquivo).pipe(res);
  });
  await new Promise((r) => s.listen(0, '127.0.0.1', r));
  const conexoes = new Set();
  s.on('connection', (c) => {
    conexoes.add(c);
    c.on('close', () => conexoes.delete(c));
  });
  return {
    origem: `http://127.0.0.1:${s.address().port}`,
    pedidos,
    fecha: () =>
      new Promise((r) => {
        s.close(r);
        for (const c of conexoes) c.destroy();
      }),
  };
}

export function chromiumDoPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Chromium's flags: nothing of its own goes to the network; a container's
// small /dev/shm is not used.
export const ARGUMENTOS = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-dev-shm-usage'];

// Debian's Chromium, headless, on a new empty profile.
export async function abreNavegador() {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'verum-chromium-'));
  const contexto = await chromium.launchPersistentContext(perfil, {
    executablePath: chromiumDoPath(),
    headless: true,
    args: ARGUMENTOS,
  });
  const fecha = contexto.close.bind(contexto);
  contexto.close = async () => {
    await fecha();
    fs.rmSync(perfil, { recursive: true, force: true });
  };
  return contexto;
}

// The site served and a browser on it, with the clipboard open to the page
// (for pastes): `fecha()` ends both.
export async function abreSite() {
  const site = await servidor();
  const navegador = await abreNavegador();
  await navegador.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: site.origem });
  return {
    site,
    navegador,
    fecha: async () => {
      await navegador.close();
      await site.fecha();
    },
  };
}

// The widget's rows (right-trimmed) and cursor, 1-based.
export function tela(pagina) {
  return pagina.evaluate(() => {
    const t = window.terminal, b = t.buffer.active, linhas = [];
    for (let y = 0; y < t.rows; y++) linhas.push(b.getLine(b.baseY + y).translateToString(true).trimEnd());
    return { linhas, cursor: { coluna: b.cursorX + 1, linha: b.cursorY + 1 }, status: window.verumStatus };
  });
}

// Waits until `condicao(tela)` holds, or fails after the deadline showing the screen.
export async function espera(pagina, condicao, descricao = String(condicao), prazo = PRAZO_MS) {
  const limite = Date.now() + prazo;
  for (;;) {
    const t = await tela(pagina);
    if (condicao(t)) return t;
    if (Date.now() > limite) {
      throw new Error(`esperava ${descricao}; a tela:\n${t.linhas.join('\n')}\ncursor ${JSON.stringify(t.cursor)}, status ${t.status}`);
    }
    // The next change of the screen, or the end of the program, or a short
    // while (the page's own timers) bounded by the deadline.
    await pagina.evaluate((ms) => new Promise((r) => {
      const fim = () => { clearTimeout(relogio); d.dispose(); r(); };
      const relogio = setTimeout(fim, ms);
      const d = window.terminal.onWriteParsed(fim);
    }), Math.max(1, Math.min(limite - Date.now(), 250)));
  }
}

export function esperaTexto(pagina, texto, prazo) {
  return espera(pagina, (t) => t.linhas.join('\n').includes(texto), JSON.stringify(texto), prazo);
}

export function esperaStatus(pagina, prazo) {
  return espera(pagina, (t) => t.status !== undefined, 'o fim do programa', prazo);
}
