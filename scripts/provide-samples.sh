#!/usr/bin/env bash
# provide-samples.sh <program>: gives a user without a league yet the sample
# leagues in the program's data folder, and the style sheets of the HTML pages
# they do not have yet; prints the season to open first when it gave the
# samples. The program says which folders it takes, so that what is copied
# here is what it opens; where it cannot open one (a name that is no UTF-8) it
# names it and fails, and the script stops there, making nothing.
set -euo pipefail
program=$1
bin=$(dirname "$program")
data=$("$program" --data-folder)
css=$("$program" --css-folder)
mkdir -p "$css"
cp -n "$bin/CSS/"*.css "$css/" 2> /dev/null || true
if ! compgen -G "$data*.chp" > /dev/null; then
    mkdir -p "$data"
    cp "$bin/sample/"*.chp "$data"
    # The season under way opens first: its next matchdays have games to show.
    printf '%s\n' "${data}es-2026-27.chp"
fi
