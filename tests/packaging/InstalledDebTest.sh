#!/usr/bin/env bash
# The .deb as a family gets it: installed with apt into a fresh Debian root (debootstrap from
# Debian's archive, cached outside the clone), then a whole game played by a normal user from
# the installed copy: consent, a burger, the eating screen, a bite, a photo, the album. Then the
# kiosk: the root's /etc/zestora/zestora.conf locks photos off over the user's file and a flag.
# Then purge, which takes the conffile with it.
#   InstalledDebTest.sh BUILD_DIR     (exit 77: cannot run here, with the reason)
# ZESTORA_TEST_ROOTS names the cache of base roots (default /var/cache/zestora-tests).
set -euo pipefail
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

if [ "${1:-}" = --inside ]; then
  # In a private mount namespace: the fresh root is an overlay over the cached base root.
  work=$2 base=$3 archives=$4
  root=$work/root
  mkdir -p "$root" "$work/upper" "$work/overlay-work"
  mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/overlay-work" "$root"
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  # This run's own copy of the downloaded packages, so runs side by side never share apt's lock.
  mkdir -p "$work/archives/partial"
  find "$archives" -maxdepth 1 -name '*.deb' -exec cp -t "$work/archives" {} +
  mount --bind "$work/archives" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  cp "$work/zestora.deb" "$root/tmp/zestora.deb"
  in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games DEBIAN_FRONTEND=noninteractive "$@"; }
  as_child() {
    chroot --userspec=1000:1000 "$root" env -i HOME=/home/child PATH=/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
      SDL_AUDIODRIVER=dummy "$@"
  }

  in_root apt-get -o Acquire::Retries=3 update -qq || fail "apt-get update in the fresh root failed"
  in_root apt-get install -y -qq /tmp/zestora.deb > "$work/apt.txt" 2>&1 || { tail -n 30 "$work/apt.txt"; fail "apt could not install the package"; }
  echo "ok: apt installed the package and what it needs ($(grep -c '^Setting up' "$work/apt.txt") packages set up)"
  # What this run downloaded goes into the shared cache for the next (one run at a time).
  flock "$archives" sh -c 'find "$1" -maxdepth 1 -name "*.deb" -exec cp -n -t "$2" {} +' sh "$work/archives" "$archives"
  in_root dpkg-query -W -f='${Conffiles}\n' zestora | grep -q "/etc/zestora/zestora.conf" || fail "no conffile"
  in_root sh -c 'command -v zestora' | grep -qx /usr/games/zestora || fail "zestora is not /usr/games/zestora on PATH"
  in_root dpkg-query -W fonts-noto-ui-core > /dev/null 2>&1 || fail "the recommended Arabic font was not installed"
  in_root useradd --create-home --uid 1000 child

  # The whole game from the installed copy, as the child's user.
  cat > "$root/tmp/game.txt" <<'GAME'
