#!/usr/bin/env bash
# What a user gets from installing: the build installed into a temporary
# DESTDIR must hold exactly the expected files; each installed program must
# answer --help, --version and a stray argument, and run a scripted session;
# each manual page must render without warnings; and, when cpack and dpkg-deb
# are there, the Debian package must hold the same files, stripped, with its
# fields filled in and no error from lintian (when installed).
#   instalacao.sh BUILD_DIR VERSION [CPACK]
set -u
build=$1 versao=$2 cpack=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhas=0
falha() {
  echo "FAIL: $*"
  falhas=$((falhas + 1))
}
tem() { command -v "$1" >/dev/null 2>&1; }

programas=(verum4 verum4l verum1 verumb)

# The installed tree under the prefix, one line per file: "f MODE PATH" or
# "l PATH -> TARGET".
esperado() {
  local p d
  for p in "${programas[@]}"; do echo "f 755 bin/$p"; done
  echo "f 644 share/doc/verum/LICENSE"
  echo "f 644 share/doc/verum/changelog.gz"
  echo "f 644 share/doc/verum/copyright"
  for d in man1 pt/man1; do
    echo "f 644 share/man/$d/verum.1.gz"
    for p in "${programas[@]}"; do echo "l share/man/$d/$p.1.gz -> verum.1.gz"; done
  done
}
lista() {
  (cd "$1" && find . \( -type f -printf 'f %m %P\n' \) -o \( -type l -printf 'l %P -> %l\n' \)) |
    LC_ALL=C sort
}
compara_lista() {  # WHAT DIR
  local diferenca
  if ! diferenca=$(diff <(esperado | LC_ALL=C sort) <(lista "$2")); then
    falha "$1: files differ from the expected list (< expected, > found)"
    echo "$diferenca"
  fi
}

# --- Install into a DESTDIR -------------------------------------------------
raiz=$tmp/raiz
if ! DESTDIR=$raiz cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
compara_lista "cmake --install" "$raiz/usr"

# --- The installed programs -------------------------------------------------
# Each runs with standard input and output on pipes, so it reads the lines and
# writes a transcript; `timeout` keeps a program that waits from hanging the test.
roda() {  # PROGRAM INPUT ARGUMENTS...: sets saida, erros, status
  local programa=$1 entrada=$2
  shift 2
  printf '%s' "$entrada" | timeout 10 "$raiz/usr/bin/$programa" "$@" >"$tmp/saida" 2>"$tmp/erros"
  status=${PIPESTATUS[1]}
  saida=$(cat "$tmp/saida")
  erros=$(cat "$tmp/erros")
}
contem() {  # WHAT TEXT FRAGMENT
  case "$2" in *"$3"*) ;; *) falha "$1: no \"$3\" in:"; echo "$2" ;; esac
}

for p in "${programas[@]}"; do
  roda "$p" "" --version
  [ "$status" -eq 0 ] || falha "$p --version: status $status"
  [ "$saida" = "$p $versao" ] || falha "$p --version: \"$saida\", expected \"$p $versao\""

  roda "$p" "" --help
  [ "$status" -eq 0 ] || falha "$p --help: status $status"
  contem "$p --help" "$saida" "$p: confere a forma"
  contem "$p --help" "$saida" "man $p"
  [ -z "$erros" ] || falha "$p --help wrote on standard error: $erros"

  roda "$p" "a&b"$'\n'"fim"$'\n' lista.txt
  [ "$status" -eq 2 ] || falha "$p lista.txt: status $status, expected 2"
  [ -z "$saida" ] || falha "$p lista.txt started the program: $saida"
  contem "$p lista.txt" "$erros" "uso: $p"

  if [ "$p" = verumb ]; then
    roda "$p" "a&b"$'\n'"a&&b"$'\n'"fim"$'\n'
    contem "$p session" "$saida" "Sentenca Valida"
    contem "$p session" "$saida" "TABELA VERDADE"
    contem "$p session" "$saida" "Sentenca Invalida!!! DIGITE COM ATENCAO!!!"
  else
    roda "$p" "a&b"$'\n'"A&&B"$'\n'"fim"$'\n'
    contem "$p session" "$saida" "Sentenca valida"
    contem "$p session" "$saida" "Tabela da Verdade"
    contem "$p session" "$saida" "Invalida, erro: 8-caracter depois & nao é fator ou ("
  fi
  [ "$status" -eq 0 ] || falha "$p session: status $status, expected 0"
done

# The usual hardening: a position-independent executable, bound at start with
# read-only relocations, stack protector and checked functions in use.
if tem readelf; then
  for p in "${programas[@]}"; do
    b=$raiz/usr/bin/$p
    readelf -hW "$b" | grep -q 'Type: *DYN' || falha "$p: not a position-independent executable"
    readelf -lW "$b" | grep -q GNU_RELRO || falha "$p: no RELRO"
    readelf -dW "$b" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || falha "$p: not bound now"
    readelf --dyn-syms -W "$b" | grep -q __stack_chk_fail || falha "$p: no stack protector"
    readelf --dyn-syms -W "$b" | grep -q '_chk@' || falha "$p: no fortified functions"
  done
fi

