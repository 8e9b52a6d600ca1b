#!/usr/bin/env python3
"""Writes console/larguras_unicode.inc: the cells each code point takes on a
terminal, as ranges of the code points that do not take one cell.

Made from the Unicode Character Database as Debian's unicode-data package
installs it (/usr/share/unicode), with the rules terminals and the C library's
wcwidth follow:
  - unassigned code points, surrogates, controls and the line and paragraph
    separators are not printable (-1);
  - combining marks (Mn, Me), format characters (Cf) other than the soft
    hyphen and the prepended concatenation marks, and the Hangul medial vowels
    and final consonants take no cell (0);
  - East Asian Wide and Fullwidth characters take two cells (2);
  - everything else takes one cell;
  - the bidirectional controls (Bidi_Control: the marks, embeddings,
    overrides and isolates), which would let the text shown be reordered
    against the bytes judged, are not shown as they are but by their code
    point, as "<U+202E>" (-2).

Run it again when the Unicode version should change:
    ferramentas/gera_larguras.py > console/larguras_unicode.inc
"""
import sys

from ucd import UCD, faixas, seguidas


def main():
    largura = {}
    for a, b, cat in faixas(UCD + "/extracted/DerivedGeneralCategory.txt"):
        for cp in range(a, b + 1):
            if cat in ("Cn", "Cs", "Cc", "Zl", "Zp"):
                largura[cp] = -1
            elif cat in ("Mn", "Me") or (cat == "Cf" and cp != 0x00AD):
                largura[cp] = 0
    for a, b, prop in faixas(UCD + "/PropList.txt"):
        if prop == "Prepended_Concatenation_Mark":
            for cp in range(a, b + 1):
                largura[cp] = 1
        if prop == "Bidi_Control":
            for cp in range(a, b + 1):
                largura[cp] = -2
    for cp in range(0x1160, 0x1200):  # Hangul Jungseong and Jongseong
        largura[cp] = 0
    for cp in range(0xD7B0, 0xD800):  # Hangul Jamo Extended-B
        if largura.get(cp) != -1:
            largura[cp] = 0
    for a, b, eaw in faixas(UCD + "/EastAsianWidth.txt"):
        if eaw in ("W", "F"):
            for cp in range(a, b + 1):
                if largura.get(cp, 1) == 1:
                    largura[cp] = 2
    # Unassigned code points in the wide blocks are wide too, as terminals take them.
    for a, b in ((0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0x20000, 0x2FFFD), (0x30000, 0x3FFFD)):
        for cp in range(a, b + 1):
            if largura.get(cp) == -1:
                largura[cp] = 2

    saida = sys.stdout
    saida.write("// Made by ferramentas/gera_larguras.py from the Unicode Character Database\n")
    saida.write("// (Debian's unicode-data). Code points from U+00A0 on that do not take one\n")
    saida.write("// cell: first, last, cells (-1: not printable; -2: shown by its code point).\n")
    fora_de_um = {cp: w for cp, w in largura.items() if cp >= 0xA0 and w != 1}
    for a, b, w in seguidas(fora_de_um):
        saida.write("{0x%X, 0x%X, %d},\n" % (a, b, w))


main()
