# Shared by the other scripts: installs the Debian packages that are missing, and offers `root` and `build`.
# All that it prints goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  g++ cmake ninja-build ccache mold pkg-config clang-format clang-tidy-16
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  fonts-quicksand fonts-wqy-microhei
  libglm-dev nlohmann-json3-dev libpugixml-dev libutfcpp-dev libfmt-dev libcli11-dev
  libsqlite3-dev libcurl4-openssl-dev ca-certificates libcpp-httplib-dev libmicrohttpd-dev libssl-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth
)

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs: ${packages[*]}"
    return
  fi
  local package missing=() as_root=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}"; exit 1; }
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds; without a target, everything.
build() (
  local preset=$1
  shift
  cd "$root"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
)

install_missing_packages >&2
