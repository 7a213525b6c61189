#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build (with the
# install test), the Debian package (checked by lintian), the same tests under AddressSanitizer +
# UndefinedBehaviorSanitizer, and a bounded run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Unity builds (several sources compiled as one) take a third of the compile time on two cores;
# a developer's own build compiles the files one by one and catches what unity would hide.
echo "== build and test =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Debian package =="
rm -f build/tessarok_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/tessarok_*.deb)
dpkg-deb --field "$deb" Package Version Maintainer Depends
# Debian's checks of the package: any error or warning fails.
lintian --fail-on error,warning "$deb"
appstreamcli validate --no-net packaging/tessarok.metainfo.xml
# The games layout: the unpacked package finds its data and its landscape creator.
bash tests/install_test.sh --deb "$deb"

echo "== build and test with sanitizers =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSAROK_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON \
  -DTESSAROK_BENCH=OFF -DTESSAROK_DATA=OFF -DTESSAROK_DEFAULT_DATA="$PWD/build/data"
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== soak: random battles with the sanitizer build, invariants checked every turn =="
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 \
  bash scripts/soak.sh -n "${SOAK_BATTLES:-24}" -g build-asan/tessarok -t 300

if [ -x fuzz/run_fuzzers.sh ] || [ -f fuzz/run_fuzzers.sh ]; then
  echo "== fuzzing =="
  bash fuzz/run_fuzzers.sh build-fuzz "${FUZZ_SECONDS:-20}"
fi
