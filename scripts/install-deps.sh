#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the voices use.
# Quick when everything is present: apt-get runs only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config   # toolchain
  libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks
  libcli11-dev                                   # option parsing of the relvo command
  libespeak-ng-dev                               # phoneme-input speech engine
  libsndfile1-dev                                # WAV writing and sound decoding
  libpulse-dev                                   # the sound device (PulseAudio or PipeWire)
  libicu-dev                                     # collation of the syllable and user keys
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing packages: ${missing[*]}; run as root (or with sudo)" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
