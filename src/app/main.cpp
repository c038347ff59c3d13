/*
 * The settings files fill the options first, and CommandLine::Parse then receives them with the
 * arguments. Help, version and a bad command line end here, while any other run returns the result
 * of ZestoraApp::Run as the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SettingsFile.h"
#include "app/ZestoraApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  AppOptions settings;
  for (const std::string& file : SettingsFile::Paths())
    for (const std::string& warning : SettingsFile::Apply(file, settings))
      std::fprintf(stderr, "zestora: warning: %s\n", warning.c_str());
  CommandLine command = CommandLine::Parse(args, settings);
  switch (command.action) {
    case CommandLine::Action::Help: std::fputs(CommandLine::Usage().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::printf("zestora %s\n", ZESTORA_VERSION); return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "zestora: %s\nTry zestora --help.\n", command.error.c_str());
      // 2 marks a bad command line, apart from the 1 of a failed run.
      return 2;
    case CommandLine::Action::Run: break;
  }
  return ZestoraApp::Run(command.options);
}
