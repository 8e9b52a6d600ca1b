#!/usr/bin/env bash
# Builds the programs when needed and starts one of them:
#   ./run.sh [verum4|verum4l|verum1|verumb]     (verum4l when none is given)
set -eu
cd "$(dirname "$0")"
programa=${1:-verum4l}
case "$programa" in
  verum4|verum4l|verum1|verumb) ;;
  *) echo "uso: $0 [verum4|verum4l|verum1|verumb]" >&2; exit 2 ;;
esac

faltam=()
for pacote in g++ cmake make; do
  dpkg -s "$pacote" >/dev/null 2>&1 || faltam+=("$pacote")
done
if [ ${#faltam[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q >&2
  $sudo apt-get install -y -q "${faltam[@]}" >&2
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DVERUM_TESTS=OFF >/dev/null
fi
cmake --build build --target "$programa" -j "$(nproc)" >/dev/null
exec "build/$programa"
