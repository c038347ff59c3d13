#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <set>

#include <fstream>
#include <regex>
#include <sstream>

#include "../app/RunZestora.h"
#include "app/CommandLine.h"
#include "PackagingSupport.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kMenuScript = "frames 5\ntap Agree\nwait 1.5\nexpect-top MainMenu\nscreenshot menu.png\n";

// The screenshot's pixels as RGB rows, or empty when it cannot be read.
std::vector<uint8_t> Pixels(const fs::path& png, int& width) {
  SDL_Surface* shot = IMG_Load(png.c_str());
  if (!shot) return {};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(shot);
  width = rgb->w;
  std::vector<uint8_t> pixels;
  for (int y = 0; y < rgb->h; ++y) {
    auto row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    pixels.insert(pixels.end(), row, row + rgb->w * 3);
  }
  SDL_FreeSurface(rgb);
  return pixels;
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    Shell install = RunShell(Quoted(CMAKE_COMMAND) + " --install " + Quoted(ZESTORA_BUILD_DIR) + " --prefix " +
                             Quoted((folder.path / "first").string()));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    // Moved as a whole after installing: nothing may point back at the install prefix.
    fs::rename(folder.path / "first", prefix);
  }
  ZestoraFolder folder;
  fs::path prefix = folder.path / "moved";
};
}  // namespace

