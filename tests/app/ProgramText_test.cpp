#include "app/ProgramText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "common/Messages.h"
#include "tests/support/ScriptedPrompts.h"

TEST(CommandLine, IsTheArgumentsAfterTheProgramJoinedByBlanks) {
  const char* none[] = {"quillmere"};
  const char* two[] = {"quillmere", "a b", "ShutDown"};
  EXPECT_EQ(app::CommandLineText(1, none), "");
  EXPECT_EQ(app::CommandLineText(3, two), "a b ShutDown");
}

TEST(ProgramTextLoading, MissingFileIsReportedAsCriticalWithThePath) {
  testing_support::ScriptedPrompts prompts;
  prompts.Ok();
  common::MessageCatalogue texts;
  const std::string folder = std::filesystem::temp_directory_path() / "qm-no-such-folder";
  EXPECT_FALSE(app::LoadProgramText(texts, folder, prompts));

  const testing_support::AskedPrompt& shown = prompts.Last();
  EXPECT_EQ(shown.text, "Cannot open file containing program text.\r\n" + folder + "/qmb.dat");
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(shown.icon, platform::Icon::Critical);
  EXPECT_EQ(shown.buttons, platform::Buttons::Ok);
}

TEST(ProgramTextLoading, TheShippedFileLoadsWithoutAWord) {
  testing_support::ScriptedPrompts prompts;
  common::MessageCatalogue texts;
  EXPECT_TRUE(app::LoadProgramText(texts, std::string(QM_SOURCE_DIR) + "/common", prompts));
  EXPECT_FALSE(texts.GetText(msg::kProgramName).empty());
}
