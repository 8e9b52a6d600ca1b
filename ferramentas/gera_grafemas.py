#!/usr/bin/env python3
"""Writes console/grafemas_unicode.inc: the class each code point has for the
bounds of extended grapheme clusters (the user-perceived characters the line
editor steps over), as ranges of the code points whose class is not "other".

Made from the Unicode Character Database as Debian's unicode-data package
installs it (/usr/share/unicode): the Grapheme_Cluster_Break property of
auxiliary/GraphemeBreakProperty.txt, and Extended_Pictographic from
emoji/emoji-data.txt (the emoji that zero-width-joiner sequences join), which
is a class of its own where the break property leaves a code point "other".
The Hangul syllables are one range; LV or LVT follows from the code point.

Run it again when the Unicode version should change:
    ferramentas/gera_grafemas.py > console/grafemas_unicode.inc
"""
import sys

from ucd import UCD, faixas, seguidas, versao

# The names console/grafemas.h gives the classes.
CLASSES = {
    "CR": "GRAFEMA_CR",
    "LF": "GRAFEMA_LF",
    "Control": "GRAFEMA_CONTROLE",
    "Extend": "GRAFEMA_EXTENSAO",
    "ZWJ": "GRAFEMA_ZWJ",
    "Regional_Indicator": "GRAFEMA_REGIONAL",
    "Prepend": "GRAFEMA_PREFIXO",
    "SpacingMark": "GRAFEMA_MARCA_ESPACANTE",
    "L": "GRAFEMA_L",
    "V": "GRAFEMA_V",
    "T": "GRAFEMA_T",
    "LV": "GRAFEMA_LV",
    "LVT": "GRAFEMA_LVT",
    "Hangul_Syllable": "GRAFEMA_SILABA_HANGUL",
    "Extended_Pictographic": "GRAFEMA_PICTOGRAFICO",
}


def main():
    propriedades = UCD + "/auxiliary/GraphemeBreakProperty.txt"
    classe = {}
    for a, b, valor in faixas(propriedades):
        for cp in range(a, b + 1):
            classe[cp] = valor
    for a, b, valor in faixas(UCD + "/emoji/emoji-data.txt"):
        if valor != "Extended_Pictographic":
            continue
        for cp in range(a, b + 1):
            if cp in classe:
                sys.exit("U+%04X is both %s and Extended_Pictographic" % (cp, classe[cp]))
            classe[cp] = valor

    # The Hangul syllables alternate LV (every 28th from U+AC00) and LVT: one
    # range, the segmenter telling them apart by that arithmetic.
    for cp in range(0xAC00, 0xD7A4):
        esperada = "LV" if (cp - 0xAC00) % 28 == 0 else "LVT"
        if classe.get(cp) != esperada:
            sys.exit("U+%04X is not %s" % (cp, esperada))
        classe[cp] = "Hangul_Syllable"

    saida = sys.stdout
    saida.write("// Made by ferramentas/gera_grafemas.py from the Unicode Character Database\n")
    saida.write("// (Debian's unicode-data). Code points whose grapheme cluster class is not\n")
    saida.write("// \"other\": first, last, class.\n")
    saida.write('#define GRAFEMAS_VERSAO_UNICODE "%s"\n' % versao(propriedades))
    for a, b, valor in seguidas(classe):
        saida.write("{0x%X, 0x%X, %s},\n" % (a, b, CLASSES[valor]))


main()
