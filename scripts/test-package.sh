#!/usr/bin/env bash
# Installs the Debian package into a fresh, minimal Debian 12 root (debootstrap) as a new
# machine would get it, then starts the game the way the desktop menu does and checks that
# it draws its first frame. Needs root and access to Debian's package mirror.
# Usage: scripts/test-package.sh [PACKAGE.deb]   (default: the one scripts/package.sh built)
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls -1t build/release/hookwarden_*.deb 2>/dev/null | head -1)}
if [[ -z $deb || ! -f $deb ]]; then
  echo "No package: run scripts/package.sh first" >&2
  exit 2
fi
dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap

root=$(mktemp -d /var/tmp/hookwarden-root.XXXXXX)
chmod 755 "$root" # it becomes "/" for an ordinary user
cleanup() {
  for m in dev/pts dev proc sys; do umount -l "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "== debootstrap Debian 12 (minbase) into $root"
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

echo "== apt install ./$(basename "$deb")"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$(basename "$deb")" >/dev/null
in_root dpkg -s hookwarden | sed -n 's/^\(Version\|Depends\): /  \1: /p'

echo "== files the desktop finds"
for f in /usr/share/applications/com.quellmark.hookwarden.desktop \
  /usr/share/metainfo/com.quellmark.hookwarden.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/com.quellmark.hookwarden.svg \
  /usr/share/icons/hicolor/256x256/apps/com.quellmark.hookwarden.png \
  /usr/share/doc/hookwarden/copyright; do
  [[ -f $root$f ]] || { echo "missing: $f" >&2; exit 1; }
  echo "  $f"
done

# The menu starts what the entry's Exec line says; run exactly that, as a player (not root),
# with the player's own folders, on an off-screen display.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/com.quellmark.hookwarden.desktop")
in_root useradd --create-home player
echo "== as player: $exec_line --quit-after-first-frame"
in_root su player -s /bin/sh -c "cd && QT_QPA_PLATFORM=offscreen $exec_line --quit-after-first-frame"
echo "  exit status 0; data folder:"
in_root su player -s /bin/sh -c 'ls -la ~/.local/share/Quellmark/Hookwarden/ 2>/dev/null | sed "s/^/  /"'
in_root su player -s /bin/sh -c 'hookwarden-admin --help | head -1 | sed "s/^/  /"'
echo "The package installs and the game starts in a clean Debian 12 root."
