#!/usr/bin/env bash
# Measures the programs' speed figures in one run, as ratios to a floor taken
# in the same run:
#   bench/mede.sh [BUILD_DIR]      (default: builds a Release build in build-bench/)
# Needs bash, coreutils (dd), python3, strace and valgrind.
#
#  1. a scripted session of 100,000 mixed sentences (verum4l < file > file)
#     against copying its exact output bytes to the same place with dd bs=64k;
#  2. a session of 1,000 ten-factor tables, the same way;
#  3. on a terminal (a pseudo-terminal): writes per screen update, the bytes on
#     the wire for a verumb page against its visible text, line ends written
#     once (no "\r\r\n");
#  4. heap allocations: a short and a long session allocate the same (none);
#  5. start-up to the first prompt against a minimal C++ program.
# Each time is the median of RUNS runs (default 7), A and B in turn.
set -eu
cd "$(dirname "$0")/.."
raiz=$PWD
build=${1:-build-bench}
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVERUM_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" >/dev/null
fi
build=$(cd "$build" && pwd)
runs=${RUNS:-7}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Wall seconds of one run of the command (a shell command line).
tempo() {
  local antes depois
  antes=$(date +%s%N)
  bash -c "$1"
  depois=$(date +%s%N)
  echo $(( depois - antes ))
}

# The median of the numbers on standard input.
mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Runs A and B in turn `runs` times; prints A's and B's median times and the
# median of the ratios A/B pair by pair.
compara() {
  local a=$1 b=$2 k ta tb
  : > "$tmp/a"; : > "$tmp/b"; : > "$tmp/r"
  bash -c "$a"; bash -c "$b"  # warm-up
  for k in $(seq "$runs"); do
    ta=$(tempo "$a"); tb=$(tempo "$b")
    echo "$ta" >> "$tmp/a"; echo "$tb" >> "$tmp/b"
    awk -v a="$ta" -v b="$tb" 'BEGIN {printf "%.4f\n", a / b}' >> "$tmp/r"
  done
  printf '  A median %.4f s, B median %.4f s, A/B median %s\n' \
    "$(mediana < "$tmp/a" | awk '{print $1 / 1e9}')" "$(mediana < "$tmp/b" | awk '{print $1 / 1e9}')" \
    "$(mediana < "$tmp/r")"
}

# Mixed sentences: accepted, rejected by each rule, without factors, overlong.
awk 'BEGIN {
  n = split("a&b|(a|b)->c|A&&B|(a|a<->b\x27|x|a&b&c&d|((a))|a-b|abc|p->q|(p&q)|r|a\x27|A)&(B|1&A|a|b|c|d|e|&a|(a&(b|c))->d\x27|z<->y|q&|aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", s, "|")
  for (k = 0; k < 100000; k++) print s[k % n + 1]
  print "fim"
}' > "$tmp/mistas.in"
awk 'BEGIN {for (k = 0; k < 1000; k++) print "A&B&C&D&E&F&G&H&I&J"; print "fim"}' > "$tmp/tabelas.in"

for caso in mistas tabelas; do
  "$build/verum4l" < "$tmp/$caso.in" > "$tmp/$caso.out"
  echo "$caso: verum4l < $caso.in > file ($(wc -c < "$tmp/$caso.out") bytes out) against dd bs=64k of those bytes"
  compara "exec '$build/verum4l' < '$tmp/$caso.in' > '$tmp/$caso.prog'" \
          "exec dd if='$tmp/$caso.out' of='$tmp/$caso.copia' bs=64k 2>/dev/null"
done

echo "terminal:"
python3 "$raiz/bench/mede_terminal.py" "$build" "$tmp"

echo "heap allocations (valgrind):"
head -20 "$tmp/mistas.in" > "$tmp/curta.in"; echo fim >> "$tmp/curta.in"
head -20000 "$tmp/mistas.in" > "$tmp/longa.in"; echo fim >> "$tmp/longa.in"
for s in curta longa; do
  printf '  %s session: ' "$s"
  valgrind "$build/verum4l" < "$tmp/$s.in" 2>&1 >/dev/null | grep -o 'total heap usage: .*'
done

echo "start-up to the first prompt, against a minimal C++ program:"
printf '#include <cstdio>\nint main() { std::fputs("x\\n", stdout); return 0; }\n' > "$tmp/minimo.cpp"
c++ -O2 -fPIE -pie -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,relro,-z,now \
  "$tmp/minimo.cpp" -o "$tmp/minimo"
runs=$(( runs * 5 ))
compara "exec '$build/verum4l' < /dev/null > /dev/null" "exec '$tmp/minimo' > /dev/null"
