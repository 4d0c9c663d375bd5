#!/usr/bin/env bash
# Makes the Debian package, installs it with dpkg, starts the installed program in a real X session
# (Xvfb and openbox) as an ordinary user of the group vexa-tolm, closes it with Alt+F4 and checks that
# it kept its layout file through the program folder's link, then purges the package and checks that
# nothing of it is left. Needs root (dpkg); skips (77) without it or without Xvfb and openbox.
# Usage: deb_test.sh <build-dir> <source-dir>
set -euo pipefail
build=$1
source=$2
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || skip "installing a Debian package needs root"
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null ||
  skip "no Xvfb, openbox or xdotool"
# Someone's own installation is not this test's to replace or remove.
if dpkg-query -W -f='${Status}' vexa-tolm 2>/dev/null | grep -q installed; then
  fail "vexa-tolm is installed on this machine; remove it (dpkg -P vexa-tolm) to run this test"
fi
getent group vexa-tolm >/dev/null && fail "the group vexa-tolm exists already; this test would remove it"

work=$(mktemp -d)
chmod 755 "$work"
pids=()
installed=false
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if $installed; then dpkg -P vexa-tolm >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null 2>&1) || fail "cpack -G DEB failed"
deb=$(ls "$work"/package/vexa-tolm_*.deb)

# What the package says about itself and what it holds.
depends=$(dpkg-deb -f "$deb" Depends)
for d in fonts-wine adduser libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6; do
  grep -qE "(^|, )$d( |,|$)" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
listing=$(dpkg-deb -c "$deb")
for f in ./opt/VEXA-TOLM/bin/VEXA-TOLM ./usr/share/applications/vexa-tolm.desktop \
         ./usr/share/icons/hicolor/scalable/apps/vexa-tolm.svg; do
  grep -qE " $f$" <<<"$listing" || fail "$f is not in the package"
done
grep -qE ' \./opt/VEXA-TOLM/bin/VEXA\.act -> /var/lib/vexa-tolm/VEXA\.act$' <<<"$listing" ||
  fail "the package does not link the layout file into /var/lib/vexa-tolm"

installed=true
dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
program=/opt/VEXA-TOLM/bin/VEXA-TOLM
[ -x "$program" ] || fail "no program at $program"
objdump -h "$program" | grep -q '\.vexa_version' || fail "the installed program has no version block"
desktop-file-validate /usr/share/applications/vexa-tolm.desktop || fail "the desktop entry is not valid"
grep -qxF "Exec=\"$program\"" /usr/share/applications/vexa-tolm.desktop ||
  fail "the desktop entry does not start $program"
# The program folder is root's alone; the layout file's folder belongs to the group.
[ "$(stat -c '%U %a' /opt/VEXA-TOLM/bin)" = "root 755" ] || fail "the program folder is writable for others"
[ "$(stat -c '%U %G %a' /var/lib/vexa-tolm)" = "root vexa-tolm 2775" ] ||
  fail "/var/lib/vexa-tolm is $(stat -c '%U %G %a' /var/lib/vexa-tolm)"

# An ordinary user (nobody) in the group vexa-tolm runs the installed program, as from the desktop.
source "$source/tools/xsession.sh"
start_x_session "$work" 1024x768
group=$(getent group vexa-tolm | cut -d: -f3)
mkdir "$work/home"
chown 65534:65534 "$work/home"
chmod 700 "$work/home"
(cd "$work/home" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home" QT_QPA_PLATFORM=xcb \
   exec setpriv --reuid=65534 --regid=65534 --groups="$group" "$program") &
pids+=($!)
main=""
for _ in $(seq 300); do
  main=$(xdotool search --onlyvisible --name '^VEXA-TOLM$' 2>/dev/null | head -n1) && [ -n "$main" ] && break
  sleep 0.05
done
[ -n "$main" ] || fail "the installed program showed no main window"
sleep 0.5
xdotool windowactivate --sync "$main" key alt+F4
for _ in $(seq 100); do kill -0 "${pids[-1]}" 2>/dev/null || break; sleep 0.05; done
kill -0 "${pids[-1]}" 2>/dev/null && fail "the installed program did not close on Alt+F4"
layout=/var/lib/vexa-tolm/VEXA.act
[ -f "$layout" ] && [ ! -L "$layout" ] || fail "the program kept no layout file in /var/lib/vexa-tolm"
[ "$(stat -c '%u %G' "$layout")" = "65534 vexa-tolm" ] || fail "the layout file is $(stat -c '%U %G' "$layout")"
[ -L /opt/VEXA-TOLM/bin/VEXA.act ] || fail "saving replaced the link with a file"

dpkg -P vexa-tolm >/dev/null 2>&1 || fail "dpkg -P failed"
installed=false
for f in /opt/VEXA-TOLM /var/lib/vexa-tolm /usr/share/applications/vexa-tolm.desktop \
         /usr/share/icons/hicolor/scalable/apps/vexa-tolm.svg; do
  [ ! -e "$f" ] || fail "$f is left after purging the package"
done
getent group vexa-tolm >/dev/null && fail "the group vexa-tolm is left after purging the package"
echo "Debian package: ok"
