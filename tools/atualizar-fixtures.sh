#!/usr/bin/env bash
# Rewrites the golden delivery files (tests/fixtures/exchange) from the current code. Run it by
# hand only after checking the new format; review the diff before committing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="${1:-build/asan}"
cmake --build "$build" --target kiru_gerar_fixtures
"$build/tests/kiru_gerar_fixtures" "$root/tests/fixtures/exchange"
git -C "$root" diff --stat -- tests/fixtures/exchange
