// SPDX-License-Identifier: GPL-3.0-or-later
// Unit names made from paths, checked against systemd-escape --path where it
// can run, and the words of a unit's command line.
#include "app/cli/UnitNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/CommandRunner.h"
#include "tests/support/TestTree.h"

namespace {

using cli::EscapedPath;

// systemd-escape's answer for the path, without its line break; "" when it
// cannot run or refuses the path.
std::string SystemdEscape(testing_support::TestTree& tree, const std::string& path) {
  const std::string out = tree.Path("escaped");
  platform::PosixCommandRunner runner;
  if (!runner.Run({"sh", "-c", "systemd-escape --path -- \"$1\" >\"$0\" 2>/dev/null", out, path})
           .Succeeded())
    return "";
  std::ifstream in(out, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string escaped = text.str();
  if (!escaped.empty() && escaped.back() == '\n') escaped.pop_back();
  return escaped;
}

TEST(UnitNames, PathsEscapeAsSystemdEscapesThem) {
  const struct {
    std::string path;
    std::string escaped;
  } cases[] = {
      {"/", "-"},
      {"//", "-"},
      {"/media/usb", "media-usb"},
      {"/media/usb/", "media-usb"},
      {"/media//usb/./disk", "media-usb-disk"},
      {"/media/usb-disk", "media-usb\\x2ddisk"},
      {"/media/ann/My Disk", "media-ann-My\\x20Disk"},
      {"/mnt/.hidden/.x", "mnt-.hidden-.x"},
      {"/.hidden", "\\x2ehidden"},
      {"/mnt/a\\b", "mnt-a\\x5cb"},
      {"/mnt/a:b_c.d", "mnt-a:b_c.d"},
      {"/media/M\xc3\xbcller", "media-M\\xc3\\xbcller"},
      {"/mnt/50% $HOME", "mnt-50\\x25\\x20\\x24HOME"},
  };
  testing_support::TestTree tree;
  const bool haveTool = !SystemdEscape(tree, "/").empty();
  if (!haveTool)
    std::printf("systemd-escape cannot run here: only the expected names are checked\n");
  for (const auto& [path, escaped] : cases) {
    EXPECT_EQ(EscapedPath(path), escaped) << path;
    if (haveTool) {
      EXPECT_EQ(EscapedPath(path), SystemdEscape(tree, path)) << path;
    }
  }
  // A ".." component gets no name, as systemd-escape refuses it; nor does a
  // path that is not absolute, which no mount point or setup file has.
  EXPECT_EQ(EscapedPath("/media/../etc"), "");
  if (haveTool) {
    EXPECT_EQ(SystemdEscape(tree, "/media/../etc"), "");
  }
  EXPECT_EQ(EscapedPath(""), "");
  EXPECT_EQ(EscapedPath("media/usb"), "");
}

TEST(UnitNames, MountUnitsAndTheirLengthLimit) {
  EXPECT_EQ(cli::MountUnitName("/"), "-.mount");
  EXPECT_EQ(cli::MountUnitName("/media/usb-disk"), "media-usb\\x2ddisk.mount");
  EXPECT_EQ(cli::MountUnitName("/" + std::string(249, 'a')), std::string(249, 'a') + ".mount");
  EXPECT_EQ(cli::MountUnitName("/" + std::string(250, 'a')), "");
}

TEST(UnitNames, ExecWordsAreQuotedOnlyWhereNeededAndExpandNothing) {
  const struct {
    std::string word;
    std::string written;
  } cases[] = {
      {"/usr/bin/quillmere-cli", "/usr/bin/quillmere-cli"},
      {"--quiet", "--quiet"},
      {"/home/ann/M\xc3\xbcller.qmb", "/home/ann/M\xc3\xbcller.qmb"},
      {"/home/ann/my setup.qmb", "\"/home/ann/my setup.qmb\""},
      {"/a \"b\" c\\d", "\"/a \\\"b\\\" c\\\\d\""},
      {"/100%/$HOME;", "\"/100%%/$$HOME;\""},
      {"/it's", "\"/it's\""},
  };
  for (const auto& [word, written] : cases) EXPECT_EQ(cli::ExecWord(word), written) << word;
  EXPECT_EQ(cli::WithoutSpecifiers("50% of %h"), "50%% of %%h");
  // The program: specifiers doubled, but no variables, which are not expanded there.
  EXPECT_EQ(cli::ExecProgram("/opt/q/quillmere-cli"), "/opt/q/quillmere-cli");
  EXPECT_EQ(cli::ExecProgram("/opt/my $q 100%/quillmere-cli"),
            "\"/opt/my $q 100%%/quillmere-cli\"");
  EXPECT_EQ(cli::ExecProgram("/opt/it's/quillmere-cli"), "");
  EXPECT_EQ(cli::ExecProgram("/opt/a\\b/quillmere-cli"), "");
}

}  // namespace
