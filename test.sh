#!/usr/bin/env bash
# Installs what the build and the tests need and is missing, builds everything
# and runs every test:   ./test.sh
set -eu
cd "$(dirname "$0")"

pacotes=(g++ cmake make pkg-config libgtest-dev libvterm-dev bash procps)
faltam=()
for pacote in "${pacotes[@]}"; do
  dpkg -s "$pacote" >/dev/null 2>&1 || faltam+=("$pacote")
done
if [ ${#faltam[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${faltam[@]}"
fi

cmake -S . -B build-test -DVERUM_TESTS=ON
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