# --- The manual pages ---------------------------------------------------------
secoes_en='NAME SYNOPSIS DESCRIPTION OPTIONS ERRORS EXAMPLES SCRIPTED_USE EXIT_STATUS TERMINAL COPYRIGHT'
secoes_pt="NOME SINOPSE DESCRI\\(,C\\(~AO OP\\(,C\\(~OES ERROS EXEMPLOS USO_EM_SCRIPTS"
secoes_pt+=" C\\('ODIGO_DE_SA\\('IDA TERMINAL DIREITOS_AUTORAIS"
for d in man1 pt/man1; do
  for p in verum "${programas[@]}"; do
    pagina=$raiz/usr/share/man/$d/$p.1.gz
    if ! zcat "$pagina" >"$tmp/$p.1" 2>/dev/null; then
      falha "$d/$p.1.gz: cannot be read"
      continue
    fi
    if tem groff; then
      # -t: the page's tables, which man(1) lays out with tbl as the page's first line asks.
      for dispositivo in ps utf8; do
        avisos=$(groff -t -man -T"$dispositivo" -ww -z "$tmp/$p.1" 2>&1)
        [ -z "$avisos" ] || { falha "$d/$p.1.gz: groff -T$dispositivo warns:"; echo "$avisos"; }
      done
    fi
    if tem mandoc; then
      avisos=$(mandoc -T lint "$tmp/$p.1" 2>&1)
      [ -z "$avisos" ] || { falha "$d/$p.1.gz: mandoc -T lint warns:"; echo "$avisos"; }
    fi
  done
  # The page itself: version, a date that parses, every section in its place.
  zcat "$raiz/usr/share/man/$d/verum.1.gz" >"$tmp/pagina"
  titulo=$(grep '^\.TH' "$tmp/pagina")
  data=$(echo "$titulo" | awk '{ print $4 }')
  [[ "$data" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "$data" >/dev/null 2>&1 ||
    falha "$d/verum.1.gz: the .TH date is not a date: $data"
  case "$titulo" in
    ".TH VERUM 1 $data \"verum $versao\" "*) ;;
    *) falha "$d/verum.1.gz: .TH does not give version $versao: $titulo" ;;
  esac
  secoes=$(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$tmp/pagina" | tr ' ' _ | tr '\n' ' ')
  if [ "$d" = man1 ]; then quer=$secoes_en; else quer=$secoes_pt; fi
  [ "$secoes" = "$quer " ] || falha "$d/verum.1.gz: sections \"$secoes\", expected \"$quer\""
done

# --- The documents --------------------------------------------------------------
doc=$raiz/usr/share/doc/verum
grep -q '^License: Expat$' "$doc/copyright" || falha "copyright: no License: Expat"
grep -q '^ Permission is hereby granted' "$doc/copyright" || falha "copyright: no licence text"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^verum ($versao) " ||
  falha "changelog.gz: the latest entry is not version $versao"

# --- The Debian package -----------------------------------------------------------
if [ -n "$cpack" ] && tem dpkg-deb && tem dpkg-shlibdeps; then
  if ! (cd "$build" && "$cpack" -G DEB -B "$tmp/pacote") >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    falha "cpack -G DEB"
  else
    arquitetura=$(dpkg --print-architecture)
    deb=$tmp/pacote/verum_${versao}_$arquitetura.deb
    if [ ! -f "$deb" ]; then
      falha "no package $deb"
      ls "$tmp/pacote"
    else
      campo() { dpkg-deb -f "$deb" "$1"; }
      [ "$(campo Package)" = verum ] || falha "Package: $(campo Package)"
      [ "$(campo Version)" = "$versao" ] || falha "Version: $(campo Version)"
      [ "$(campo Architecture)" = "$arquitetura" ] || falha "Architecture: $(campo Architecture)"
      campo Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+\.[^> ]+>$' ||
        falha "Maintainer: $(campo Maintainer)"
      campo Depends | grep -q 'libc6' || falha "Depends: $(campo Depends)"
      [ "$(campo Section)" = education ] || falha "Section: $(campo Section)"
      descricao=$(campo Description)
      [ "$(echo "$descricao" | head -n 1)" = \
        "check sentences of propositional logic and show their truth tables" ] ||
        falha "Description: $(echo "$descricao" | head -n 1)"
      [ "$(echo "$descricao" | wc -l)" -gt 3 ] || falha "Description: no long description"

      dpkg-deb -x "$deb" "$tmp/pacote/raiz"
      compara_lista "package" "$tmp/pacote/raiz/usr"
      dpkg-deb -c "$deb" | awk '$2 != "root/root" { print; exit 1 }' >/dev/null ||
        falha "package: files not owned by root"
      if tem readelf; then
        for p in "${programas[@]}"; do
          readelf -SW "$tmp/pacote/raiz/usr/bin/$p" | grep -Eq '\.symtab|\.debug' &&
            falha "package: $p is not stripped"
        done
      fi
      if tem lintian; then
        lintian "$deb" >"$tmp/lintian" 2>&1
        if grep -q '^E:' "$tmp/lintian"; then
          falha "lintian reports errors:"
          cat "$tmp/lintian"
        fi
      else
        echo "lintian not installed: its check skipped"
      fi
    fi
  fi
else
  echo "cpack or dpkg-deb or dpkg-shlibdeps missing: the package checks skipped"
fi

if [ "$falhas" -gt 0 ]; then
  echo "$falhas failure(s)"
  exit 1
fi
echo "installation checks passed"
