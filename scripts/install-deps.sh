#!/usr/bin/env bash
# Installs the Debian packages that a fresh machine may lack: CLI11 (the
# command-line tool's argument parser), which the build needs, and PROJ's
# command-line programs, against which the PROJ pipeline tests run (they skip
# without them). Needs root for either; does nothing when both are there.
set -euo pipefail

packages=()
[ -f /usr/include/CLI/CLI.hpp ] || packages+=(libcli11-dev)
command -v cct >/dev/null 2>&1 || packages+=(proj-bin)
if [ ${#packages[@]} -eq 0 ]; then exit 0; fi
if [ "$(id -u)" -ne 0 ]; then
  if [ ! -f /usr/include/CLI/CLI.hpp ]; then
    echo "install-deps: CLI11 is missing; run as root or install libcli11-dev" >&2
    exit 1
  fi
  echo "install-deps: proj-bin is missing: the PROJ pipeline tests will be skipped" >&2
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "${packages[@]}" ||
  { apt-get update && apt-get install -y --no-install-recommends "${packages[@]}"; }
