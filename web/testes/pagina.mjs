// A page of the site in Chromium: a program started by its link, real keys
// typed into the widget, a paste from the clipboard, and the screen flushed.
import { esperaTexto } from './navegador.mjs';
import { ehTecla } from './mesmas_teclas.mjs';
import { PROMPTS } from './textos.mjs';

export { PROMPTS };

export function endereco(origem, programa, opcoes = []) {
  const q = new URLSearchParams({ programa });
  if (opcoes.length) q.set('opcoes', opcoes.join(' '));
  return `${origem}/index.html?${q}`;
}

// Opens the program's link and waits for its prompt, the widget focused.
export async function abrePrograma(contexto, origem, programa, opcoes = []) {
  const pagina = await contexto.newPage();
  await pagina.goto(endereco(origem, programa, opcoes));
  await esperaTexto(pagina, PROMPTS[programa]);
  await focaTerminal(pagina);
  return pagina;
}

// Gives the widget the keyboard, as a click on it does.
export function focaTerminal(pagina) {
  return pagina.locator('.xterm-helper-textarea').focus();
}

// Types each of `teclas`: text as typed, '[Name]' as that key pressed.
export async function digita(pagina, teclas) {
  for (const t of teclas) {
    if (ehTecla(t)) await pagina.keyboard.press(t.slice(1, -1));
    else await pagina.keyboard.type(t);
  }
}

// Pastes `texto` as a user does: into the clipboard, then Ctrl+Shift+V.
export async function cola(pagina, texto) {
  await pagina.evaluate((t) => navigator.clipboard.writeText(t), texto);
  await pagina.keyboard.press('Control+Shift+V');
}

// Everything written to the widget so far is drawn. The program itself runs
// to its next wait before the page takes any other task.
export function descarrega(pagina) {
  return pagina.evaluate(() => new Promise((r) => window.terminal.write('', r)));
}
