// The command line: read as one text, whether it asks for an unattended run and
// for the shutdown after it, and the two questions answered before any window.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DisplayCheck.h"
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
  EXPECT_EQ(Reply({"-h"}), app::UsageText());
  EXPECT_EQ(Reply({"--version"}), "Quillmere 1.06\n");
  // Asked for among other words, help still wins over a back-up, and over the version.
  EXPECT_EQ(Reply({"shutdown", "--help"}), app::UsageText());
  EXPECT_EQ(Reply({"--version", "--help"}), app::UsageText());
  EXPECT_TRUE(app::UsageText().starts_with("Usage: quillmere"));
}

TEST(InformationOptions, EveryOtherCommandLineKeepsItsMeaning) {
  for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
           {}, {"x"}, {"-H"}, {"--HELP"}, {"help"}, {"--help=yes"}, {"--versions"}, {"a --help b"}})
    EXPECT_EQ(Reply(arguments), std::nullopt) << (arguments.empty() ? "" : arguments[0]);
}

// What is left once Qt has taken its own options: a word that looks like an
// option is refused, every other word keeps the command line's meaning.
TEST(CommandLine, AWordThatLooksLikeAnOptionIsRefused) {
  const struct {
    std::vector<const char*> arguments;
    std::string refused;
  } cases[] = {
      {{}, ""},
      {{"backup"}, ""},
      {{"/SHUTDOWN"}, ""},
      {{"a-b", "x-"}, ""},
      {{"--dry-run"}, "--dry-run"},
      {{"backup", "--no-shutdown"}, "--no-shutdown"},
      {{"-"}, "-"},
      {{"-x", "-y"}, "-x"},
  };
  for (auto [arguments, refused] : cases) {
    arguments.insert(arguments.begin(), "quillmere");
    EXPECT_EQ(app::UnknownOption(static_cast<int>(arguments.size()), arguments.data()), refused)
        << refused;
  }
}

TEST(DisplayCheck, ADisplayOrAPlatformThatNeedsNone) {
  const struct {
    const char* display;
    const char* wayland;
    const char* platform;  // QT_QPA_PLATFORM
    std::vector<const char*> arguments;
    bool shown;
  } cases[] = {
      {":0", nullptr, nullptr, {}, true},
      {nullptr, "wayland-0", nullptr, {}, true},
      {nullptr, nullptr, nullptr, {}, false},
      {"", "", "", {}, false},
      {nullptr, nullptr, "offscreen", {}, true},
      {nullptr, nullptr, "vnc:size=800x600", {}, true},
      {nullptr, nullptr, "xcb", {}, false},
      {nullptr, nullptr, "wayland;offscreen", {}, true},
      {nullptr, nullptr, nullptr, {"-platform", "minimal"}, true},
      {nullptr, nullptr, "offscreen", {"-platform", "xcb"}, false},
      {nullptr, nullptr, nullptr, {"-platform"}, false},
  };
  for (auto c : cases) {
    c.arguments.insert(c.arguments.begin(), "quillmere");
    const auto environment = [&c](const char* name) -> const char* {
      const std::string variable = name;
      if (variable == "DISPLAY") return c.display;
      if (variable == "WAYLAND_DISPLAY") return c.wayland;
      return variable == "QT_QPA_PLATFORM" ? c.platform : nullptr;
    };
    EXPECT_EQ(
        app::HasDisplay(static_cast<int>(c.arguments.size()), c.arguments.data(), environment),
        c.shown)
        << (c.platform ? c.platform : "") << " " << c.arguments.size();
  }
  EXPECT_NE(app::NoDisplayText().find("quillmere-cli"), std::string::npos);
}

}  // namespace
