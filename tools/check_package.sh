#!/usr/bin/env bash
# Installs the Debian package in BUILD the way a person would, tries what it
# put on the PATH and in the menu, starts the installed window and grabs a
# screenshot of it (BUILD/installed-screenshot.png), and purges the package
# again, whether the steps passed or not.
# usage: tools/check_package.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1

debs=("$build"/sorafumi_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one package in $build, found: ${debs[*]}" >&2; exit 1; }
deb=$(realpath "${debs[0]}")
version=$(dpkg-deb --field "$deb" Version)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

step() { echo "== $*"; }
fail() { echo "check-package: $*" >&2; exit 1; }

step "lintian $(basename "$deb")"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian found errors"

purge() {
  local status=$?
  step "purging sorafumi"
  "${sudo_cmd[@]}" apt-get purge -y -qq sorafumi >/dev/null 2>&1 || true
  if dpkg-query -W -f='${Status}' sorafumi 2>/dev/null | grep -q 'install ok installed'; then
    echo "check-package: sorafumi is still installed" >&2
    status=1
  fi
  exit "$status"
}
trap purge EXIT
# An interrupted run leaves through the same door.
trap 'exit 130' INT TERM

step "apt-get install $(basename "$deb")"
"${sudo_cmd[@]}" apt-get install -y -qq "$deb" >/dev/null

step "the installed files"
# Every file as the package's checksums say.
dpkg --verify sorafumi || fail "installed files differ from the package's checksums"
for f in /usr/bin/sorafumi /usr/bin/sorafumi-cli /usr/libexec/sorafumi/sorafumi-cli-png \
         /usr/share/applications/sorafumi.desktop \
         /usr/share/metainfo/org.sorafumi.sorafumi.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/sorafumi.svg \
         /usr/share/icons/hicolor/48x48/apps/sorafumi.png \
         /usr/share/man/man1/sorafumi.1.gz /usr/share/man/man1/sorafumi-cli.1.gz \
         /usr/share/bash-completion/completions/sorafumi-cli \
         /usr/share/doc/sorafumi/copyright /usr/share/doc/sorafumi/changelog.gz; do
  [ -f "$f" ] || fail "$f is missing"
done
desktop-file-validate /usr/share/applications/sorafumi.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.sorafumi.sorafumi.metainfo.xml >/dev/null

step "sorafumi-cli --version"
[ "$(command -v sorafumi-cli)" = /usr/bin/sorafumi-cli ] || fail "sorafumi-cli is not the installed one"
got=$(sorafumi-cli --version)
echo "$got"
[ "$got" = "sorafumi-cli $version" ] || fail "--version says \"$got\", the package is $version"

step "sorafumi-cli 2023-04-19"
line=$(sorafumi-cli 2023-04-19 | sed -n 2p)
echo "$line"
# 19 April 2023: Reiwa 5, the 29th of the leap second month, a Wednesday.
grep -q '令和 *5 .*閏 *2 *29 *水' <<<"$line" || fail "unexpected almanac line"

step "sorafumi-cli --png"
# The picture comes from the helper program the package keeps in libexec.
rm -f "$build/installed-grid.png"
sorafumi-cli --png "$build/installed-grid.png" 2023-04-19 >/dev/null || fail "--png failed"
[ "$(identify -format '%wx%h' "$build/installed-grid.png")" = 985x434 ] || fail "the installed --png picture is not 985x434"

step "the installed window"
xvfb-run -a -s "-screen 0 1024x640x24" bash tools/screenshot.sh /usr/bin/sorafumi "$build/installed-screenshot.png"
[ -s "$build/installed-screenshot.png" ] || fail "no screenshot"
echo "wrote $build/installed-screenshot.png"
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/sorafumi.desktop)
xvfb-run -a bash tools/window_class.sh /usr/bin/sorafumi "$wm_class" || fail "the menu entry's StartupWMClass=$wm_class is not the window's"
echo "the window's WM_CLASS names $wm_class"

# The Python module's package, with the library's, while sorafumi-cli is installed.
bash tools/check_python_package.sh "$build"
