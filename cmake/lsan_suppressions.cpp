// Linked into the sanitizer builds only: third-party libraries that keep allocations for the
// whole process (font configuration, the SDL video and sound drivers) are not our leaks.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libSDL2\n"
         "leak:libdbus\n"
         "leak:libX11\n"
         "leak:libasound\n"
         "leak:libpulse\n"
         "leak:libxkbcommon\n";
}
