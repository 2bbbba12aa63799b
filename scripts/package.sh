#!/usr/bin/env bash
# Sets up the machine and builds the Debian package of Taskwick (preset "package": a Release
# build whose data lives in each user's ~/.local/share/taskwick), then checks it with lintian.
#   scripts/package.sh [build folder]     (default build/package)
# Prints the path of the package on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/package}
scripts/setup.sh

# Debian's compiler and linker flags (hardening included), as a Debian build uses them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The sound module is arch-dependent: Debian keeps such private files in /usr/lib/<triplet>/.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake --preset package -B "$build" -DTASKWICK_MODULE_INSTALL_DIR="lib/$multiarch/taskwick" \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
cmake --build "$build"

# Files in the package get the usual modes whatever the caller's umask.
umask 022
rm -f "$build"/taskwick_*.deb
(cd "$build" && cpack --config CPackConfig.cmake -B "$PWD")
debs=("$build"/taskwick_*.deb)
deb=$(realpath "${debs[0]}")

# lintian prints every tag it finds; an error fails the build.
lintian --fail-on error --display-info "$deb"
echo "$deb"
