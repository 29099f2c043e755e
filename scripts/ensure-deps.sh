#!/usr/bin/env bash
# Installs every Debian package of scripts/packages.txt that is not installed yet.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wanted=()
while read -r pkg; do
    [ -n "$pkg" ] && wanted+=("$pkg")
done < "$here/packages.txt"
# One query for the whole list (a query per package costs seconds at every
# build); a package the system does not know at all is missing too.
declare -A installed=()
while read -r pkg status; do
    [ "$status" = "install ok installed" ] && installed[$pkg]=1
done <<< "$(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)"
missing=()
for pkg in "${wanted[@]}"; do
    [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
