#!/usr/bin/env bash
# run.sh started through a symbolic link from another folder finds its own
# files: a program name it does not know gets its usage line and status 2,
# which it answers only after loading what it shares with test.sh.
#   atalho.sh SOURCE_DIR
set -u
raiz=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
ln -s "$raiz/run.sh" "$dir/verum"
cd "$dir" || exit 2
erro=$("$dir/verum" nenhum 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 2 ] || [[ "$erro" != uso:* ]]; then
  echo "FAIL: through a link, run.sh ended with status $status: $erro"
  exit 1
fi
