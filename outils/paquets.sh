#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the program and the tests need.
# Does nothing when every package is already there. When another package manager is at work
# (unattended upgrades, a second install), waits for it rather than failing at once.
set -euo pipefail
PAQUETS=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  liberfa-dev libnova-dev libacl1-dev acl
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue
  poppler-utils xvfb imagemagick python3-ephem
)
# Seconds another package manager may hold apt's locks before we give up.
ATTENTE=${VELTARIS_ATTENTE_APT:-900}

manquants=()
for p in "${PAQUETS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
# apt-get install waits for the dpkg lock with DPkg::Lock::Timeout; apt-get update (apt 2.6)
# takes the lists lock without waiting: it is tried again while another one holds it.
APT=("${SUDO[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$ATTENTE")

fin=$((SECONDS + ATTENTE))
while :; do
  if sortie=$("${APT[@]}" update -qq 2>&1); then
    break
  fi
  if grep -q "Could not get lock\|Unable to lock" <<<"$sortie" && [ $SECONDS -lt $fin ]; then
    echo "paquets.sh : un autre gestionnaire de paquets tient le verrou d'apt ; nouvel essai dans 5 s." >&2
    sleep 5
    continue
  fi
  echo "$sortie" >&2
  exit 1
done
[ -n "$sortie" ] && echo "$sortie"
"${APT[@]}" install -y -qq --no-install-recommends "${manquants[@]}"
