# Cross-compiling the 32-bit Windows library with Debian's MinGW-w64 and
# running what it builds under Wine. The posix thread model gives the C++
# threading library; its runtime (winpthread) is linked statically like
# libgcc and libstdc++, so the DLL needs only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(RUVIZE32_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${RUVIZE32_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RUVIZE32_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${RUVIZE32_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${RUVIZE32_MINGW_PREFIX}-dlltool)

# The second holds SLEEF, built for Windows by scripts/install-deps.sh windows.
set(CMAKE_FIND_ROOT_PATH /usr/${RUVIZE32_MINGW_PREFIX} /usr/local/${RUVIZE32_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine keeps its own prefix in the build tree, quiet, without the .NET and
# browser add-ons that a new prefix would otherwise offer to install.
find_program(RUVIZE32_WINE NAMES wine REQUIRED)
set(RUVIZE32_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${RUVIZE32_WINE_PREFIX} WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${RUVIZE32_WINE})
