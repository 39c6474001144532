#!/usr/bin/env bash
# Makes a release of the committed tree: checks that nothing is left
# uncommitted or untracked, runs every test (scripts/test.sh), tags the commit
# vX.Y.Z with the version of project() in CMakeLists.txt, and writes into dist/
#   zeffik3d-X.Y.Z.tar.gz         the tagged tree as git archive makes it: the
#                                 committed files only, in git's sorted order,
#                                 each with the commit's time, compressed without
#                                 a name or a time stamp, so that every run on
#                                 one commit gives the same bytes
#   zeffik3d-X.Y.Z.tar.gz.sha256  its SHA-256, as sha256sum -c reads it
# Run again on the tagged commit, it makes the same files; a tag of that name
# on another commit stops it.
#   scripts/release.sh
# ZEFFIK_RELEASE_TESTS names another command for the tests (the release's own
# test, which must not run the whole suite inside itself, gives "true").
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "$(git status --porcelain)" ]; then
  echo "release: the tree has uncommitted or untracked files:" >&2
  git status --short >&2
  exit 1
fi
version=$(sed -n 's/^project(Zeffik3D VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt's project()" >&2; exit 1; }
tag=v$version
commit=$(git rev-parse HEAD)
if tagged=$(git rev-parse -q --verify "refs/tags/$tag^{commit}"); then
  [ "$tagged" = "$commit" ] || { echo "release: $tag already tags another commit ($tagged)" >&2; exit 1; }
fi

${ZEFFIK_RELEASE_TESTS:-scripts/test.sh}

[ -n "${tagged:-}" ] || git tag -a "$tag" -m "Zeffik3D $version"
name=zeffik3d-$version
mkdir -p dist
git archive --format=tar --prefix="$name/" "$tag" | gzip -9n >"dist/$name.tar.gz"
(cd dist && sha256sum "$name.tar.gz" >"$name.tar.gz.sha256")
echo "release: $tag, dist/$name.tar.gz"
cat "dist/$name.tar.gz.sha256"
