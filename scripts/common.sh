# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${KOVAMAR_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache clang-format
  qt6-base-dev libqt6sql6-ibase libqt6sql6-sqlite
  firebird3.0-server-core firebird3.0-server firebird3.0-utils firebird-dev python3-pyftpdlib python3-aiosmtpd
  libcurl4-openssl-dev libzip-dev zlib1g-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xdg-utils
  poppler-utils libwmf-bin fonts-urw-base35 python3-xlrd
  pxlib-dev libsqlite3-dev
  openssl
  xvfb xdotool imagemagick tk8.6
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    # The Firebird server package would start (and on systemd enable) its system
    # service; the program opens its files embedded and the tests start servers of their
    # own, so no service is started while installing: invoke-rc.d asks policy-rc.d.
    local policy=/usr/sbin/policy-rc.d made_policy=0
    if [ ! -e "$policy" ]; then
      printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null && $sudo chmod 755 "$policy" && made_policy=1
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      { [ $made_policy = 1 ] && $sudo rm -f "$policy"; return 1; }
    [ $made_policy = 1 ] && $sudo rm -f "$policy"
    if [[ " ${missing[*]} " == *" firebird3.0-server "* ]] && command -v systemctl >/dev/null 2>&1 &&
      [ -d /run/systemd/system ]; then
      $sudo systemctl disable --now firebird3.0.service >/dev/null 2>&1 || true
    fi
  fi
}

# Fails, naming the files, when a tracked C++ source differs from what clang-format
# makes of it (scripts/format.sh applies it). KOVAMAR_SKIP_FORMAT=1 skips the check.
check_format() {
  if [ "${KOVAMAR_SKIP_FORMAT:-0}" = "1" ]; then
    echo "Format check skipped (KOVAMAR_SKIP_FORMAT=1)."
    return 0
  fi
  # Fifty files to a clang-format run, as many runs at once as there are cores: one
  # run per file spent minutes starting the formatter on a loaded two-core machine.
  local report status=0
  report=$(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' |
    xargs -0 -n 50 -P "$(nproc)" clang-format --style=file --dry-run --Werror 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 0 ] && return 0
  local unformatted
  unformatted=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$unformatted" ]; then
    echo "Not formatted (run scripts/format.sh): $(echo $unformatted)" >&2
  else
    printf '%s\n' "$report" >&2
  fi
  return 1
}

# Fails, naming the file and line, when a library includes a header of a library it
# does not link (scripts/layers.py reads the links from the folders' CMakeLists.txt).
check_layers() {
  python3 "$ROOT/scripts/layers.py" "$ROOT"
}

build_all() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${KOVAMAR_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build "$BUILD_DIR" -- -k 0
}
