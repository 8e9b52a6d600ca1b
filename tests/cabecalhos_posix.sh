#!/usr/bin/env bash
# The platform seam holds: no source of the programs other than the POSIX
# platform file includes an operating-system header or uses a GNU extension
# (the console, the rules, the dialogs and the apps compile with the standard
# library alone). Tests and tools may use POSIX; they are not looked at.
#   cabecalhos_posix.sh SOURCE_DIR
set -u
raiz=$1
plataforma=console/terminal_posix.cpp
cabecalhos='termios|poll|signal|csignal|unistd|fcntl|sys/[^>]*|pthread|dirent|pwd|grp|spawn|dlfcn|pty|utmp'
extensoes='program_invocation_(short_)?name|strchrnul'
cd "$raiz" || exit 2
fontes=$(find console charrules neighbourrules comum apps -name '*.cpp' -o -name '*.h' -o -name '*.inc' |
  grep -v '_test\.\(cpp\|h\)$' | grep -vx "$plataforma" | sort)
[ -n "$fontes" ] || { echo "FAIL: no sources under $raiz"; exit 1; }
[ -f "$plataforma" ] || { echo "FAIL: $plataforma is missing"; exit 1; }
# shellcheck disable=SC2086
achados=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($cabecalhos)(\.h)?>|\b($extensoes)\b" $fontes)
if [ -n "$achados" ]; then
  echo "FAIL: operating-system interfaces outside $plataforma:"
  echo "$achados"
  exit 1
fi
# The check finds what it looks for: the platform file itself has them.
grep -qE "^#include <termios\.h>" "$plataforma" || { echo "FAIL: the check sees no include"; exit 1; }

# The browser's platform file alone knows it is built for a browser (and it
# uses no POSIX header either: it was among the sources above).
web=console/terminal_web.cpp
[ -f "$web" ] || { echo "FAIL: $web is missing"; exit 1; }
# shellcheck disable=SC2046,SC2086
achados=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<emscripten[^>]*>|__EMSCRIPTEN__|\bEM_(ASYNC_)?JS\b" \
  $(printf '%s\n' "$fontes" | grep -vx "$web"))
if [ -n "$achados" ]; then
  echo "FAIL: the browser's interfaces outside $web:"
  echo "$achados"
  exit 1
fi
grep -qE "^#include <emscripten\.h>" "$web" || { echo "FAIL: the check sees no include in $web"; exit 1; }
