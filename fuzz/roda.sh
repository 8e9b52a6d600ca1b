#!/usr/bin/env bash
# Runs the fuzz targets built in BUILD/fuzz (-DVERUM_FUZZ=ON): each one first
# over its committed seed corpus alone, then for SECONDS seconds of fuzzing.
# New inputs and findings go to BUILD/fuzz/execucoes/TARGET/ (the committed
# corpus folders are only read). Any finding ends the script with status 1.
#   fuzz/roda.sh BUILD [SECONDS] [TARGET...]
set -u
cd "$(dirname "$0")/.."
build=$1
segundos=${2:-20}
shift $(($# >= 2 ? 2 : $#))
alvos=("$@")
[ ${#alvos[@]} -gt 0 ] || alvos=(regras_a regras_b teclas editor tela sessao_a sessao_b documentos entrada)

# The longest input each target is given: what its input can hold that matters.
declare -A tamanho_maximo=([regras_a]=128 [regras_b]=128 [teclas]=128 [editor]=768 [tela]=512
                           [sessao_a]=512 [sessao_b]=512 [documentos]=512 [entrada]=256)

falhas=0
for alvo in "${alvos[@]}"; do
  programa=$build/fuzz/$alvo
  corpus=fuzz/corpus/$alvo
  execucao=$build/fuzz/execucoes/$alvo
  rm -rf "$execucao"
  mkdir -p "$execucao/novos" "$execucao/achados"
  registro=$execucao/registro.txt
  opcoes=(-artifact_prefix="$execucao/achados/" -max_len="${tamanho_maximo[$alvo]:-1024}" -timeout=10
          -rss_limit_mb=2048 -print_final_stats=1)

  # The corpus alone: every seed once, nothing new written (new inputs would
  # go to the first folder, the scratch one).
  if ! "$programa" "${opcoes[@]}" -runs=0 "$execucao/novos" "$corpus" >"$registro" 2>&1; then
    echo "fuzz: $alvo fails on its corpus:" >&2
    tail -n 40 "$registro" >&2
    falhas=1
    continue
  fi
  if ! "$programa" "${opcoes[@]}" -max_total_time="$segundos" "$execucao/novos" "$corpus" \
      >>"$registro" 2>&1; then
    echo "fuzz: $alvo found a fault (input in $execucao/achados):" >&2
    tail -n 60 "$registro" >&2
    falhas=1
    continue
  fi
  execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -n 1)
  echo "fuzz: $alvo: ${execucoes:-?} executions in ${segundos} s, no finding"
done
exit $falhas
