#!/usr/bin/env python3
"""The terminal figures of bench/mede.sh: a program run in a pseudo-terminal
of 80x25, its writes counted with strace, its bytes read on the master side.

    mede_terminal.py BUILD_DIR SCRATCH_DIR
"""
import fcntl, os, pty, re, select, struct, sys, termios, time

build, tmp = sys.argv[1], sys.argv[2]


def roda(argv, passos, ate_fim=True):
    """Runs argv in a pty; `passos` are (bytes to send, bytes the output must
    hold before the next step). Returns everything the program wrote."""
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "xterm"
        os.execv(argv[0], argv)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    saida = b""

    def le(ate, desde, prazo=10.0):
        nonlocal saida
        fim = time.time() + prazo
        while ate not in saida[desde:] and time.time() < fim:
            r, _, _ = select.select([fd], [], [], 0.05)
            if r:
                try:
                    saida += os.read(fd, 65536)
                except OSError:
                    return
    for envia, espera in passos:
        desde = len(saida)
        if envia:
            os.write(fd, envia)
        le(espera, desde)
    if not ate_fim:
        os.kill(pid, 9)
    else:
        while True:
            r, _, _ = select.select([fd], [], [], 2.0)
            if not r:
                break
            try:
                d = os.read(fd, 65536)
            except OSError:
                break
            if not d:
                break
            saida += d
    os.waitpid(pid, 0)
    return saida


# Writes per screen update: a session of passes, each typed in one write; the
# program writes once at every wait for input.
rastro = os.path.join(tmp, "escritas.txt")
passos = [(None, b"encerrar: ")]
for k in range(10):
    passos.append((b"a&b\r", b"FF"))
    passos.append((b"k", b"encerrar: "))
passos.append((b"fim\r", b""))
saida = roda(["/usr/bin/strace", "-o", rastro, "-e", "trace=write,read", build + "/verum4l"], passos)
escritas = esperas = 0
for linha in open(rastro):
    if re.match(r"write\(1,", linha):
        escritas += 1
    if re.match(r"read\(0,", linha):
        esperas += 1
print("  verum4l, 10 passes (a sentence and a key each): %d writes to standard output for %d reads of"
      " the keyboard: %.2f writes per screen update, %.1f per pass" % (escritas, esperas, escritas / esperas,
                                                                         escritas / 10.0))

# System calls per key at the prompt: 20 letters typed one at a time, each
# sent once the one before it is echoed; every call the program makes from the
# read of the first letter to the read of the last, over the 19 keys between.
def chamadas_por_tecla(argv, pronto):
    rastro = os.path.join(tmp, "teclas.txt")
    if os.path.exists(rastro):
        os.unlink(rastro)
    letras = b"abcdefghijklmnopqrst"
    passos = [(None, pronto)] + [(bytes([k]), bytes([k])) for k in letras]
    roda(["/usr/bin/strace", "-o", rastro] + argv, passos, ate_fim=False)
    linhas = open(rastro).read().splitlines()
    primeira = next(k for k, l in enumerate(linhas) if l.startswith('read(0, "a"'))
    ultima = next(k for k, l in enumerate(linhas) if l.startswith('read(0, "t"'))
    chamadas = [l.split("(")[0] for l in linhas[primeira:ultima]]
    nomes = sorted(set(chamadas), key=chamadas.index)
    return len(chamadas) / 19.0, ", ".join("%s %.0f" % (n, chamadas.count(n) / 19.0) for n in nomes)


for nome, argv, pronto in (("verum4l", [build + "/verum4l"], b"encerrar: "),
                           ("verumb", [build + "/verumb"], b"sair:"),
                           ("cat (raw mode, for comparison)", ["/bin/sh", "-c", "stty raw -echo; echo pronto; exec cat"],
                            b"pronto")):
    por_tecla, quais = chamadas_por_tecla(argv, pronto)
    print("  %s: %.1f system calls per key at the prompt (%s)" % (nome, por_tecla, quais))

# Line ends: the terminal turns "\n" into "\r\n"; a program that wrote "\r\n"
# itself would show "\r\r\n" on the master side.
print("  line ends: %d \"\\r\\r\\n\" in %d bytes of a verum4l session" % (saida.count(b"\r\r\n"), len(saida)))

# verumb's first page of a 32-row table: the bytes written for it against its
# visible text (its rows without trailing blanks, one line end each).
saida = roda([build + "/verumb"], [(None, b"sair:"), (b"a&b&c&d&e\r", b"possibilidades"),
                                     (b"k", b"continuar")], ate_fim=False)
inicio = saida.rindex(b"possibilidades")
pagina = saida[saida.index(b"\x1b[H", inicio):]
pagina = pagina[:pagina.index(b"continuar") + len(b"continuar")]
linhas = ["TABELA VERDADE", "", " A B C D E", ""]
for r in range(20):
    linhas.append("".join(" " + ("F" if (r >> (4 - k)) & 1 else "V") for k in range(5)))
linhas.append("Pressione uma tecla para continuar")
visivel = len("\n".join(linhas))
print("  verumb page: %d bytes on the wire for %d bytes of visible text: %.2f" % (len(pagina), visivel,
                                                                                len(pagina) / visivel))
