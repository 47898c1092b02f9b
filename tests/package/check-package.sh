#!/usr/bin/env bash
# The Debian package as a player gets it: built, unpacked into a temporary root (not installed),
# Level 1 played headless from there to its popup on the unpacked content, and the package, its
# desktop entry and its AppStream metadata run through Debian's checkers.
#   tests/package/check-package.sh [BUILD_DIR]   (default build-deb; CI reuses build)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps lintian appstream desktop-file-utils
deb=$(scripts/package "${1:-build-deb}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

fail() { echo "check-package: $*" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libsdl2-2.0-0" <<<"$depends" || fail "Depends lacks the libraries found by dpkg-shlibdeps: $depends"

# No content from the source tree: only what the package holds.
trace=$(env -u BA_CONTENT_DIR HOME="$root/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$root/usr/games/boyanimal" --headless --level 1 --answers pass --until popup --trace -)
grep -q '"ev":"popup"' <<<"$trace" || fail "Level 1 from the unpacked package did not reach its popup"
[ -f "$root/home/.local/share/boyanimal/prefs.json" ] || fail "no save in the XDG data home"
"$root/usr/games/boyanimal" --version | grep -qx "boyanimal $(dpkg-deb -f "$deb" Version)" ||
  fail "--version differs from the package's version"

lintian --fail-on error "$deb"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$root/usr/share/applications/boyanimal.desktop"
echo "check-package: $(basename "$deb") unpacked, played to Level 1's popup, lintian, appstreamcli and desktop-file-validate passed"
