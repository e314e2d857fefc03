# The Debian packages each part needs to build and to run, shared by scripts/play,
# scripts/test, the benchmarks and CMake's own check of what a build needs
# (scripts/packages.cmake).

# Prints those of the Debian packages named in "$@" that are not installed, one a line.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || echo "$p"
  done | sort -u
}

# Makes sure the Debian packages named in "$@" are installed. As root it installs what is
# missing; otherwise it prints the exact apt-get line and stops.
ensure_packages() {
  local missing=()
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "poroneka needs these Debian packages first:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >/dev/null || { echo "apt-get update failed" >&2; exit 1; }
  apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null \
    || { echo "apt-get install ${missing[*]} failed" >&2; exit 1; }
}

# The Debian source package (debian/) and its checks: Debian's build tools (debhelper,
# build-essential, which dpkg-checkbuilddeps asks for), autopkgtest for its package test and
# what that test needs (python3-xlib, xvfb), reprotest with what its variations use
# (faketime for the time, disorderfs for the file order) and diffoscope to show a difference.
DEBIAN_PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev lintian autopkgtest python3-xlib xvfb
                         reprotest faketime disorderfs diffoscope-minimal)
# What the program's build needs: qt6-tools-dev gives CMake Qt's translation tools (lupdate,
# lrelease from qt6-l10n-tools); libxcb1-dev: the window asks the X11 window manager for its
# frame, to centre the whole window; gzip packs the manual.
BUILD_PACKAGES=(g++ cmake make qt6-base-dev libgl-dev libxcb1-dev qt6-tools-dev qt6-l10n-tools gzip)
# And to play: Qt's Wayland plugin, the Japanese face, the subtitles' faces (Noto Sans CJK for
# Chinese and Korean, DejaVu Sans for Cyrillic), and Qt's own texts in the player's language
# (qt6-translations-l10n).
PLAY_PACKAGES=("${BUILD_PACKAGES[@]}" qt6-wayland fonts-ipafont-gothic fonts-noto-cjk fonts-dejavu-core
               qt6-translations-l10n)
# The benchmarks: Google Benchmark.
BENCH_PACKAGES=(libbenchmark-dev)
# What the tests' build needs: GoogleTest and GoogleMock, Xlib for the real-window tests,
# gettext, i18nspector and python3 for the subtitles' template and checks, and the desktop
# files' validators.
TEST_BUILD_PACKAGES=(googletest libgtest-dev libgmock-dev libx11-dev gettext i18nspector python3
                     desktop-file-utils appstream)
# And to run them: Xvfb, clang-14 for fuzzing, the Debian package's tools (CPack,
# dpkg-shlibdeps, lintian), a headless Wayland compositor, setpriv (util-linux) for playing as
# nobody, openbox, a window manager that frames windows, for the test of the centred frame,
# and what a screen reader reads the program with: a D-Bus session (dbus-daemon's
# dbus-run-session), the accessibility bus (at-spi2-core) and libatspi from python3
# (python3-gi, gir1.2-atspi-2.0).
TEST_PACKAGES=("${PLAY_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
               xvfb xauth x11-utils clang-14 libclang-rt-14-dev
               dpkg-dev lintian weston util-linux openbox "${DEBIAN_PACKAGE_PACKAGES[@]}"
               dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
# The browser build: Debian's emscripten (its optimizer needs node-acorn), the faces the page
# ships a part of (Japanese; Chinese and Korean, Cyrillic), and pyftsubset (fonttools) that
# cuts those parts out as WOFF2 (Brotli, python3-brotli).
WEB_PACKAGES=(emscripten node-acorn cmake make python3 fonts-ipafont-gothic fonts-noto-cjk fonts-dejavu-core
              fonttools python3-brotli)
# The tests in a real browser: the browser build, Debian's Chromium driven by
# playwright-core from the npm registry (pinned in tests/web/package-lock.json), and
# DejaVu for the test of a system with Latin fonts only.
WEB_TEST_PACKAGES=("${WEB_PACKAGES[@]}" chromium fonts-dejavu-core)
# node and npm: the machine's own where it has them (playwright-core needs node 20 or
# later); Debian's otherwise.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  WEB_TEST_PACKAGES+=(nodejs npm)
fi
