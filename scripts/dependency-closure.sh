#!/usr/bin/env bash
# Prints what installing Taskwick costs a bare Debian system: the packages its Depends pull in
# (the whole closure, recursively, without recommended packages) and their installed size.
#   scripts/dependency-closure.sh <taskwick .deb>
#   scripts/dependency-closure.sh --binaries <executable or module>...   (Depends as dpkg-shlibdeps
#                                                                         would compute them)
# The closure is counted by apt from the package lists, whatever is installed here already, so
# the figures are those of a clean Debian 12 machine with the same package lists.
set -euo pipefail

if [ "${1:-}" = "--binaries" ]; then
  shift
  [ $# -gt 0 ] || { echo "no binaries given" >&2; exit 2; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/debian"
  touch "$work/debian/control"
  files=()
  for f in "$@"; do files+=("$(realpath "$f")"); done
  depends=$(cd "$work" && dpkg-shlibdeps -O "${files[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
else
  [ $# -eq 1 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
  depends=$(dpkg-deb -f "$1" Depends)
fi

# The names of the packages the Depends field names (alternatives: the first, as apt picks it).
roots=$(echo "$depends" | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u)
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances $roots 2>/dev/null | grep -E '^[a-z0-9]' | sed 's/:.*//' | sort -u)
# Virtual packages have no record (and no size) of their own; the real ones providing them are
# in the closure. One record per package: the candidate version's.
read -r count total < <(apt-cache show --no-all-versions $closure 2>/dev/null |
  awk '/^Package: / { n++ } /^Installed-Size: / { s += $2 } END { print n + 0, s + 0 }')
echo "Depends: $depends"
echo "packages in the closure: $count"
echo "installed size of the closure: $((total / 1024)) MiB"
