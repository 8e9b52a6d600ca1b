#!/usr/bin/env bash
# Installs what the build and the tests need and is missing, builds everything
# and runs every test:   ./test.sh
set -eu
cd "$(dirname "$0")"
. packaging/dependencias.sh

# The build and the tests; groff, mandoc and lintian check the manual pages and
# the package, dpkg-dev computes the package's dependencies.
instala_pacotes test.sh g++ cmake make pkg-config libgtest-dev libvterm-dev bash procps \
  coreutils gzip binutils groff-base mandoc dpkg-dev lintian

configura test.sh build-test -DVERUM_TESTS=ON
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
