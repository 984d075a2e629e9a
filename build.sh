#!/usr/bin/env bash
# Installs what is missing, builds, and then plays the game or runs the tests.
#   ./build.sh play    build and start QOR
#   ./build.sh test    build and run the whole test suite (non-zero on failure)
# Extra CMake options can be passed in QOR_CMAKE_OPTIONS, a build folder in
# QOR_BUILD_DIR (default: build).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-}
case "$mode" in
  play|test) ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build_dir=${QOR_BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja ${QOR_CMAKE_OPTIONS:-}
cmake --build "$build_dir" --parallel

if [ "$mode" = play ]; then
  exec "$build_dir/app/qor"
fi
cd "$build_dir"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} ctest --output-on-failure --parallel "$(nproc)"
