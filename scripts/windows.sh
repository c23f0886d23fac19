#!/usr/bin/env bash
# The Windows pass: RUVIZE32.dll and the whole suite cross-compiled with
# MinGW-w64 and run under Wine, with the ABI check of the DLL. Installs the
# cross compiler, Wine and SLEEF for Windows (scripts/install-deps.sh windows)
# when they are missing and this runs as root;
# otherwise skips with a message, except in CI (CI=true), where it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows

if ! scripts/install-deps.sh windows; then
  if [ "${CI:-}" = true ]; then
    echo "windows: CI cannot install the Windows pass's tools (not root)"
    exit 1
  fi
  echo "windows: pass skipped; install its tools with: sudo scripts/install-deps.sh windows"
  exit 0
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A new Wine prefix takes a while to make: make it before the build lists the tests.
WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wineboot -i
cmake --build "$build" -j "$(nproc)"
# Wine now and then crashes a test program as it exits, after the test has
# passed; a test that fails three times in a row is a real failure.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:3
