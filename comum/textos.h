// Answers that both designs give in the same words.
#pragma once

// A sentence the rules accept that does not form a formula (-r, -s, -c).
#define TEXTO_SEM_RESULTADO "Sem resultado: valida pelas regras, mas nao forma uma expressao"
// A line or word longer than the sentence buffer; %i the most it holds.
#define TEXTO_LONGA "Sentenca longa demais: no maximo %i caracteres"
// A table of more factors than the grid holds; %i the most it holds.
#define TEXTO_GRANDE "Tabela grande demais para exibir: no maximo %i fatores"
// The mark of a sentence cut to fit a row: it stands for the characters left out.
#define TEXTO_RETICENCIAS "..."
