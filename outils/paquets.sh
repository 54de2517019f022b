#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the program and the tests need.
# Does nothing when every package is already there.
set -euo pipefail
PAQUETS=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  liberfa-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue
  poppler-utils xvfb imagemagick python3-ephem
)
manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
