#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Taskwick needs.
# Safe to run again: packages already installed are skipped.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache pkg-config clang
  # the formatting gate of CI (scripts/check-format)
  clang-format
  # scripts/check-sizes counts the lines of every function with clang-tidy
  clang-tidy
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins
  # the translations: lupdate and lrelease through CMake, and Qt's own texts in the ten languages
  # (standard buttons, file dialogs)
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins libpugixml-dev libical-dev qtkeychain-qt6-dev
  # tests and benchmarks (valgrind: the instructions a start runs, counted by callgrind)
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  # real components: a CalDAV server, an independent CalDAV client, password hashes, HTTP
  radicale python3-caldav python3-passlib curl
  # another to-do program whose files the import must read, and the sync program it reads
  # a server through; a second CalDAV server with its own reading of incremental sync; files
  # written by another iCalendar library
  todoman vdirsyncer xandikos python3-icalendar
  # real components: a notification daemon, private buses, a stand-in for logind, clock jumps
  dunst dbus libglib2.0-bin python3-dbus faketime
  # a real keyring on a private session bus, and its command-line client; logind's stand-in's
  # main loop
  gnome-keyring libsecret-tools python3-gi
  # a certificate of its own for a server answering https
  openssl
  # end-to-end: X server, window manager with task bar and tray, input, screenshots
  xvfb icewm xdotool x11-utils imagemagick fonts-dejavu-core python3
  # keys of their own for the letters of translated menus (xmodmap)
  x11-xserver-utils
  # the Japanese and Chinese letters of the translated windows in the X server's screenshots
  fonts-noto-cjk
  # desktop integration checks; window managers other than IceWM; the desktop's event sounds
  desktop-file-utils appstream xfwm4 xfce4-panel openbox libcanberra-dev
  # the platform theme through which Qt reads the desktop's font under GNOME and Xfce (the
  # font-size tests set it as a person does)
  qt6-gtk-platformtheme
  # the autostart runner of Openbox sessions (reads the entries through python3-xdg); a sound
  # server with a null sink for the alarm, and the event-sound library's back end for it
  python3-xdg pulseaudio pulseaudio-utils libcanberra-pulse
  # the icon theme whose index a notification daemon reads the program's icon through
  hicolor-icon-theme
  # the manual's links, and the manual page read as man shows it
  linkchecker man-db
  # the Debian package: dpkg-shlibdeps and dpkg-buildflags, and its checker
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
