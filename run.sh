#!/usr/bin/env bash
# Builds the programs when needed and starts one of them:
#   ./run.sh [verum4|verum4l|verum1|verumb] [OPTION...]     (verum4l when none is given)
#   ./run.sh web      the four programs in a web page: builds the site with
#                     emscripten when needed and serves it on 127.0.0.1
# Installs the compiler and cmake when missing (as root, or through sudo).
set -eu
# Its own folder, also when started through a symbolic link.
cd "$(dirname "$(readlink -f "$0")")"
. packaging/dependencias.sh
programa=${1:-verum4l}
case "$programa" in
  verum4|verum4l|verum1|verumb) ;;
  web)
    # shellcheck disable=SC2046
    instala_pacotes run.sh cmake make emscripten python3 $(pacotes_node)
    prepara_web run.sh
    cmake --build build-web -j "$(nproc)" >/dev/null
    # Port 0: the system picks a free one, which the server's first line tells.
    exec 3< <(exec python3 -u -m http.server 0 --bind 127.0.0.1 --directory build-web/site 2>&1)
    read -r linha <&3
    porta=$(printf '%s\n' "$linha" | sed -n 's/.* port \([0-9][0-9]*\).*/\1/p')
    [ -n "$porta" ] || { echo "run.sh: o servidor nao iniciou: $linha" >&2; exit 1; }
    echo "verum no navegador: abra http://127.0.0.1:$porta/  (Ctrl-C encerra o servidor)"
    exec cat <&3
    ;;
  *) echo "uso: $0 [verum4|verum4l|verum1|verumb|web] [opcao...]" >&2; exit 2 ;;
esac
[ $# -eq 0 ] || shift

instala_pacotes run.sh g++ cmake make
configura run.sh build
cmake --build build --target "$programa" -j "$(nproc)" >/dev/null
exec "build/$programa" "$@"
