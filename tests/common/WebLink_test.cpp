// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web address: nothing said on success, and the failure's message.
#include "common/WebLink.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

using testing_support::RecordingUrlOpener;
using testing_support::ScriptedPrompts;

TEST(WebLink, AnOpenedAddressSaysNothing) {
  RecordingUrlOpener opener;
  ScriptedPrompts prompts;
  common::OpenWebPage("https://www.example.org", opener, prompts);
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://www.example.org"});
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST(WebLink, AFailureIsExplainedWithItsNumber) {
  const struct {
    std::string address;
    int result;
    std::string text;
  } cases[] = {
      {"https://www.Example.ORG", 31,
       "Error launching web browser, error code = 31.\r\n\r\n"
       "File extension 'org' is not associated with any application program."},
      // No point in the part after the last separator: the extension is empty.
      {"https://example.org/start", 31,
       "Error launching web browser, error code = 31.\r\n\r\n"
       "File extension '' is not associated with any application program."},
      {"https://example.org/Guide.PDF", 31,
       "Error launching web browser, error code = 31.\r\n\r\n"
       "File extension 'pdf' is not associated with any application program."},
      {"www.example.org", 8, "Error launching web browser, error code = 8.\r\n\r\nOut of memory."},
      {"www.example.org", 2,
       "Error launching web browser, error code = 2.\r\n\r\nPlease try once more."},
      {"www.example.org", 5, "Error launching web browser, error code = 5."},
  };
  for (const auto& [address, result, text] : cases) {
    RecordingUrlOpener opener;
    opener.result = result;
    ScriptedPrompts prompts;
    prompts.Ok();
    common::OpenWebPage(address, opener, prompts);
    ASSERT_EQ(prompts.Asked().size(), 1u) << address;
    EXPECT_EQ(prompts.Last().text, text) << address;
    EXPECT_EQ(prompts.Last().title, "Cannot launch web browser");
    EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(prompts.Last().buttons, platform::Buttons::Ok);
  }
}

}  // namespace
