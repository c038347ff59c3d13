/*
 * Feeds the text of a user directories file to XdgUserDirs::Parse and compares the folder it
 * finds, where an empty string means that no entry was usable.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/XdgUserDirs.h"

TEST(XdgUserDirsTest, ReadsThePicturesFolderTheWayTheFileIsWritten) {
  const std::string home = "/home/kim";
  const struct {
    const char* text;
    const char* folder;
  } cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/kim/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos/\"", "/srv/photos"},
      {"  XDG_PICTURES_DIR=\"$HOME/My Pictures\"  \r\n", "/home/kim/My Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/Say \\\"cheese\\\"\"", "/home/kim/Say \"cheese\""},
      {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", "/home/kim/B"},
      {"XDG_PICTURES_DIR=\"$HOME\"", ""},                   // switched off
      {"XDG_PICTURES_DIR=\"$HOME/\"", ""},
      {"XDG_PICTURES_DIR=\"Pictures\"", ""},                // relative: refused
      {"XDG_PICTURES_DIR=\"../../etc\"", ""},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", ""},
      {"XDG_PICTURES_DIR=$HOME/Bilder", ""},                // unquoted: not read
      {"XDG_PICTURES_DIR=\"$(rm -rf ~)\"", ""},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"rel\"\n", "/home/kim/A"},
      {"XDG_PICTURES_DIRS=\"/x\"\nXDG_MUSIC_DIR=\"/y\"", ""},
      {"", ""},
  };
  // Of several entries the last usable one wins: $HOME/B replaces $HOME/A, but the relative rel
  // leaves $HOME/A standing. The text is printed to tell which row failed.
  for (const auto& c : cases) EXPECT_EQ(XdgUserDirs::Parse(c.text, "PICTURES", home), c.folder) << c.text;
  // Put in front of /P, an empty home would give a folder at the root of the file system, so the
  // entry has to yield nothing.
  EXPECT_EQ(XdgUserDirs::Parse("XDG_PICTURES_DIR=\"$HOME/P\"", "PICTURES", ""), "") << "no home to put it in";
}
