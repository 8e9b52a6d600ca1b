#!/usr/bin/env bash
# Installs what the build and the tests need and is missing, builds everything
# and runs every test:   ./test.sh
set -eu
cd "$(dirname "$0")"
. packaging/dependencias.sh

# The build and the tests; groff, mandoc and lintian check the manual pages and
# the package, dpkg-dev computes the package's dependencies; clang and its
# runtime (sanitizers, libFuzzer) build the sanitized suite and the fuzz targets;
# unicode-data holds Unicode's own test cases of the character bounds.
instala_pacotes test.sh g++ cmake make pkg-config libgtest-dev libvterm-dev bash procps \
  coreutils gzip binutils groff-base mandoc dpkg-dev lintian clang libclang-rt-dev \
  clang-format clang-tidy unicode-data cmark-gfm texlive-latex-base poppler-utils jq

configura test.sh build-test -DVERUM_TESTS=ON
cmake --build build-test -j "$(nproc)"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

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
