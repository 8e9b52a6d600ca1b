// The page: the choice of program and options, the terminal widget, the
// program's end and its status. index.html?programa=verumb&opcoes=-r%20-p starts
// that program with those options at once.
import { Terminal } from './xterm.mjs';
import { executa, eFimDePrograma } from './verum.mjs';

const PROGRAMAS = ['verum4', 'verum4l', 'verum1', 'verumb'];
const LINHAS = 25, COLUNAS = 80;

const terminal = new Terminal({
  cols: COLUNAS,
  rows: LINHAS,
  convertEol: true,  // "\n" starts a row, as a terminal's output does
  fontFamily: 'monospace',
  fontSize: 16,
  scrollback: 1000,  // long answers can be scrolled back, as in a terminal emulator
});
terminal.open(document.getElementById('terminal'));
window.terminal = terminal;
window.verumStatus = undefined;

const formulario = document.getElementById('escolha');
const estado = document.getElementById('estado');
let atual = null;  // the program running, if any

// emscripten ends a program by throwing out of its resumed code: not an error.
window.addEventListener('unhandledrejection', (e) => {
  if (eFimDePrograma(e.reason)) e.preventDefault();
});
window.addEventListener('error', (e) => {
  if (eFimDePrograma(e.error)) e.preventDefault();
});

function mostra(texto, botao) {
  estado.textContent = texto;
  if (!botao) return;
  const b = document.createElement('button');
  b.type = 'button';
  b.id = 'de-novo';
  b.textContent = botao.texto;
  b.addEventListener('click', botao.acao);
  estado.append(' ', b);
}

function porque(status) {
  if (status === 130) return ' (Ctrl-C)';
  if (status === 131) return ' (Ctrl-\\)';
  if (status === 2) return ' (erro de uso)';
  return '';
}

async function inicia(programa, argumentos) {
  if (atual) atual.abandona();
  const linha = [programa, ...argumentos].join(' ');
  const url = new URL(location.href);
  url.search = '';
  url.searchParams.set('programa', programa);
  if (argumentos.length) url.searchParams.set('opcoes', argumentos.join(' '));
  history.replaceState(null, '', url);
  window.verumStatus = undefined;
  terminal.reset();
  terminal.focus();
  mostra(linha + ': em execução.');
  let fabrica;
  try {
    fabrica = (await import(`./${programa}.js`)).default;
  } catch (erro) {
    mostra(`Não foi possível carregar ${programa}: ${erro.message}`);
    return;
  }
  const execucao = executa(fabrica, terminal, argumentos);
  atual = execucao;
  const deNovo = { texto: 'Iniciar de novo', acao: () => inicia(programa, argumentos) };
  try {
    const status = await execucao.terminado;
    if (atual !== execucao) return;
    atual = null;
    window.verumStatus = status;
    mostra(`${linha} terminou com o status ${status}${porque(status)}.`, deNovo);
  } catch (erro) {
    if (atual !== execucao) return;
    atual = null;
    mostra(`${linha} falhou: ${erro.message}`, deNovo);
  }
}

function escolhidos() {
  const programa = formulario.elements.programa.value;
  const opcoes = [...formulario.querySelectorAll('input[name=opcao]:checked')].map((c) => c.value);
  return [programa, opcoes];
}

formulario.addEventListener('submit', (e) => {
  e.preventDefault();
  inicia(...escolhidos());
});

// The widget as large as the window holds, in whole cells; or back to 80x25.
document.getElementById('ajustar').addEventListener('click', () => {
  const tela = terminal.element.querySelector('.xterm-screen');
  const largura = tela.offsetWidth / terminal.cols, altura = tela.offsetHeight / terminal.rows;
  const caixa = document.getElementById('terminal').getBoundingClientRect();
  const colunas = Math.floor((document.documentElement.clientWidth - caixa.left - 24) / largura);
  const linhas = Math.floor((window.innerHeight - caixa.top - 16) / altura);
  terminal.resize(Math.max(colunas, 20), Math.max(linhas, 5));
  terminal.focus();
});
document.getElementById('padrao').addEventListener('click', () => {
  terminal.resize(COLUNAS, LINHAS);
  terminal.focus();
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}

// -f makes the program a filter of standard input, which a page does not have:
// "-f", "-fjson", "-rf json", "--formato", "--formato=json" (before a "--").
function pedeFiltro(argumentos) {
  for (const a of argumentos) {
    if (a === '--') return false;
    if (a === '--formato' || a.startsWith('--formato=')) return true;
    if (/^-[^-]/.test(a) && a.slice(1).includes('f')) return true;
  }
  return false;
}

// A link with a program starts it at once; its options tick their boxes.
const pedido = new URLSearchParams(location.search);
const programa = pedido.get('programa');
if (programa !== null) {
  const argumentos = (pedido.get('opcoes') || '').split(/\s+/).filter((a) => a !== '');
  if (!PROGRAMAS.includes(programa)) {
    mostra(`Programa desconhecido: ${programa}. Escolha um de ${PROGRAMAS.join(', ')}.`);
  } else if (pedeFiltro(argumentos)) {
    mostra('A opção -f (--formato) lê as sentenças da entrada padrão e escreve um documento: ' +
           'na página não há entrada padrão. Use o programa num terminal para ela.');
  } else {
    formulario.elements.programa.value = programa;
    for (const caixa of formulario.querySelectorAll('input[name=opcao]'))
      caixa.checked = argumentos.includes(caixa.value);
    inicia(programa, argumentos);
  }
} else {
  mostra('Escolha um programa e as opções, e clique em Iniciar.');
}
