// The command line: read as one text, whether it asks for an unattended run and
// for the shutdown after it, and the two questions answered before any window.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InformationOptions.h"

namespace {

TEST(CommandLine, IsTheArgumentsAfterTheProgramJoinedByBlanks) {
  const char* none[] = {"quillmere"};
  const char* two[] = {"quillmere", "a b", "ShutDown"};
  EXPECT_EQ(app::CommandLineText(1, none), "");
  EXPECT_EQ(app::CommandLineText(3, two), "a b ShutDown");
}

TEST(CommandLine, AnyTextAsksForAnUnattendedRun) {
  EXPECT_FALSE(app::AsksForUnattendedRun(""));
  for (const std::string line : {"x", " ", "/home/ann/work.qmb", "shutdown", "--helpme"})
    EXPECT_TRUE(app::AsksForUnattendedRun(line)) << line;
}

TEST(CommandLine, ShutdownInAnyCaseAnywhereAsksForTheShutdown) {
  const struct {
    std::string line;
    bool shutdown;
  } cases[] = {
      {"shutdown", true},
      {"ShutDown", true},
      {"SHUTDOWN", true},
      {"/Shutdown", true},
      {"backup noshutdownplease", true},
      {"é shutdown ü", true},
      {"", false},
      {"x", false},
      {"shut down", false},
      {"/home/ann/work.qmb", false},
      {"shutdow", false},
  };
  for (const auto& [line, shutdown] : cases)
    EXPECT_EQ(app::AsksForShutdown(line), shutdown) << line;
}

std::optional<std::string> Reply(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quillmere");
  return app::InformationOptionText(static_cast<int>(arguments.size()), arguments.data());
}

TEST(InformationOptions, HelpAndVersionAreAnsweredWithoutARun) {
  EXPECT_EQ(Reply({"--help"}), app::UsageText());
  // The name and version on a line of their own, then the licence.
  const std::string version = Reply({"--version"}).value_or("");
  EXPECT_EQ(version.rfind("Quillmere 1.06\n", 0), 0u) << version;
  EXPECT_NE(version.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos);
  EXPECT_NE(version.find("\nThere is NO WARRANTY"), std::string::npos) << version;
  // Asked for among other words, help still wins over a back-up, and over the version.
  EXPECT_EQ(Reply({"shutdown", "--help"}), app::UsageText());
  EXPECT_EQ(Reply({"--version", "--help"}), app::UsageText());
  EXPECT_TRUE(app::UsageText().starts_with("Usage: quillmere"));
}

TEST(InformationOptions, EveryOtherCommandLineKeepsItsMeaning) {
  for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
           {}, {"x"}, {"-h"}, {"--HELP"}, {"help"}, {"--help=yes"}, {"--versions"}, {"a --help b"}})
    EXPECT_EQ(Reply(arguments), std::nullopt) << (arguments.empty() ? "" : arguments[0]);
}

}  // namespace
