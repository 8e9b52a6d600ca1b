// The programs' own texts that the web tests wait for and compare.
export const PROMPTS = {
  verum4: 'Informe a expressao ou FIM para encerrar:',
  verum4l: 'Informe a expressao ou FIM para encerrar:',
  verum1: 'Informe a expressao ou FIM para encerrar:',
  verumb: "Digite a sentenca, Digite 'fim' para sair:",
};

// The legend box of verum4l and verum1, rows 1 to 6.
export const LEGENDA = [
  '+-----------------------------------------+',
  '+          Legenda dos conectivos         +',
  '+-----------------------------------------+',
  '+    Implica= ->     Equivalente= <->     +',
  "+    Negado = '    Ou= |     And= &       +",
  '+-----------------------------------------+',
];
