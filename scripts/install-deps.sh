#!/usr/bin/env bash
# Installs the Debian packages that a fresh machine may lack: CLI11 (the
# command-line tool's argument parser, required to build), PROJ's command-line
# programs (the PROJ pipeline tests run against them and skip without them),
# PROJ's library and pkg-config (ruvize from-proj and its tests are built only
# with them) and,
# on x86-64, SLEEF (the vector math of the vector path; without it the library
# builds with the scalar path only). Needs root for what is missing.
set -euo pipefail

missing=()
[ -f /usr/include/CLI/CLI.hpp ] || missing+=(libcli11-dev)
command -v cct >/dev/null 2>&1 || missing+=(proj-bin)
[ -f /usr/include/proj.h ] || missing+=(libproj-dev)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
if [ "$(uname -m)" = x86_64 ] && ! dpkg -s libsleef-dev >/dev/null 2>&1; then
  missing+=(libsleef-dev)
fi
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing ${missing[*]}; run as root or install them" >&2
  # Only CLI11 is needed to build.
  [ -f /usr/include/CLI/CLI.hpp ] || exit 1
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "${missing[@]}" ||
  { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
