#!/usr/bin/env bash
# Measures the programs' speed and memory figures in one run, each time as a
# ratio to a floor taken in the same run:
#   bench/mede.sh [BUILD_DIR]      (default: builds a Release build in build-bench/)
# Needs bash, coreutils (dd), a C++ compiler, python3, strace, valgrind and
# GNU time (/usr/bin/time).
#
#  1. scripted sessions (prog < file > file) of every program over inputs made
#     from a fixed seed (SEMENTE=N for another): mixed sentences, the largest
#     tables, 59- and 1-character sentences; each against dd bs=64k copying
#     that program's own output bytes to the same place, in a folder on disk
#     and in /dev/shm (see cronometra.py for how a run is timed);
#  2. on a terminal (a pseudo-terminal): writes per screen update, system calls
#     per key at the prompt, the bytes on the wire for a verumb page against
#     its visible text, line ends written once (no "\r\r\n");
#  3. heap allocations: a short and a long session of each program allocate
#     the same (none);
#  4. peak memory of each program's longest session, and start-up to the
#     first prompt, against a minimal C++ program.
# Each time is the median of RUNS runs (default 7), A and B in turn; the
# machine may be shared, so only the ratios taken pair by pair are compared.
set -eu
cd "$(dirname "$0")/.."
raiz=$PWD
build=${1:-build-bench}
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERUM_TESTS=OFF >/dev/null
  cmake --build "$build" -j 8 >/dev/null
fi
build=$(cd "$build" && pwd)
runs=${RUNS:-7}
tmp=$(mktemp -d)
disco=$(mktemp -d -p "$build")
shm=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$tmp" "$disco" "$shm"' EXIT

# The scripted sessions: each program against dd bs=64k copying that program's
# own output to the same place, in a folder on disk and in /dev/shm, from inputs
# made with a fixed seed (see entradas.py). `fila` is: program, input, label.
python3 "$raiz/bench/entradas.py" "$tmp" "${SEMENTE:-20261224}"
fila=(
  "verum4l a_mistas mixed_1-10_factors"
  "verum1 a_mistas mixed_1-10_factors"
  "verum4l a_dez 1000_ten-factor_tables"
  "verum1 a_dez 1000_ten-factor_tables"
  "verum4l a_longas 59-char_sentences_2_factors"
  "verum4l a_curtas 1-char_sentences"
  "verum1 a_longas 59-char_sentences_2_factors"
  "verum4 a_palavras words_1-4_factors"
  "verum4 a_dez 1000_ten-factor_tables"
  "verumb b_mistas mixed_1-9_factors"
  "verumb b_nove 1000_nine-factor_tables"
  "verumb b_longas 59-char_sentences_2_factors"
  "verumb b_curtas 1-char_sentences"
)
echo "scripted sessions (prog < in > file) against dd bs=64k of the same bytes to the same place;"
echo "medians of $runs runs, A and B in turn; ratio = median of the pair-by-pair ratios:"
printf '  %-7s %-28s %-5s %9s  %s\n' program input where "out MB" "wall s: prog dd ratio  cpu s: prog dd ratio"
for linha in "${fila[@]}"; do
  read -r prog entrada rotulo <<< "$linha"
  "$build/$prog" < "$tmp/$entrada.in" > "$tmp/$prog.$entrada.out"
  for lugar in disco shm; do
    pasta=${!lugar}
    cp "$tmp/$prog.$entrada.out" "$pasta/feito"
    printf '  %-7s %-28s %-5s %9.1f  %s\n' "$prog" "$rotulo" "$lugar" \
      "$(wc -c < "$pasta/feito" | awk '{print $1 / 1e6}')" \
      "$(python3 "$raiz/bench/cronometra.py" "$runs" \
          "$build/$prog" "$tmp/$entrada.in" "$pasta/saida" \
          "dd if=$pasta/feito of=$pasta/copia bs=64k status=none" - -)"
    rm -f "$pasta/saida" "$pasta/copia" "$pasta/feito"
  done
  rm -f "$tmp/$prog.$entrada.out"
done

echo "terminal:"
python3 "$raiz/bench/mede_terminal.py" "$build" "$tmp"

# Each program with its longest input, for the heap and the peak memory;
# `sessao N INPUT` writes the session of INPUT's first N sentences.
sessoes=(verum4l:a_mistas verum1:a_mistas verum4:a_palavras verumb:b_mistas)
sessao() { { head -"$1" "$tmp/$2.in"; echo fim; } > "$tmp/sessao.in"; }
echo "heap allocations (valgrind), a 20- and a 20,000-sentence session of each program:"
for par in "${sessoes[@]}"; do
  prog=${par%%:*} entrada=${par#*:}
  for n in 20 20000; do
    sessao "$n" "$entrada"
    printf '  %-7s %5s sentences: %s\n' "$prog" "$n" \
      "$(valgrind "$build/$prog" < "$tmp/sessao.in" 2>&1 >/dev/null | grep -o 'total heap usage: .*')"
  done
done

printf '#include <cstdio>\nint main() { std::fputs("x\\n", stdout); return 0; }\n' > "$tmp/minimo.cpp"
c++ -O2 -fPIE -pie -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,relro,-z,now \
  "$tmp/minimo.cpp" -o "$tmp/minimo"
# Peak memory as GNU time reads it (its own small process, forked, sets the
# floor: a child inherits the peak of the process it was forked from).
pico() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo "peak memory (KiB) of each program: a session of 20 sentences and one of 100,000, against"
echo "a minimal C++ program (the ratio is the long session's):"
minimo=$(pico "$tmp/minimo")
for par in "${sessoes[@]}"; do
  prog=${par%%:*} entrada=${par#*:}
  sessao 20 "$entrada"
  pico_curta=$(pico "$build/$prog" < "$tmp/sessao.in")
  pico_prog=$(pico "$build/$prog" < "$tmp/$entrada.in")
  printf '  %-7s %s and %s against %s: %s\n' "$prog" "$pico_curta" "$pico_prog" "$minimo" \
    "$(awk -v a="$pico_prog" -v b="$minimo" 'BEGIN {printf "%.2f", a / b}')"
done

echo "start-up to the first prompt, against the minimal C++ program:"
printf '  %s\n' "$(python3 "$raiz/bench/cronometra.py" $(( runs * 5 )) \
  "$build/verum4l" - - "$tmp/minimo" - -)"
