#!/usr/bin/env python3
"""Times two commands against each other, A and B in turn, as bench/mede.sh
needs it: each command started directly (no shell between), its standard input
and output files opened for it, the wall time from its start to its reaping and
its user + system time from the kernel's own accounting. (Its peak memory
is not reported: a child started from this process inherits its peak.)

    cronometra.py RUNS 'A' A_IN A_OUT 'B' B_IN B_OUT

A and B are command lines split as a shell splits words; A_IN and A_OUT (B_IN,
B_OUT) its standard input and output ("-" for /dev/null), the output truncated
before every run. After one warm-up of each, RUNS pairs; prints one line:
  wall A B ratio  cpu A B ratio
with A's and B's medians and the median of the pair-by-pair ratios.
"""
import os
import shutil
import shlex
import statistics
import sys
import time


def roda(argv, entrada, saida):
    acoes = [
        (os.POSIX_SPAWN_OPEN, 0, entrada if entrada != "-" else os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, saida if saida != "-" else os.devnull,
         os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    antes = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=acoes)
    _, status, uso = os.wait4(pid, 0)
    depois = time.perf_counter_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv[0]} ended with status {status}")
    return (depois - antes) / 1e9, uso.ru_utime + uso.ru_stime


def comando(linha):
    argv = shlex.split(linha)
    caminho = shutil.which(argv[0])
    if caminho is None:
        sys.exit(f"{argv[0]}: not found")
    return [caminho] + argv[1:]


def main():
    runs = int(sys.argv[1])
    a = (comando(sys.argv[2]), sys.argv[3], sys.argv[4])
    b = (comando(sys.argv[5]), sys.argv[6], sys.argv[7])
    roda(*a)
    roda(*b)
    ra, rb = [], []
    for _ in range(runs):
        ra.append(roda(*a))
        rb.append(roda(*b))
    m = statistics.median

    def razao(k):
        return m([x[k] / y[k] if y[k] > 0 else float("inf") for x, y in zip(ra, rb)])

    print(f"wall {m(x[0] for x in ra):.4f} {m(x[0] for x in rb):.4f} {razao(0):.2f}  "
          f"cpu {m(x[1] for x in ra):.4f} {m(x[1] for x in rb):.4f} {razao(1):.2f}")


main()
