#!/usr/bin/env bash
# Builds Assimp's .x reader with the fuzz preset's instrumentation (libFuzzer's
# coverage, ASan, UBSan), so that fuzz_xfile sees into the reader it feeds and
# checks its memory, which the system's library, built without them, cannot.
#
#   scripts/fuzz-assimp.sh PREFIX
#
# The source is Debian's own, of the very version the game builds against
# (libassimp-dev), fetched with apt-get source through a list of source
# archives of this script's own: the machine's apt settings are left as they
# are. Only the .x importer and what it needs are built (about a minute), as a
# static library installed under PREFIX with its CMake package, which the fuzz
# preset then finds before the system's. Nothing is done when PREFIX already
# holds that version.
set -euo pipefail
prefix=${1:?usage: $0 PREFIX}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
version=$(dpkg-query -W -f='${source:Version}' libassimp-dev)
if [ -f "$prefix/version" ] && [ "$(cat "$prefix/version")" = "$version" ]; then exit 0; fi

work=$prefix/work
rm -rf "$work" "$prefix/install"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache" "$work/download"
# The archive the installed packages come from, as the machine's own apt
# settings name it, for their sources.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=${ZEFFIK_DEBIAN_MIRROR:-$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(TARGET_OF)' |
  awk -v suite="$codename" '$2 == suite && $3 == "deb" { print $1; exit }')}
if [ -z "$mirror" ]; then
  echo "fuzz-assimp.sh: apt knows no archive of $codename to fetch Assimp's source from" >&2
  exit 1
fi
{
  echo "Types: deb-src"
  echo "URIs: $mirror"
  echo "Suites: $codename"
  echo "Components: main"
  echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
} >"$work/apt/sources.sources"
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt"
             -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
             -o APT::Sandbox::User=root -qq)
apt-get "${apt_options[@]}" update
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "assimp=$version")
dpkg-source -x "$work"/download/assimp_*.dsc "$work/source" >/dev/null

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$prefix/install" \
  -DBUILD_SHARED_LIBS=OFF -DASSIMP_BUILD_ALL_IMPORTERS_BY_DEFAULT=OFF -DASSIMP_BUILD_X_IMPORTER=ON \
  -DASSIMP_NO_EXPORT=ON -DASSIMP_BUILD_ALL_EXPORTERS_BY_DEFAULT=OFF -DASSIMP_BUILD_TESTS=OFF \
  -DASSIMP_BUILD_ASSIMP_TOOLS=OFF -DASSIMP_BUILD_SAMPLES=OFF -DASSIMP_BUILD_ZLIB=OFF \
  -DASSIMP_BUILD_DRACO=OFF -DASSIMP_INSTALL_PDB=OFF -DASSIMP_WARNINGS_AS_ERRORS=OFF >"$work/configure.log"
cmake --build "$work/build" --target install --parallel "${FUZZ_JOBS:-4}" >"$work/build.log"
rm -rf "$work"
echo "$version" >"$prefix/version"
echo "fuzz-assimp.sh: Assimp $version's .x reader built with the fuzz instrumentation in $prefix/install"
