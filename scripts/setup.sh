#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds the tree into build/. Quiet when nothing is missing and the build is up to date.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n
  libbz2-dev libpugixml-dev libxlsxwriter-dev libzip-dev libfreexl-dev mdbtools mdbtools-dev
  libsodium-dev libsqlite3-dev unicode-data fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev ccache lld
  xvfb xauth poppler-utils imagemagick
  openbox x11-utils xdotool libxcb1-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "正在安装缺少的软件包: ${missing[*]}"
  if [ "$(id -u)" = 0 ]; then SUDO=""
  elif command -v sudo >/dev/null 2>&1; then SUDO="sudo"
  else
    echo "请以 root 身份运行: apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
# CI (CI=true) treats compiler warnings as errors.
WERROR=OFF
[ "${CI:-}" = true ] && WERROR=ON
# Configured every time, so the build type and warnings-as-errors always follow this run's settings;
# when nothing changed this only rewrites the build files and rebuilds nothing.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DQUORVAN_WERROR="$WERROR" >/dev/null
# The build's own status decides (pipefail); the filter drops ninja's progress lines and its word that
# nothing was to do, and may find nothing left to print.
cmake --build build -- -j"$(nproc)" | { grep -vE '^\[[0-9]+/[0-9]+\]|^ninja: no work to do\.$' || true; }
