#!/usr/bin/env python3
"""The inputs of bench/mede.sh, made from a fixed seed so that every run of the
measurements reads the same bytes, and made by a generator rather than picked
by hand, so that no figure rests on inputs chosen to suit the programs.

    entradas.py DIR [SEED]

Writes into DIR, each file a session ending in the exit word:
  a_mistas.in     100,000 lines for verum4l / verum1: sentences of 1 to 10
                  factors by the character rules, about half of them changed
                  in one place (and so mostly rejected), some in lower case;
  a_palavras.in   100,000 words for verum4: the same kind, 1 to 4 factors,
                  no blanks;
  a_dez.in        1,000 sentences of ten distinct factors;
  a_longas.in     100,000 sentences of 59 characters over 2 factors;
  a_curtas.in     100,000 sentences of 1 character;
  b_mistas.in, b_nove.in, b_longas.in, b_curtas.in: the same kinds for
                  verumb (neighbour rules, 1 to 9 factors, nine-factor tables).
"""
import random
import sys

pasta = sys.argv[1]
semente = int(sys.argv[2]) if len(sys.argv) > 2 else 20261224
N = 100000


def letras(rnd, k, maiusculas):
    alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZ" if maiusculas else "abcdefghijklmnopqrstuvwxyz"
    return rnd.sample(alfabeto, k)


def sentenca(rnd, k, maiusculas, ops, nega, varios_parenteses):
    """A sentence over exactly k factors, accepted by the rules whose operators
    are `ops` and negation `nega` (the neighbour rules let several "(" open
    before one factor; the character rules one)."""
    fat = letras(rnd, k, maiusculas)
    partes, aberto = [], 0
    for n, f in enumerate(fat + [rnd.choice(fat) for _ in range(rnd.randint(0, 2))]):
        if n > 0:
            partes.append(rnd.choice(ops))
        while rnd.random() < 0.25:
            partes.append("(")  # followed by a factor, as the rules ask
            aberto += 1
            if not varios_parenteses:
                break
        partes.append(f + nega * (rnd.random() < 0.2))
        if aberto and rnd.random() < 0.4:
            partes.append(")" + nega * (rnd.random() < 0.2))
            aberto -= 1
    partes.append(")" * aberto)
    return "".join(partes)


def sentenca_a(rnd, k):
    """A sentence accepted by the character rules over exactly k factors."""
    return sentenca(rnd, k, True, ["&", "|", "->", "<->"], "'", False)


def sentenca_b(rnd, k):
    """A sentence accepted by the neighbour rules over exactly k factors."""
    return sentenca(rnd, k, False, ["&", "|", ">", "="], "!", True)


def muda(rnd, s, simbolos):
    """s changed in one place: a character put in, taken out or replaced."""
    p = rnd.randrange(len(s) + 1)
    c = rnd.choice(simbolos)
    escolha = rnd.randrange(3)
    if escolha == 0 or len(s) < 2:
        return s[:p] + c + s[p:]
    p = min(p, len(s) - 1)
    return s[:p] + (c if escolha == 1 else "") + s[p + 1:]


def cabe(s):
    # At most 59 characters, and not the exit word.
    return 0 < len(s) <= 59 and s[:3].upper() != "FIM"


def mistas(rnd, fazer, kmax, simbolos, minusculas):
    linhas = []
    while len(linhas) < N:
        s = fazer(rnd, rnd.randint(1, kmax))
        if rnd.random() < 0.5:
            s = muda(rnd, s, simbolos)
        if minusculas and rnd.random() < 0.3:
            s = s.lower()
        if cabe(s):
            linhas.append(s)
    return linhas


def longas(rnd, maiusculas, ops):
    """59-character sentences over two factors, by either set of rules."""
    a, b = ("A", "B") if maiusculas else ("a", "b")
    linhas = []
    while len(linhas) < N:
        s = rnd.choice([a, b])
        while True:
            t = rnd.choice(ops) + rnd.choice([a, b])
            if len(s) + len(t) > 59:
                break
            s += t
        if len(s) == 59:
            linhas.append(s)
    return linhas


def escreve(nome, linhas):
    with open(f"{pasta}/{nome}", "w") as f:
        f.write("\n".join(linhas) + "\nfim\n")


rnd = random.Random(semente)
simbolos_a = list("ABCabc&|-<>()'' 1")
simbolos_b = list("abcABC&|>=()!! 1")
escreve("a_mistas.in", mistas(rnd, sentenca_a, 10, simbolos_a, True))
escreve("a_palavras.in", mistas(rnd, sentenca_a, 4, [c for c in simbolos_a if c != " "], True))


def varias(fazer, k, n):
    linhas = []
    while len(linhas) < n:
        s = fazer(rnd, k)
        if cabe(s):
            linhas.append(s)
    return linhas


escreve("a_dez.in", varias(sentenca_a, 10, 1000))
escreve("a_longas.in", longas(rnd, True, ["&", "|"]))
escreve("a_curtas.in", [rnd.choice("ABCDEGHJKLNOPQRSTUVWXYZ") for _ in range(N)])
escreve("b_mistas.in", mistas(rnd, sentenca_b, 9, simbolos_b, False))
escreve("b_nove.in", varias(sentenca_b, 9, 1000))
escreve("b_longas.in", longas(rnd, False, ["&", "|", ">", "="]))
escreve("b_curtas.in", [rnd.choice("abcdeghjklnopqrstuvwxyz") for _ in range(N)])
