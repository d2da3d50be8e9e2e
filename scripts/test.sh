#!/usr/bin/env bash
# Installs what Relvo needs, builds it with the tests, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --workflow --preset dev
