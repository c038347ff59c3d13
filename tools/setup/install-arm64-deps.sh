#!/usr/bin/env bash
# What the arm64 (Raspberry Pi class) cross build and its tests under qemu-user take, with
# Debian's multiarch: the cross compiler, the arm64 -dev packages beside the amd64 ones, and
# qemu-user with binfmt, so arm64 programs (the build's own tools, the tests, the game they
# start) run as if native. Registers binfmt when the kernel has not got it yet.
set -euo pipefail
arch=arm64
packages=(
  g++-aarch64-linux-gnu binutils-aarch64-linux-gnu
  "libsdl2-dev:$arch" "libsdl2-image-dev:$arch" "libsdl2-ttf-dev:$arch" "libsdl2-mixer-dev:$arch"
  # libsdl2-mixer-dev:arm64 reaches libfluidsynth-dev:arm64, whose jack dependency apt only
  # resolves when both are named.
  "libjack-dev:$arch" "libjack0:$arch"
  "libfontconfig-dev:$arch" "libpng-dev:$arch" "libgtest-dev:$arch" "libgmock-dev:$arch"
  qemu-user-static binfmt-support
)
if [ "$(id -u)" -ne 0 ]; then
  echo "Run as root (it adds the $arch architecture and installs: ${packages[*]})" >&2
  exit 1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  exec 9> /var/lock/zestora-apt.lock
  flock 9
  dpkg --print-foreign-architectures | grep -qx "$arch" || dpkg --add-architecture "$arch"
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
  flock -u 9
fi
# binfmt: the kernel must know to hand aarch64 programs to qemu (a container may lack the
# service that does it at boot).
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]; then
  [ -e /proc/sys/fs/binfmt_misc/register ] || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  update-binfmts --enable qemu-aarch64 > /dev/null 2>&1 || true
  # Without binfmt-support's service (a container), the entry qemu-user-static ships.
  [ -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ] || cat /usr/lib/binfmt.d/qemu-aarch64.conf > /proc/sys/fs/binfmt_misc/register || true
fi
[ -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ] || { echo "cannot register qemu-aarch64 with binfmt_misc" >&2; exit 1; }
