#!/usr/bin/env bash
# Installs what is missing, builds Rastel and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

install_missing_packages
build_game
ctest --test-dir build --output-on-failure -j "$(nproc)"
