#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the sources with dpkg-buildpackage, as Debian builds
# it, and checks it: lintian reports no error and no warning; its files are those of the CMake
# install plus Debian's own; extracted into a temporary root, it starts and shows its window.
#
# Usage: check_deb.sh SOURCE_DIR WORK_DIR CMAKE_PREFIX VERSION
#   WORK_DIR      a folder of the build tree, emptied and used for everything this writes
#   CMAKE_PREFIX  a finished `cmake --install` of the same sources, to compare with
# The environment names the window probe (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS). Exits 77,
# which the test reads as skipped, when dpkg-buildpackage or lintian is missing.
set -euo pipefail
source_dir=$1 work=$2 cmake_prefix=$3 version=$4

for tool in dpkg-buildpackage dh lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian packages dpkg-dev, debhelper, lintian)"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[[ $(basename "$work") == deb && -d $(dirname "$work") ]] || fail "unexpected work folder $work"
rm -rf "$work"
src=$work/repartix-$version
mkdir -p "$src"

# A copy of the sources, without build folders: dpkg-buildpackage writes the package into the
# parent of the source folder. Files git knows of (also new ones not ignored) when a checkout.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard) \
        | (cd "$source_dir" && while IFS= read -r -d '' name; do
            [[ -e $name || -L $name ]] && printf '%s\0' "$name"
        done) \
        | (cd "$source_dir" && xargs -0 cp -a --parents -t "$src" --)
else
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
fi

# The build itself runs without the probe. (CMake takes a compiler launcher such as ccache from
# CMAKE_CXX_COMPILER_LAUNCHER in the caller's environment.)
build_env=(env -u QT_PLUGIN_PATH -u QT_QPA_GENERIC_PLUGINS "DEB_BUILD_OPTIONS=parallel=$(nproc)")
echo "dpkg-buildpackage -us -uc -b in $src"
if ! (cd "$src" && "${build_env[@]}" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 80 "$work/build.log"
    fail "dpkg-buildpackage failed; the whole log is $work/build.log"
fi
deb=$work/repartix_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package at $deb; the folder holds: $(ls "$work")"

echo "--- lintian $(basename "$deb") (informational tags shown too)"
lintian_output=$(lintian --display-info "$deb" 2>&1) || true
echo "${lintian_output:-(no tags)}"
echo "---"
if grep -qE '^[EW]: ' <<<"$lintian_output"; then
    fail "lintian reported errors or warnings"
fi

section=$(dpkg-deb -f "$deb" Section)
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $section == education ]] || fail "Section is '$section'"
for needed in fonts-liberation2 libqt6svg6 libqt6widgets6 libqt6multimedia6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ $recommends == "pipewire-pulse | pulseaudio" ]] || fail "Recommends is '$recommends'"

root=$work/root
dpkg -x "$deb" "$root"

# Files and links (with their targets), relative to the prefix.
list_tree() {
    (cd "$1" && find . -type f -printf '%P\n' -o -type l -printf '%P -> %l\n') | LC_ALL=C sort
}
# The CMake install with what Debian changes: the licence goes into the copyright file,
# debhelper adds the changelog and compresses the manual pages.
list_tree "$cmake_prefix" \
    | sed -e '\,^share/doc/repartix/LICENSE$,d' -e 's,^\(share/man/.*\.6\)$,\1.gz,' \
    | { cat; printf '%s\n' share/doc/repartix/changelog.gz share/doc/repartix/copyright; } \
    | LC_ALL=C sort >"$work/expected.txt"
list_tree "$root/usr" >"$work/packaged.txt"
if [[ -n $(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr) ]]; then
    fail "the package installs outside /usr: $(cd "$root" && ls -A)"
fi
echo "--- installed files (under /usr)"
cat "$work/packaged.txt"
echo "---"
diff -u "$work/expected.txt" "$work/packaged.txt" \
    || fail "the package's files differ from the CMake install's (- install, + package)"
[[ -x $root/usr/lib/repartix/repartix && ! -L $root/usr/lib/repartix/repartix ]] \
    || fail "usr/lib/repartix/repartix is not an executable file"

# Started from the extracted tree through its link in usr/bin; the per-user folders are kept
# inside the work folder.
export HOME=$work/home XDG_DATA_HOME=$work/home/data
mkdir -p "$XDG_DATA_HOME"
version_output=$(env -u QT_QPA_GENERIC_PLUGINS "$root/usr/bin/repartix" --version) \
    || fail "repartix --version failed"
[[ ${version_output%%$'\n'*} == "repartix $version" ]] \
    || fail "repartix --version printed: $version_output"
status=0
start_output=$(cd "$work" && timeout 60 "$root/usr/bin/repartix" 2>&1) || status=$?
if [[ $status -ne 0 || $start_output != *"repartix-shown: Form3"* ]]; then
    fail "the packaged program did not show its title window (status $status): $start_output"
fi
echo "The packaged program started from usr/bin/repartix and showed its title window."
echo "all checks passed"
