"""Reading the Unicode Character Database as Debian's unicode-data package
installs it, for the generators of the console's tables."""
import re

UCD = "/usr/share/unicode"


def faixas(caminho):
    """(first, last, value) for each data line of a UCD property file."""
    for linha in open(caminho, encoding="utf-8"):
        linha = linha.split("#", 1)[0].strip()
        if not linha:
            continue
        codigos, valor = [c.strip() for c in linha.split(";")[:2]]
        if ".." in codigos:
            a, b = codigos.split("..")
        else:
            a = b = codigos
        yield int(a, 16), int(b, 16), valor


def versao(caminho):
    """The Unicode version a UCD file names in its first line."""
    primeira = open(caminho, encoding="utf-8").readline()
    achado = re.search(r"-(\d+\.\d+\.\d+)\.txt", primeira)
    return achado.group(1) if achado else "?"


def seguidas(valores):
    """(first, last, value) for each run of consecutive code points with the
    same value in `valores`, a dict from code point to value, in order."""
    linhas = []
    for cp in sorted(valores):
        if linhas and linhas[-1][1] == cp - 1 and linhas[-1][2] == valores[cp]:
            linhas[-1][1] = cp
        else:
            linhas.append([cp, cp, valores[cp]])
    return linhas
