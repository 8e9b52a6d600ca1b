#!/usr/bin/env bash
# Runs PROGRAM with INPUT on a pipe and its output on a pipe, and compares the
# transcript with EXPECTED byte for byte; the exit status must be 0.
#   compara.sh PROGRAM INPUT EXPECTED [ARGS]
# ARGS, when given, is a file holding the program's arguments on one line,
# separated by blanks; they are passed as they are (no quoting, no expansion).
# With BYTE_A_BYTE=1 the input goes into the pipe one byte a write, so that
# lines mostly arrive in pieces: the transcript must be the same.
set -u
programa=$1 entrada=$2 esperado=$3
argumentos=()
if [ $# -ge 4 ]; then
  read -r -a argumentos < "$4" || true  # a last line without its line end still counts
fi
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
if [ "${BYTE_A_BYTE:-0}" = 1 ]; then
  dd if="$entrada" bs=1 status=none
else
  cat "$entrada"
fi | "$programa" "${argumentos[@]}" | cat > "$saida"
status=${PIPESTATUS[1]}
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0"
  exit 1
fi
if ! cmp -s "$saida" "$esperado"; then
  diff <(cat -A "$esperado") <(cat -A "$saida")
  exit 1
fi
