#!/usr/bin/env bash
# Installs the Debian packages the build needs that a fresh machine may lack:
# CLI11 (the command-line tool's argument parser). Needs root; does nothing
# when the headers are already there.
set -euo pipefail

if [ -f /usr/include/CLI/CLI.hpp ]; then exit 0; fi
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: CLI11 is missing; run as root or install libcli11-dev" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends libcli11-dev ||
  { apt-get update && apt-get install -y --no-install-recommends libcli11-dev; }
