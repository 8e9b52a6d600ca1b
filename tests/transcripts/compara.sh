#!/usr/bin/env bash
# Runs PROGRAM with INPUT on a pipe and its output on a pipe, and compares the
# transcript with EXPECTED byte for byte; the exit status must be 0.
set -u
programa=$1 entrada=$2 esperado=$3
saida=$(mktemp)
trap 'rm -f "$saida"' EXIT
cat "$entrada" | "$programa" | cat > "$saida"
status=${PIPESTATUS[1]}
if [ "$status" -ne 0 ]; then
  echo "exit status $status, expected 0"
  exit 1
fi
if ! cmp -s "$saida" "$esperado"; then
  diff <(cat -A "$esperado") <(cat -A "$saida")
  exit 1
fi