frames 5
tap Agree
wait 1.5
tap Play
wait 1
tap PattyGrid/Patty1
wait 0.5
tap Bun
wait 1
tap BunGrid/0.0
wait 1.5
tap BurgurMakingPanel/Next
wait 0.5
tap AddOnPanel/Next
wait 3.5
tap NotNow
wait 0.5
expect-top BurgurEatingPanel
tap-at 0 10
wait 0.3
tap CameraButton
wait 1
tap HomeButton
wait 0.5
expect-top MainMenu
tap Album
wait 2
expect-top PhotoAlbum
GAME
  as_child zestora --headless --script /tmp/game.txt > "$work/out.txt" 2> "$work/err.txt" ||
    { tail -n 20 "$work/err.txt"; fail "the installed game did not play the script"; }
  # Headless, the game keeps its photos in its data folder, away from the desktop's pictures.
  ls "$root/home/child/.local/share/zestora/Pictures/Zestora/"*.png > /dev/null 2>&1 ||
    fail "no photo saved: $(grep -i "gallery" "$work/err.txt")"
  grep -q "Album: 1 photo in" "$work/err.txt" || fail "the album did not count its one photo: $(grep Album: "$work/err.txt")"
  if grep -E "^\[(warning|error)\]" "$work/err.txt" | grep -v "Notifications:"; then
    fail "the installed game warned (above)"
  fi
  echo "ok: the installed game played a whole game as a normal user, with a photo in the album"

  # Arabic texts (the consent question, so a fresh data folder) draw with the recommended font.
  rm -rf "$root/home/child/.local/share/zestora"
  as_child zestora --headless --lang ar --script - <<< $'frames 5\nexpect-top GDPRConsentPopup' > /dev/null 2> "$work/ar.txt" ||
    fail "the Arabic run failed: $(tail -n 5 "$work/ar.txt")"
  ! grep -q "No installed font draws" "$work/ar.txt" || fail "letters left out: $(grep -m1 'No installed font' "$work/ar.txt")"
  echo "ok: the Arabic texts found their font"

  # A school's lock in the root's own /etc beats the child's file and flag.
  printf 'photos = off\nlock = photos\n' > "$root/etc/zestora/zestora.conf"
  mkdir -p "$root/home/child/.config/zestora"
  printf 'photos = on\n' > "$root/home/child/.config/zestora/zestora.conf"
  chown -R 1000:1000 "$root/home/child/.config"
  rm -rf "$root/home/child/.local/share/zestora"
  as_child zestora --headless --script - <<< $'frames 5\ntap Agree\nwait 1.5\ndump' > "$work/dump.txt" 2> "$work/err.txt" ||
    fail "the locked run failed: $(tail -n 5 "$work/err.txt")"
  grep -q "photos is locked by /etc/zestora/zestora.conf (off)" "$work/err.txt" || fail "no line about the lock"
  grep -q '"name": "Play"' "$work/dump.txt" || fail "no main menu in the locked run"
  ! grep -q '"name": "Album"' "$work/dump.txt" || fail "the album is offered though photos are locked off"
  echo "ok: the root's /etc locks photos off over the child's file"

  in_root apt-get purge -y -qq zestora > /dev/null 2>&1 || fail "purge failed"
  [ ! -e "$root/etc/zestora/zestora.conf" ] || fail "purge left /etc/zestora/zestora.conf"
  [ ! -e "$root/usr/games/zestora" ] || fail "purge left the program"
  echo "ok: purge removed the program and its conffile"
  exit 0
fi

build=${1:?usage: InstalledDebTest.sh BUILD_DIR}
[ "$(id -u)" -eq 0 ] || skip "debootstrap and chroot need root"
command -v debootstrap > /dev/null || fail "debootstrap is missing (tools/setup/install-deps.sh installs it)"
unshare --mount --propagation private true 2> /dev/null || skip "no private mount namespace here"
roots=${ZESTORA_TEST_ROOTS:-/var/cache/zestora-tests}
arch=$(dpkg --print-architecture)
base=$roots/bookworm-$arch
mkdir -p "$roots/apt-archives-$arch/partial"
# One base root for every run; made once (about half a minute), under a lock against a
# parallel run making it too.
exec 9> "$roots/.lock"
flock 9
if [ ! -e "$base/.complete" ]; then
  rm -rf "$base.partial"
  debootstrap --variant=minbase bookworm "$base.partial" http://deb.debian.org/debian \
    > "$roots/debootstrap-$arch.log" 2>&1 || { tail -n 20 "$roots/debootstrap-$arch.log"; fail "debootstrap failed"; }
  touch "$base.partial/.complete"
  rm -rf "$base"
  mv "$base.partial" "$base"
fi
flock -u 9

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" > cpack.txt 2>&1) || { tail -n 20 "$work/cpack.txt"; fail "cpack failed"; }
mv "$work"/zestora_*.deb "$work/zestora.deb"
deb_arch=$(dpkg-deb -f "$work/zestora.deb" Architecture)
[ "$deb_arch" = "$arch" ] || skip "a $deb_arch package installs only into a $deb_arch root (this machine's is $arch)"
# The root and its mounts live and die with the namespace; the cache of downloaded packages stays.
unshare --mount --propagation private bash "$0" --inside "$work" "$base" "$roots/apt-archives-$arch"