// Everything a desktop looks for lands under the prefix, and the desktop's own checkers
// accept the launcher entry and the metainfo.
TEST_F(Installed, FilesAreWhereTheDesktopLooks) {
  for (const char* file :
       {"bin/zestora", "share/zestora/UI/app_icon.svg", "share/zestora/Sounds", "share/applications/org.zestora.Zestora.desktop",
        "share/metainfo/org.zestora.Zestora.metainfo.xml", "share/icons/hicolor/scalable/apps/org.zestora.Zestora.svg",
        "share/icons/hicolor/48x48/apps/org.zestora.Zestora.png", "share/icons/hicolor/512x512/apps/org.zestora.Zestora.png",
        "share/man/man6/zestora.6", "share/doc/zestora/LICENSE", "share/doc/zestora/zestora.conf.example"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  for (int size : {48, 64, 128, 256, 512}) {
    auto png = prefix / "share/icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" /
               "org.zestora.Zestora.png";
    SDL_Surface* icon = IMG_Load(png.c_str());
    ASSERT_TRUE(icon) << png;
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    SDL_FreeSurface(icon);
  }
  Shell desktop = RunShell("desktop-file-validate " + Quoted((prefix / "share/applications/org.zestora.Zestora.desktop").string()));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
  EXPECT_TRUE(desktop.output.empty()) << desktop.output;  // not even a hint
  Shell metainfo = RunShell("appstreamcli validate --no-net " +
                            Quoted((prefix / "share/metainfo/org.zestora.Zestora.metainfo.xml").string()));
  EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;
  EXPECT_EQ(metainfo.output.find("W:"), std::string::npos) << metainfo.output;

  // The languages travel with it: catalogues, and the launcher's and listing's own texts.
  EXPECT_TRUE(fs::exists(prefix / "share/locale/ar/LC_MESSAGES/zestora.mo"));
  EXPECT_TRUE(fs::exists(prefix / "share/locale/pt_BR/LC_MESSAGES/zestora.mo"));
  std::ifstream entry(prefix / "share/applications/org.zestora.Zestora.desktop");
  std::string entryText((std::istreambuf_iterator<char>(entry)), {});
  EXPECT_NE(entryText.find("Comment[de]=Bau einen Burger"), std::string::npos) << entryText;
  std::ifstream listing(prefix / "share/metainfo/org.zestora.Zestora.metainfo.xml");
  std::string listingText((std::istreambuf_iterator<char>(listing)), {});
  EXPECT_NE(listingText.find("<summary xml:lang=\"ar\">"), std::string::npos) << listingText;
}

// The man page explains every flag the help lists, and the parts a reader looks for.
TEST_F(Installed, TheManPageCoversEveryFlag) {
  std::ifstream in(prefix / "share/man/man6/zestora.6");
  std::stringstream text;
  text << in.rdbuf();
  std::string page = std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", ".SH SETTINGS FILE", ".SH FILES", ".SH ENVIRONMENT"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
  std::string usage = CommandLine::Usage();
  std::regex flag(R"(\n  (--[a-z-]+))");
  int flags = 0;
  for (std::sregex_iterator it(usage.begin(), usage.end(), flag), end; it != end; ++it, ++flags) {
    std::string name = (*it)[1].str();  // an entry of its own: ".TP" then the flag, with or without a value
    bool entry = page.find(".TP\n.B " + name + "\n") != std::string::npos ||
                 page.find(".TP\n.BI " + name + " ") != std::string::npos;
    EXPECT_TRUE(entry) << name;
  }
  EXPECT_GE(flags, 13);
  EXPECT_EQ(page.find('@'), std::string::npos) << "every placeholder filled in";
  // Both manual page readers take it without a complaint, its date included.
  std::string file = Quoted((prefix / "share/man/man6/zestora.6").string());
  Shell mandoc = RunShell("mandoc -T lint -W warning " + file);
  EXPECT_NE(mandoc.exitCode, 127) << "mandoc is missing (tools/setup/install-deps.sh installs it)";
  EXPECT_TRUE(mandoc.output.empty()) << mandoc.output;
  Shell groff = RunShell("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z " + file + " > /dev/null");
  EXPECT_TRUE(groff.output.empty()) << groff.output;
}

// The moved install draws the same menu as the build tree's program, from its own data folder.
TEST_F(Installed, TheMovedProgramFindsItsOwnAssetsAndDrawsTheMenu) {
  folder.Write("menu.txt", kMenuScript);
  ZestoraRun built = folder.Run("--headless --data-dir built --script menu.txt");
  ASSERT_EQ(built.exitCode, 0) << built.err;
  fs::rename(folder.path / "menu.png", folder.path / "built.png");

  folder.program = (prefix / "bin/zestora").string();
  ZestoraRun installed = folder.Run("--headless --data-dir installed --script menu.txt");
  ASSERT_EQ(installed.exitCode, 0) << installed.err;
  EXPECT_EQ(installed.err.find("not found"), std::string::npos) << installed.err;

  int width = 0, builtWidth = 0;
  auto pixels = Pixels(folder.path / "menu.png", width);
  auto expected = Pixels(folder.path / "built.png", builtWidth);
  ASSERT_EQ(width, 1280);
  ASSERT_EQ(pixels.size(), expected.size());
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < pixels.size(); i += 3 * 997) {
    ASSERT_EQ(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2], expected[i] << 16 | expected[i + 1] << 8 | expected[i + 2])
        << "pixel " << i / 3 % width << "," << i / 3 / width;
    colours.insert(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u) << "a drawn menu, not an empty frame";
}

// Without its data folder the installed program stops at once, naming where it looked, even
// with an assets folder in the current folder and the source tree's assets on disk.
TEST_F(Installed, MissingOrEmptyAssetsAreAFatalErrorNamingTheFolder) {
  fs::create_directory_symlink(fs::path(ZESTORA_SOURCE_DIR) / "assets", folder.path / "assets");
  folder.program = (prefix / "bin/zestora").string();
  fs::path data = prefix / "share/zestora";
  fs::remove_all(data);
  for (const char* state : {"missing", "empty"}) {
    ZestoraRun run = folder.Run("--headless --script -", "frames 1\n");
    EXPECT_EQ(run.exitCode, 1) << state;
    EXPECT_NE(run.err.find("pictures and sounds are missing or incomplete; looked in: " + data.string() + " ("),
              std::string::npos)
        << state << ": " << run.err;
    EXPECT_EQ(run.err.find("Zestora starting"), std::string::npos) << state;
    fs::create_directory(data);
  }
}
