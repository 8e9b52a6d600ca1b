// The help lines that verumb adds to the common help text.
#include "neighbourrules/dialog/dialogo.h"

const Ajuda verumb_ajuda = {
    "Fatores: as letras minusculas a a z.\n"
    "Conectivos: & (e), | (ou), > (implica), = (equivalente),\n"
    "            ! (negacao, depois do que nega).\n",
    "Uma sentenca que comeca com fim encerra o programa.\n",
};
