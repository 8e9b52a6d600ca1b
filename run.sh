#!/usr/bin/env bash
# Builds the programs when needed and starts one of them:
#   ./run.sh [verum4|verum4l|verum1|verumb] [OPTION...]     (verum4l when none is given)
# Installs the compiler and cmake when missing (as root, or through sudo).
set -eu
# Its own folder, also when started through a symbolic link.
cd "$(dirname "$(readlink -f "$0")")"
. packaging/dependencias.sh
programa=${1:-verum4l}
case "$programa" in
  verum4|verum4l|verum1|verumb) ;;
  *) echo "uso: $0 [verum4|verum4l|verum1|verumb] [opcao...]" >&2; exit 2 ;;
esac
[ $# -eq 0 ] || shift

instala_pacotes run.sh g++ cmake make
configura run.sh build
cmake --build build --target "$programa" -j "$(nproc)" >/dev/null
exec "build/$programa" "$@"
