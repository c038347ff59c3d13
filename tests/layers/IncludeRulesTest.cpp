// The include check the build runs before each layer compiles, with the build's own rules file,
// on probe files in a tree of their own: SDL outside the sdl layer and includes of a layer
// out of reach are refused with one line naming the file, the include and the rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "packaging/PackagingSupport.h"

namespace fs = std::filesystem;

namespace {
// Each probe becomes a three-line source file that goes through the build's awk script under one
// layer's rule, and the exit code and printed text are then compared with what the probe expects.
// Check runs inside the probe tree, so the paths it is given and the paths it prints both start at
// src/. The tree is rebuilt for each probe, and the steps must stay in that order: write the file,
// check it, compare.
struct Probe {
  std::string rule;
  std::string file;     // under the probe tree's src/
  std::string include;  // the probe's second line
  std::string refusal;  // what follows "src/FILE:2: ", empty when the include is allowed
};

// Stands before the layer's own list only where a library header is refused; a project header from
// platform/sdl, as in the scene probe, gets the list alone.
const std::string kSdlNote = "SDL, fontconfig and libpng headers only in platform/sdl; ";
// Shared by the menus and serving probes, which both fall under the game rule. The text is
// compared exactly, so a folder added to that layer must be added here too, in the same order.
const std::string kGameReach =
    "game may include only album, building, catalogue, core, menus, platform/device, platform/engine, "
    "platform/paint, platform/ui, services, serving";

// The script and the rules file are named from the source and build folders because the command
// first changes into the tree. The rule goes into the shell line unquoted, so it must be a single
// plain word.
Shell Check(const fs::path& tree, const std::string& rule, const std::string& file) {
  return RunShell("cd " + Quoted(tree.string()) + " && " + ZESTORA_AWK + " -f " +
                  Quoted(std::string(ZESTORA_SOURCE_DIR) + "/cmake/CheckIncludes.awk") + " -v rules=" +
                  Quoted(std::string(ZESTORA_BUILD_DIR) + "/layers/rules.txt") + " -v rule=" + rule + " " +
                  Quoted(file));
}
}  // namespace

TEST(IncludeRules, ForbiddenIncludesAreRefusedInOneLineAndAllowedOnesPass) {
  // Refusals quote the include in a tidy form: the probe written with two spaces after the # is
  // expected back as "#include <SDL2/SDL_mixer.h>".
  const Probe probes[] = {
      {"ui", "platform/ui/Probe.h", "#include <SDL.h>",
       "#include <SDL.h> breaks the layers: " + kSdlNote + "ui may include only platform/engine, platform/ui"},
      {"game", "menus/Probe.cpp", "#  include <SDL2/SDL_mixer.h>",
       "#include <SDL2/SDL_mixer.h> breaks the layers: " + kSdlNote + kGameReach},
      {"device", "platform/device/Probe.cpp", "#include <fontconfig/fontconfig.h>",
       "#include <fontconfig/fontconfig.h> breaks the layers: " + kSdlNote +
           "device may include only platform/device, platform/engine, platform/ui"},
      {"ui", "platform/ui/Probe.cpp", "#include \"platform/device/ShareSheet.h\"",
       "#include \"platform/device/ShareSheet.h\" breaks the layers: ui may include only platform/engine, "
       "platform/ui"},
      {"device", "platform/device/Probe.h", "#include \"platform/paint/PaintSurface.h\"",
       "#include \"platform/paint/PaintSurface.h\" breaks the layers: device may include only "
       "platform/device, platform/engine, platform/ui"},
      {"spine", "core/Probe.cpp", "#include \"services/LocalNotification.h\"",
       "#include \"services/LocalNotification.h\" breaks the layers: spine may include only catalogue, core, "
       "platform/device, platform/engine, platform/paint, platform/ui"},
      {"game", "serving/Probe.cpp", "#include \"scene/GameScene.h\"",
       "#include \"scene/GameScene.h\" breaks the layers: " + kGameReach},
      {"scene", "scene/Probe.cpp", "#include <platform/sdl/SdlWindow.h>",
       "#include <platform/sdl/SdlWindow.h> breaks the layers: scene may include only album, building, "
       "catalogue, core, menus, platform/device, platform/engine, platform/paint, platform/ui, scene, services, "
       "serving"},
      {"engine", "platform/engine/Probe.cpp", "#include \"../ui/UIWidget.h\"",
       "#include \"../ui/UIWidget.h\" climbs out of its folder: name it from src/ (engine may include only "
       "platform/engine)"},
      {"sdl", "platform/sdl/Probe.cpp", "#include <SDL.h>", ""},
      {"sdl", "platform/sdl/Probe.h", "#include \"platform/device/ShareSheet.h\"", ""},
      {"paint", "platform/paint/Probe.h", "#include \"platform/ui/UIWidget.h\"", ""},
      {"spine", "core/Probe.cpp", "#include \"catalogue/DataProvider.h\"", ""},
      {"game", "services/Probe.cpp", "#include \"core/SoundManager.h\"", ""},
      {"engine", "platform/engine/Probe.cpp", "#include <nlohmann/json.hpp>", ""},
      {"app", "app/Probe.cpp", "#include \"platform/sdl/SdlWindow.h\"", ""},
  };

  // The process id keeps test processes running at the same time out of each other's trees.
  const fs::path tree = fs::temp_directory_path() / ("zestora-include-rules-" + std::to_string(::getpid()));
  auto writeProbe = [&](const Probe& probe) {
    const fs::path path = tree / "src" / probe.file;
    fs::remove_all(tree);
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "// probe\n" << probe.include << "\n#include <vector>\n";
    return "src/" + probe.file;
  };
  for (const Probe& probe : probes) {
    const std::string file = writeProbe(probe);
    const Shell check = Check(tree, probe.rule, file);
    EXPECT_EQ(check.exitCode, probe.refusal.empty() ? 0 : 1) << probe.include;
    // Comparing the whole output also proves that the harmless <vector> line adds no message of
    // its own.
    EXPECT_EQ(check.output, probe.refusal.empty() ? "" : file + ":2: " + probe.refusal + "\n");
  }
  // A rule the build never wrote is an error of its own, never a pass.
  const Shell unknown = Check(tree, "nosuchlayer", writeProbe(probes[0]));
  // The same probe exits with 1 under its real rule, so 2 tells a missing rule from a forbidden
  // include.
  EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
  // Failed expectations do not end the test, so the tree is removed after them as well.
  fs::remove_all(tree);
}
