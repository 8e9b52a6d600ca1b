// The help lines that verum4, verum4l and verum1 add to the common help text.
#include "charrules/dialog/dialogo.h"

const Ajuda verum_ajuda = {
    "Fatores: as letras A a Z, maiusculas ou minusculas.\n"
    "Conectivos: & (e), | (ou), -> (implica), <-> (equivalente),\n"
    "            ' (negacao, depois do que nega).\n",
    "Uma sentenca que comeca com FIM, em qualquer caixa, encerra o programa.\n",
};
