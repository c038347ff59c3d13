#!/usr/bin/env bash
# `make web`: the libraries from Debian's sources (made once, then found in the cache), then
# the game for the browser into build/web: index.html, zestora.js, .wasm, .data, the service
# worker, the manifest and its icons.
set -euo pipefail
cd "$(dirname "$0")/../.."
# emscripten's tools need Debian's acorn with this machine's node.
export NODE_PATH=/usr/share/nodejs
libs=$(bash tools/web/build-libraries.sh | tail -n 1)
mkdir -p build
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DZESTORA_WEB_LIBS="$libs" > build/web-configure.log 2>&1 ||
  { cat build/web-configure.log >&2; exit 1; }
cmake --build build/web-cmake -j "${JOBS:-$(nproc)}"
# The manifest's bitmap icons come from the desktop's icon renderer (a program of the host).
cmake --preset dev > /dev/null
cmake --build --preset dev --target zestora_icons > /dev/null
for size in 256 512; do
  cp build/dev/icons/${size}x${size}/apps/org.zestora.Zestora.png build/web/icon-$size.png
done
echo "The page is in build/web ($(du -sh build/web | cut -f1)); make serve-web plays it."
