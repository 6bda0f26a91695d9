#!/usr/bin/env bash
# Builds the program and starts it in a prepared program folder (build/release/KIRU2005)
# that holds the settings file's folder, TabelasBase/, Dados/, GRAVADAS/ and TRANSMITIDAS/.
# When the build is current it starts at once: the install check runs until it has passed once
# (and again when its package list changes), CMake configures only a build folder that has no
# build yet (the build re-runs it when a CMakeLists.txt changes), ninja rebuilds only what
# changed, and files are copied into the program folder only when they changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="build/release"

instalados="$build/.pacotes-instalados"
if [ ! -f "$instalados" ] || [ tools/install-deps.sh -nt "$instalados" ]; then
  bash tools/install-deps.sh
  mkdir -p "$build"
  touch "$instalados"
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" -j "$(nproc)" --target kiru2005

app="$build/KIRU2005"
mkdir -p "$app/Dados" "$app/GRAVADAS" "$app/TRANSMITIDAS" "$app/TabelasBase"
if [ -d TabelasBase ]; then cp -u TabelasBase/*.txt "$app/TabelasBase/" 2>/dev/null || true; fi
# Help topics and the tutorial page live in the program folder.
for pasta in Ajuda Tutorial; do
  mkdir -p "$app/$pasta"
  cp -u "$pasta"/* "$app/$pasta/"
done
cd "$app"
exec "$root/$build/shell/kiru2005" "$@"
