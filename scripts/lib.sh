# Sourced by the scripts beside it: installing what is missing, and building.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian 12 packages, by what needs them.
BASE_PACKAGES=(g++ cmake ninja-build ccache pkg-config libfmt-dev nlohmann-json3-dev libcpp-httplib-dev)
NATIVE_PACKAGES=(qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-liberation)
WEB_PACKAGES=(emscripten esbuild)
TEST_PACKAGES=(clang-format mold libgtest-dev libgmock-dev chromium openssl)

say() {
  printf '==> %s\n' "$*"
}

die() {
  printf '%s: %s\n' "$(basename "$0")" "$*" >&2
  exit 1
}

# install_packages NAME...: installs those that are missing.
install_packages() {
  local name missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian; counting on what stands for: $*"
    return
  fi
  for name in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || die "installing needs root or sudo"
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Both hosts and the tools of their tests.
install_for_tests() {
  local node=()
  command -v node >/dev/null || node+=(nodejs)
  command -v npm >/dev/null || node+=(npm)
  install_packages "${BASE_PACKAGES[@]}" "${NATIVE_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${node[@]}"

  if [[ ! tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]]; then
    say "Installing Playwright"
    npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
  fi
}

# build PRESET [TARGET...]: the targets, or everything.
build() {
  local preset=$1
  shift
  say "Building $preset${1:+: $*}"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}

run_native_tests() {
  build test
  say "Running the native tests"
  QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# The modes of the pages that hold the widget in the browser tests: many partners' pages are old.
PAGE_MODES=(standards almost quirks)

run_web_tests() {
  local mode
  build native quorvane-demo-service
  build web
  for mode in "${PAGE_MODES[@]}"; do
    say "Running the tests in Chromium, on pages in $mode mode"
    QUORVANE_PAGE_MODE=$mode npm test --prefix tests/web --silent
  done
}
