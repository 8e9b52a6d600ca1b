#!/usr/bin/env bash
# Installs what the build and the tests need and is missing, builds everything
# and runs every test:   ./test.sh
set -eu
cd "$(dirname "$0")"
. packaging/dependencias.sh

# The build and the tests; groff, mandoc and lintian check the manual pages and
# the package, dpkg-dev computes the package's dependencies; clang and its
# runtime (sanitizers, libFuzzer) build the sanitized suite and the fuzz targets;
# unicode-data holds Unicode's own test cases of the character bounds;
# emscripten builds the web site, whose tests run in node (Debian's, unless a
# node and npm are there already) and in Debian's chromium.
# shellcheck disable=SC2046
instala_pacotes test.sh g++ cmake make pkg-config libgtest-dev libvterm-dev bash procps \
  coreutils gzip binutils groff-base mandoc dpkg-dev lintian clang libclang-rt-dev \
  clang-format clang-tidy unicode-data cmark-gfm texlive-latex-base poppler-utils jq \
  emscripten chromium $(pacotes_node)

configura test.sh build-test -DVERUM_TESTS=ON
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# The web site (build-web/site/) and its tests: the Node build in
# @xterm/headless, the page in Chromium with real keys, and the same keys giving
# the same screen in the page as in a pseudo-terminal (with build-test/).
prepara_web test.sh
cmake --build build-web -j "$(nproc)"
(cd web && node --no-experimental-fetch --test testes/node.test.mjs)
(cd web && VERUM_BUILD_TEST="$PWD/../build-test" node --test testes/navegador.test.mjs \
  testes/mesma_tela.test.mjs)

# The whole suite again, built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer: any finding ends the program that has it, and so
# fails its test.
configura test.sh build-asan -DCMAKE_CXX_COMPILER=clang++ -DVERUM_TESTS=ON -DVERUM_SANITIZERS=ON
cmake --build build-asan -j "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

# The fuzz targets: each over its seed corpus, then fuzzed for a short time.
configura test.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DVERUM_TESTS=OFF -DVERUM_FUZZ=ON \
  -DVERUM_HARDENING=OFF
cmake --build build-fuzz -j "$(nproc)"
fuzz/roda.sh build-fuzz "${VERUM_FUZZ_SEGUNDOS:-20}"

# The layout of every source (.clang-format) and the static checks
# (.clang-tidy), over every source the builds compile.
git ls-files -z '*.cpp' '*.h' 2>/dev/null | grep -zv '\.inc$' | xargs -0 -r clang-format --dry-run --Werror
configura test.sh build-tidy -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DVERUM_TESTS=ON -DVERUM_FUZZ=ON -DVERUM_HARDENING=OFF
run-clang-tidy -p build-tidy -quiet -j "$(nproc)" "$PWD/(apps|bench|charrules|comum|console|fuzz|neighbourrules|tests)/.*\.cpp$"
