#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image with PNG and SVG, SDL2_ttf
# with HarfBuzz, SDL2_mixer with WAV and OGG, libpng, FreeType, HarfBuzz, zlib) from Debian's
# source packages with emscripten, once: the result is kept in a cache outside the checkout,
# keyed by the compiler's and the packages' versions, so a later clone finds it made.
# Prints the folder (with include/ and lib/) on its last line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs
packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)

cache_root=${ZESTORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zestora-web}
bash "$here/deb-src.sh"
versions="emcc $(emcc -dumpversion) recipe $(sha1sum "$0" | cut -c1-12)"
# The versions `apt-get source` would fetch: the names of their .dsc files.
dscs=$(apt-get source --print-uris -qq "${packages[@]}" | awk '$2 ~ /[.]dsc$/ { print $2 }')
[ "$(printf '%s\n' "$dscs" | grep -c .)" -eq ${#packages[@]} ] ||
  { echo "build-libraries: apt's lists lack some of ${packages[*]} (deb-src)" >&2; exit 1; }
versions+=" "$(printf '%s\n' "$dscs" | sort | tr '\n' ' ')
key=$(printf '%s' "$versions" | sha1sum | cut -c1-16)
prefix=$cache_root/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# One build at a time per key; a half-made folder from a killed build is started afresh.
mkdir -p "$cache_root"
exec 8> "$cache_root/$key.lock"
flock 8
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi
rm -rf "$prefix"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$prefix"
echo "build-libraries: building into $prefix ($versions)" >&2
cd "$work"
apt-get source -qq --download-only "${packages[@]}" >/dev/null 2>&1 ||
  apt-get source -qq --download-only "${packages[@]}"
for dsc in *.dsc; do dpkg-source -x --no-check "$dsc" > /dev/null; done
src() { ls -d "$work/$1"-[0-9]*/ | head -1; }
jobs=$(nproc)
flags="-O2"
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$flags"
        -DCMAKE_CXX_FLAGS="$flags" -Wno-dev)
cmake_build() {  # NAME SOURCE OPTIONS...
  local name=$1 dir=$2
  shift 2
  echo "build-libraries: $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" > "$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >> "$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >> "$work/$name.log" 2>&1 ||
    { tail -30 "$work/$name.log" >&2; echo "build-libraries: $name failed" >&2; exit 1; }
}

# zlib's CMake wants a file Debian's tarball leaves out; its own configure does not.
echo "build-libraries: zlib" >&2
(cd "$(src zlib)" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" > "$work/zlib.log" 2>&1 &&
  emmake make -j "$jobs" install >> "$work/zlib.log" 2>&1) || { tail -30 "$work/zlib.log" >&2; exit 1; }
zlib=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cmake_build libpng "$(src libpng1.6)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
cmake_build freetype "$(src freetype)" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_BUILD_UTILS=OFF -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
# Without threads: the page needs no cross-origin isolation.
cmake_build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_build sdl2-image "$(src libsdl2-image)" "${sdl[@]}" "${zlib[@]}" -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a"
cmake_build sdl2-ttf "$(src libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=ON -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz"
cmake_build sdl2-mixer "$(src libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
printf '%s\n' "$versions" > "$prefix/versions.txt"
touch "$prefix/.complete"
echo "$prefix"
