#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# As root it installs them; with sudo it asks for it; otherwise it prints the list.
set -euo pipefail
packages=(
  clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libgles-dev libegl-dev
  libfreetype-dev libharfbuzz-dev librsvg2-dev libcairo2-dev libpng-dev fonts-quicksand fonts-dejavu-core fonts-noto-cjk
  fonts-comfortaa fonts-motoya-l-maruberi fonts-nanum-extra
  librsvg2-bin imagemagick python3-yaml
  nlohmann-json3-dev libyaml-cpp-dev libcurl4-openssl-dev libssl-dev zlib1g-dev
  libcpp-httplib-dev libsqlite3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool curl valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null
elif command -v sudo >/dev/null; then
  sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Please install these Debian packages: ${missing[*]}" >&2
  exit 1
fi
