#!/usr/bin/env bash
# Regenerates po/zestora.pot from the sources and merges it into every translation.
# With an output file as $1 it only writes the template there (the catalogue test uses that).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/po/zestora.pot}"
cd "$root"
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "${out}.files"
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=TrNoop --keyword=TrFormat \
  --add-comments=TRANSLATORS: --add-location=file --package-name=zestora --package-version=1.0.0 \
  --msgid-bugs-address=feedback@zestora.org --files-from="${out}.files" -o "$out"
rm -f "${out}.files"
# The desktop entry's and the store listing's texts join the same catalogue when they are there.
for f in packaging/*.desktop packaging/*.desktop.in; do
  [ -e "$f" ] && xgettext --join-existing --add-location=file --from-code=UTF-8 --language=Desktop -o "$out" "$f"
done
for f in packaging/*.metainfo.xml packaging/*.metainfo.xml.in; do
  [ -e "$f" ] && xgettext --join-existing --add-location=file --from-code=UTF-8 --its=/usr/share/gettext/its/metainfo.its -o "$out" "$f"
done
[ $# -gt 0 ] && exit 0
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$out"
done
