#!/usr/bin/env bash
# Installs the Debian packages the game needs: `install-deps.sh play` only what building and
# playing take; `install-deps.sh web` that and what the browser build takes; with no argument
# also what the tests, benchmarks and packaging take.
# As root it runs apt-get itself; otherwise it prints the one line to run and fails.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev libpng-dev nlohmann-json3-dev
  # msgfmt compiles the translations; Noto Sans Arabic draws what Comfortaa cannot.
  gettext
  fonts-comfortaa fonts-noto-core fonts-dejavu-core
  # Desktop helpers the game starts: xdg-open and xdg-email (links, share sheet), notify-send
  # (the come-back invitation), systemd-run (delivers it while the game is closed) and
  # xdg-user-dirs (writes the user-dirs file the pictures folder is read from).
  xdg-utils xdg-user-dirs libnotify-bin systemd
)
if [ "${1:-all}" != play ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream dpkg-dev
    # The package's checks: Debian's policy checker, both manual page readers, and a fresh
    # Debian root to install the package into.
    lintian mandoc man-db debootstrap file
    xvfb xdotool
    # A window manager takes the kiosk test's window in and out of fullscreen; xprop sees it
    # start and xwininfo where the window lies; weston runs the native Wayland test.
    openbox x11-utils weston
    clang libclang-rt-dev
    # sox and python3 measure the game's sound clips in the tests (tools/sounds/check.sh).
    sox libsox-fmt-all python3
  )
fi
# The browser build (make web, and its test in make test): emscripten; dpkg-dev unpacks the
# libraries' source packages; Chromium and its DevTools client play the page.
if [ "${1:-all}" = all ] || [ "${1:-}" = web ]; then
  packages+=(emscripten dpkg-dev chromium python3-websocket)
fi
# `install-deps.sh window`: also what the real-window figures need (make bench-window).
[ "${1:-}" = window ] && packages+=(xvfb xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Another install may hold apt's locks (two checkouts setting up at once): wait for it.
  exec 9> /var/lock/zestora-apt.lock
  flock 9
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run this once, then try again:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
