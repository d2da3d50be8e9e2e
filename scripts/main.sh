#!/usr/bin/env bash
# Installs what Relvo needs, builds it, and says a sample sentence (to the
# sound device, or to relvo-say.wav when there is none).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset release
build/release/apps/relvo/relvo say "${1:-سلام دنیا، این صدای رلوو است}"
