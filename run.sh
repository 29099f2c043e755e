#!/usr/bin/env bash
# Installs what is missing, builds the program and what it loads (no tests,
# no benchmarks: ./test.sh builds those), and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
BREZOL_BUILD_TARGET=program "$top/scripts/build.sh"
program="$top/build/bin/brezol"
if [ -x "$program" ]; then
    # A user without a league yet gets the sample leagues in the data folder
    # (the settings' folder when set, else the program's default one).
    data="${HOME}/Documents/Brezolant"
    settings="${XDG_CONFIG_HOME:-$HOME/.config}/Brezolant/Settings.ini"
    if [ -f "$settings" ]; then
        configured=$(sed -n '/^\[Folder\]/I,/^\[/{s/^Data=//Ip}' "$settings" | head -n 1)
        [ -n "$configured" ] && data="$configured"
    fi
    # The style sheets of the HTML pages the user does not have yet.
    css="${HOME}/Documents/Brezolant/CSS"
    if [ -f "$settings" ]; then
        configured=$(sed -n '/^\[Folder\]/I,/^\[/{s/^CSS=//Ip}' "$settings" | head -n 1)
        [ -n "$configured" ] && css="$configured"
    fi
    mkdir -p "$css"
    cp -n "$top/build/bin/CSS/"*.css "$css/" 2> /dev/null || true
    if ! compgen -G "$data/*.chp" > /dev/null; then
        mkdir -p "$data"
        cp "$top/build/bin/sample/"*.chp "$data/"
        # The season under way opens first: its next matchdays have games to show.
        set -- "$data/es-2026-27.chp" "$@"
    fi
    exec "$program" "$@"
fi
echo "Built into $top/build/bin:"
ls -1 "$top/build/bin"
