// Key sequences run both in the page and on a pseudo-terminal, whose screens
// (every row and the cursor) must be the same. Each step types its keys (a
// string is text; '[Name]' is a key pressed, by Playwright's name), or pastes,
// or resizes, and then waits until the screen shows `texto` and the program is
// in the input wait `modo` ('linha' or 'tecla').
export const CASOS = [
  {
    nome: 'verum4l: a&b accepted, its table',
    programa: 'verum4l',
    passos: [{ teclas: ['a&b', '[Enter]'], texto: 'FF', modo: 'tecla' }],
  },
  {
    nome: 'verum4l: errors, then the next sentence after a key',
    programa: 'verum4l',
    passos: [
      { teclas: ['A&&B', '[Enter]'], texto: 'erro: 8', modo: 'tecla' },
      { teclas: ['k'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['(a', '[Enter]'], texto: 'erro', modo: 'tecla' },
    ],
  },
  {
    nome: 'verum4l -p -r: the caret, and the sentence column',
    programa: 'verum4l',
    opcoes: ['-p', '-r'],
    passos: [
      { teclas: ["a&b'c", '[Enter]'], texto: '^', modo: 'tecla' },
      { teclas: ['[Space]'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['a->b', '[Enter]'], texto: 'FF', modo: 'tecla' },
    ],
  },
  {
    nome: 'verum4l: editing keys',
    programa: 'verum4l',
    passos: [
      { teclas: ['b&c', '[Home]', 'a&', '[End]', '[Backspace]', 'd', '[ArrowLeft]', '[ArrowLeft]', '[Delete]'],
        texto: 'a&bd', modo: 'linha' },
      { teclas: ['[Control+A]', 'x', '[Control+E]', '[Control+B]', '[Control+F]', '&e'], texto: 'xa&bd&e', modo: 'linha' },
      { teclas: ['[Control+W]'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['[Control+U]', 'a|b', '[Enter]'], texto: 'FF', modo: 'tecla' },
      { teclas: ['k'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['[ArrowUp]', '[ArrowUp]', '[ArrowDown]'], texto: 'encerrar:', modo: 'linha' },
    ],
  },
  {
    nome: 'verum4l: words, kills and yanks, swaps, undo, the search back',
    programa: 'verum4l',
    passos: [
      { teclas: ['a&b', '[Enter]'], texto: 'FF', modo: 'tecla' },
      { teclas: ['k'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['c|d e', '[Alt+b]', '[Control+K]', '[Control+ArrowLeft]', '[Control+Y]', '[Control+T]'],
        texto: 'encerrar:', modo: 'linha' },
      { teclas: ['[Alt+f]', '[Control+Minus]', '[End]', '[Alt+Backspace]'], texto: 'encerrar:', modo: 'linha' },
      { teclas: ['[Control+U]', '[Control+R]', 'a&'], texto: 'a&', modo: 'linha' },
      { teclas: ['[Enter]'], texto: 'encerrar:', modo: 'linha' },
    ],
  },
  {
    nome: 'verum4l: a line longer than a sentence, wrapped',
    programa: 'verum4l',
    passos: [{ teclas: ['a&'.repeat(31) + 'b', '[Enter]'], texto: 'encerrar:', modo: 'tecla' }],
  },
  {
    nome: 'verum4l: a paste of several lines',
    programa: 'verum4l',
    passos: [
      { cola: 'a&b\nA&&B\n', texto: 'FF', modo: 'tecla' },
      { teclas: ['k'], texto: 'erro: 8', modo: 'tecla' },
    ],
  },
  {
    nome: 'verum4: words of one line in turn',
    programa: 'verum4',
    passos: [
      { teclas: ['A&B C', '[Enter]'], texto: 'Tabela', modo: 'tecla' },
      { teclas: ['k'], texto: 'Tabela', modo: 'tecla' },
    ],
  },
  {
    nome: 'verum1: a resize at the prompt, then a table',
    programa: 'verum1',
    passos: [
      { teclas: ['a&'], texto: 'a&', modo: 'linha' },
      { redimensiona: { linhas: 30, colunas: 70 }, texto: 'a&', modo: 'linha' },
      { teclas: ['b|c', '[Enter]'], texto: 'FFF', modo: 'tecla' },
    ],
  },
  {
    nome: 'verum4l: a long table scrolls; a resize after it, then the next prompt',
    programa: 'verum4l',
    passos: [
      { teclas: ['a&b&c&d&e', '[Enter]'], texto: 'FFFFF', modo: 'tecla' },
      { redimensiona: { linhas: 30, colunas: 80 }, texto: 'FFFFF', modo: 'tecla' },
      { teclas: ['k', 'c|d'], texto: 'c|d', modo: 'linha' },
    ],
  },
  {
    nome: 'verumb: counts, then a table in pages',
    programa: 'verumb',
    passos: [
      { teclas: ['a&b&c&d&e', '[Enter]'], texto: 'possibilidades', modo: 'tecla' },
      { teclas: ['[Space]'], texto: 'Pressione', modo: 'tecla' },
      { teclas: ['[Enter]'], texto: 'F F F F F', modo: 'tecla' },
    ],
  },
  {
    nome: 'verumb -r: invalid, then a table with the sentence column',
    programa: 'verumb',
    opcoes: ['-r'],
    passos: [
      { teclas: ['&a', '[Enter]'], texto: 'Invalida', modo: 'tecla' },
      { teclas: ['x'], texto: 'para sair:', modo: 'linha' },
      { teclas: ['[ArrowUp]', '[Home]', '[Delete]', '[End]', '>(b|c)', '[Enter]'], texto: 'possibilidades', modo: 'tecla' },
      { teclas: ['[Escape]'], texto: 'TABELA', modo: 'tecla' },
    ],
  },
];

// The bytes the widget sends for each key (xterm's defaults), for the
// pseudo-terminal.
const TECLAS = {
  Enter: '\r',
  Space: ' ',
  Backspace: '\x7f',
  Tab: '\t',
  Escape: '\x1b',
  ArrowUp: '\x1b[A',
  ArrowDown: '\x1b[B',
  ArrowRight: '\x1b[C',
  ArrowLeft: '\x1b[D',
  Home: '\x1b[H',
  End: '\x1b[F',
  Delete: '\x1b[3~',
  'Control+ArrowLeft': '\x1b[1;5D',
  'Control+ArrowRight': '\x1b[1;5C',
  'Control+Minus': '\x1f',
  'Alt+Backspace': '\x1b\x7f',
};

export function ehTecla(t) {
  return t.startsWith('[') && t.endsWith(']') && t.length > 2;
}

export function bytesDaTecla(t) {
  const nome = t.slice(1, -1);
  const ctrl = /^Control\+([A-Z])$/.exec(nome);
  if (ctrl) return String.fromCharCode(ctrl[1].charCodeAt(0) & 0x1f);
  const alt = /^Alt\+([a-z])$/.exec(nome);
  if (alt) return '\x1b' + alt[1];
  if (!(nome in TECLAS)) throw new Error('tecla sem bytes conhecidos: ' + t);
  return TECLAS[nome];
}

// What the widget sends for a paste: bracketed, line ends as CR.
export function bytesDaColagem(texto) {
  return '\x1b[200~' + texto.replace(/\r?\n/g, '\r') + '\x1b[201~';
}
