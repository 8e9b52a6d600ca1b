# What run.sh and test.sh share: installing the Debian packages they need and
# configuring a build folder that recovers from a stale or failed state.
# Sourced, not run; the caller sets `set -eu` and stands in the source folder.

export DEBIAN_FRONTEND=noninteractive

# instala_pacotes SCRIPT PACKAGE...
# A package counts only when dpkg has it installed (one removed but not purged
# does not). The missing ones are installed with apt-get, through sudo when not
# root. Without root and without sudo it prints the exact command to run as
# root and ends the script with status 1. Where there is no dpkg (not Debian)
# the packages are left to the user.
instala_pacotes() {
  local script=$1 pacote sudo=
  shift
  command -v dpkg-query >/dev/null 2>&1 || return 0
  local faltam=()
  for pacote in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$pacote" 2>/dev/null)" = installed ] ||
      faltam+=("$pacote")
  done
  [ ${#faltam[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$script: faltam os pacotes ${faltam[*]}; instale-os como root com:" >&2
      echo "  apt-get install ${faltam[*]}" >&2
      exit 1
    fi
    sudo=sudo
  fi
  echo "$script: instalando ${faltam[*]}" >&2
  # sudo clears the environment, so the frontend goes in through env.
  if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2 ||
    ! $sudo env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -q --no-install-recommends "${faltam[@]}" >&2; then
    echo "$script: apt-get falhou; instale como root com:" >&2
    echo "  apt-get install ${faltam[*]}" >&2
    exit 1
  fi
}

# configura SCRIPT DIR CMAKE-ARGUMENT...
# Configures DIR from this folder. When that fails on a folder left by an
# earlier run (a configure that failed, a cache made from another folder or
# with another compiler), the folder's cache is thrown away and the configure
# tried once more from scratch. Quiet unless it fails; then it shows cmake's
# output and ends the script with status 1.
configura() {
  local script=$1 dir=$2
  shift 2
  local registro
  registro=$(mktemp)
  if ! cmake -S . -B "$dir" "$@" >"$registro" 2>&1; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
    if ! cmake -S . -B "$dir" "$@" >"$registro" 2>&1; then
      cat "$registro" >&2
      rm -f "$registro"
      echo "$script: a configuracao de $dir falhou" >&2
      exit 1
    fi
  fi
  rm -f "$registro"
}

# pacotes_node
# Prints the Debian packages for node and npm when those commands are missing
# (a node installed another way, with its own npm, is used as it is).
pacotes_node() {
  command -v node >/dev/null 2>&1 || echo nodejs
  command -v npm >/dev/null 2>&1 || echo npm
}

# prepara_web SCRIPT
# Installs the npm packages of web/ from its lock file when they are missing or
# older than the lock, and configures build-web/ for emscripten (as emcmake
# does) when it is not configured yet.
prepara_web() {
  local script=$1
  if [ ! -f web/node_modules/.package-lock.json ] ||
    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --ignore-scripts --no-audit --no-fund >&2) || {
      echo "$script: npm ci falhou em web/" >&2
      exit 1
    }
  fi
  if [ ! -f build-web/CMakeCache.txt ]; then
    local cadeia
    cadeia="$(em-config EMSCRIPTEN_ROOT 2>/dev/null)/cmake/Modules/Platform/Emscripten.cmake"
    [ -f "$cadeia" ] || cadeia=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    configura "$script" build-web "-DCMAKE_TOOLCHAIN_FILE=$cadeia"
  fi
}
