# Cross build for arm64 (Raspberry Pi class computers) with Debian's multiarch: the cross
# compiler from g++-aarch64-linux-gnu, the arm64 -dev packages installed beside the amd64 ones
# (tools/setup/install-arm64-deps.sh). Programs the build runs (the icon renderer, test
# discovery) and the tests run through qemu-user; Debian's multiarch puts the arm64 loader and
# libraries where qemu looks by itself, so no sysroot (-L) is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_STRIP aarch64-linux-gnu-strip)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(ZESTORA_DEB_ARCH arm64 CACHE STRING "Debian architecture of the package")
