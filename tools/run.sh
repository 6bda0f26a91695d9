#!/usr/bin/env bash
# Builds the program and starts it in a prepared program folder (build/release/KIRU2005)
# that holds the settings file's folder, TabelasBase/, Dados/, GRAVADAS/ and TRANSMITIDAS/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash tools/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target kiru2005

app="build/release/KIRU2005"
mkdir -p "$app/Dados" "$app/GRAVADAS" "$app/TRANSMITIDAS" "$app/TabelasBase"
if [ -d TabelasBase ]; then cp -f TabelasBase/*.txt "$app/TabelasBase/" 2>/dev/null || true; fi
# Help topics and the tutorial page live in the program folder.
for pasta in Ajuda Tutorial; do
  mkdir -p "$app/$pasta"
  cp -f "$pasta"/* "$app/$pasta/"
done
cd "$app"
exec "$root/build/release/shell/kiru2005" "$@"
