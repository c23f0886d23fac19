#!/usr/bin/env bash
# Installs the Debian packages that a fresh machine may lack: CLI11 (the
# command-line tool's argument parser, required to build), PROJ's command-line
# programs (the PROJ pipeline tests run against them and skip without them),
# PROJ's library and pkg-config (ruvize from-proj and its tests are built only
# with them) and,
# on x86-64, SLEEF (the vector math of the vector path; without it the library
# builds with the scalar path only), and for Debian's /usr/bin/python3 what the
# Python package builds with (pybind11, NumPy), what its tests run (pytest, Dask,
# distributed, pandas) and the peer its benchmark compares with (pyproj).
# Needs root for what is missing.
set -euo pipefail

missing=()
[ -f /usr/include/CLI/CLI.hpp ] || missing+=(libcli11-dev)
command -v cct >/dev/null 2>&1 || missing+=(proj-bin)
[ -f /usr/include/proj.h ] || missing+=(libproj-dev)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
if [ "$(uname -m)" = x86_64 ] && ! dpkg -s libsleef-dev >/dev/null 2>&1; then
  missing+=(libsleef-dev)
fi
for package in python3-dev python3-pybind11 pybind11-dev python3-numpy python3-pytest \
  python3-dask python3-distributed python3-pandas python3-pyproj; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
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
