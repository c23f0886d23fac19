#!/usr/bin/env bash
# The Windows pass: RUVIZE32.dll and the whole suite cross-compiled with
# MinGW-w64 and run under Wine, with the ABI check of the DLL. Installs the
# cross compiler and Wine when they are missing and this runs as root;
# otherwise skips with a message, except in CI (CI=true), where it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows

installed() {
  command -v i686-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q "ok installed" &&
    [ -f /usr/src/googletest/CMakeLists.txt ]
}

if ! installed; then
  if [ "$(id -u)" = 0 ]; then
    echo "windows: installing the MinGW-w64 cross compiler and Wine"
    dpkg --add-architecture i386
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
      g++-mingw-w64-i686 wine wine32:i386 googletest >/dev/null
  elif [ "${CI:-}" = true ]; then
    echo "windows: the cross compiler or Wine is missing and CI cannot install it (not root)"
    exit 1
  else
    echo "windows: pass skipped: the cross compiler or Wine is missing. Install them with"
    echo "  sudo dpkg --add-architecture i386 && sudo apt-get update &&"
    echo "  sudo apt-get install g++-mingw-w64-i686 wine wine32:i386 googletest"
    exit 0
  fi
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A new Wine prefix takes a while to make: make it before the build lists the tests.
WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wineboot -i
cmake --build "$build" -j "$(nproc)"
# Wine now and then crashes a test program as it exits, after the test has
# passed; a test that fails three times in a row is a real failure.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:3
