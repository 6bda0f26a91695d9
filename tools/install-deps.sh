#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only those not
# installed yet (apt-get update runs only when something is missing), and generates the
# pt_BR.UTF-8 locale the tests use when it is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libpugixml-dev zlib1g-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n adwaita-icon-theme fonts-liberation2
  iso-codes poppler-utils ccache locales
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Instalando: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Brazilian locale the tests switch to, generated only when missing.
if ! locale -a 2>/dev/null | grep -qix 'pt_BR\.utf-\?8'; then
  echo "Gerando a localidade pt_BR.UTF-8"
  if grep -q '^# *pt_BR\.UTF-8 UTF-8' /etc/locale.gen; then
    $SUDO sed -i 's/^# *\(pt_BR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^pt_BR\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'pt_BR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
