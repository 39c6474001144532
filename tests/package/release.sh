#!/usr/bin/env bash
# scripts/release.sh on a scratch clone of the committed tree (its tests left
# out, as they are running now): it refuses an untracked file, tags the
# version, writes a tarball of the committed files only, each with the
# commit's time, and its SHA-256; run again, it writes the same bytes.
# Skips (77) outside a git checkout, as in an unpacked release.
#   release.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
repo=$scratch/repo
git clone -q --shared "$source" "$repo"
git -C "$repo" checkout -q --detach "$(git -C "$source" rev-parse HEAD)"
export ZEFFIK_RELEASE_TESTS=true GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@example.invalid
name=zeffik3d-$version

touch "$repo/stray"
if "$repo/scripts/release.sh" >"$scratch/log" 2>&1; then echo "released with an untracked file" >&2; exit 1; fi
rm "$repo/stray"

"$repo/scripts/release.sh" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
[ "$(git -C "$repo" rev-parse "v$version^{commit}")" = "$(git -C "$repo" rev-parse HEAD)" ] ||
  { echo "v$version does not tag the commit" >&2; exit 1; }
(cd "$repo/dist" && sha256sum --quiet -c "$name.tar.gz.sha256") || { echo "the checksum does not match" >&2; exit 1; }

tar -tzf "$repo/dist/$name.tar.gz" | sed "s|^$name/||" | grep -v '^$' | grep -v '/$' >"$scratch/listed"
git -C "$repo" ls-files | sort >"$scratch/committed"
sort "$scratch/listed" | diff -u "$scratch/committed" - >&2 || { echo "the tarball is not the committed files" >&2; exit 1; }
commit_time=$(git -C "$repo" log -1 --format=%ct)
times=$(tar --list -v --full-time --utc -zf "$repo/dist/$name.tar.gz" | awk '{print $4 "T" $5}' | sort -u)
[ "$(echo "$times" | wc -l)" -eq 1 ] && [ "$(date -u -d "@$commit_time" +%Y-%m-%dT%H:%M:%S)" = "$times" ] ||
  { echo "the files' times are not the commit's: $times" >&2; exit 1; }

cp "$repo/dist/$name.tar.gz" "$scratch/first.tar.gz"
rm -r "$repo/dist"
"$repo/scripts/release.sh" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
cmp "$scratch/first.tar.gz" "$repo/dist/$name.tar.gz" || { echo "two runs made different tarballs" >&2; exit 1; }
echo "$name.tar.gz: the committed files, the commit's time, the same bytes twice"
