/*
 * Turns the settings files and the command line into an exit code: prints help or the version,
 * reports a bad command line with 2, or hands over to ZestoraApp::Run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/StartSettings.h"
#include "app/ZestoraApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  StartSettings start = StartSettings::Read(SettingsFile::Paths(), args);
  // Printed before the switch, so a bad settings line is reported even with a help request or a
  // command-line error.
  for (const std::string& warning : start.warnings) std::fprintf(stderr, "zestora: warning: %s\n", warning.c_str());
  const CommandLine& command = start.command;
  switch (command.action) {
    case CommandLine::Action::Help: std::fputs(CommandLine::Usage().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::printf("zestora %s\n", ZESTORA_VERSION); return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "zestora: %s\nTry zestora --help.\n", command.error.c_str());
      return 2;
    case CommandLine::Action::Run: break;
  }
  for (const std::string& note : start.notes) std::fprintf(stderr, "zestora: %s\n", note.c_str());
  return ZestoraApp::Run(command.options);
}
