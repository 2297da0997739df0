#!/usr/bin/env bash
# Installs what is missing, builds Rastel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

install_missing_packages
build_game

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
    cat >&2 <<'MSG'
Rastel is built (build/rastel) but there is no display to show its window on:
neither DISPLAY nor WAYLAND_DISPLAY is set.

Run it from a desktop session, or on a machine without a screen under a virtual one:
    apt-get install -y xvfb      # once
    xvfb-run -a ./run.sh
MSG
    exit 1
fi
exec build/rastel
