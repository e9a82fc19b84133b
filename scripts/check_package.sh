#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh with the validators of each format: lintian
# on the package (no error and no warning; the informational and pedantic notes are printed),
# appstreamcli on the installed AppStream file and desktop-file-validate on the installed menu
# entry (no error and no warning), that the menu entry's icon is installed, and that the package,
# its changelog and the AppStream release notes name the same version.
# Usage: scripts/check_package.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-package}")"
"$root/scripts/setup.sh" package
deb="$(ls "$build"/tinytill_*.deb)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "lintian $(basename "$deb"):"
lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1 |
  { grep -v 'running with root privileges' || true; }

metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
desktop=("$tree"/usr/share/applications/*.desktop)
# validate-tree also checks that the AppStream file's launchable is the menu entry installed.
echo "appstreamcli validate-tree ($(basename "${metainfo[0]}")):"
appstreamcli validate-tree --no-net --pedantic "$tree"

echo "desktop-file-validate $(basename "${desktop[0]}"):"
desktop_report="$(desktop-file-validate "${desktop[@]}" 2>&1)" || { echo "$desktop_report"; exit 1; }
[ -z "$desktop_report" ] || echo "$desktop_report"
if grep -qE ': (error|warning):' <<<"$desktop_report"; then exit 1; fi
icon="$(sed -n 's/^Icon=//p' "${desktop[0]}")"
for size in scalable/apps/"$icon".svg 48x48/apps/"$icon".png 256x256/apps/"$icon".png; do
  [ -f "$tree/usr/share/icons/hicolor/$size" ] || { echo "no icon hicolor/$size" >&2; exit 1; }
done

# One version everywhere: the package's (the project's), the changelog's newest entry and the
# newest AppStream release.
package_version="$(dpkg-deb -f "$deb" Version)"
changelog_version="$(zcat "$tree/usr/share/doc/tinytill/changelog.gz" | dpkg-parsechangelog -l- -S Version)"
release_version="$(grep -o -m1 '<release version="[^"]*"' "${metainfo[0]}" | cut -d'"' -f2)"
if [ "$package_version" != "$changelog_version" ] || [ "$package_version" != "$release_version" ]; then
  echo "versions differ: package $package_version, changelog $changelog_version," \
       "AppStream release $release_version" >&2
  exit 1
fi
echo "package, changelog and AppStream release: version $package_version"
