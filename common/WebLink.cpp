// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WebLink.h"

#include "common/LineBreak.h"
#include "common/text/Text.h"

namespace common {

namespace {

// A number as the failure message writes it: a blank stands in for a plus sign.
std::string SignedNumber(int n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

}  // namespace

std::string WebPageFailureText(const std::string& strAddress, int result) {
  std::string message = "Error launching web browser, error code =" + SignedNumber(result) + ".";
  const std::string paragraph = std::string(kCrLf) + kCrLf;
  switch (result) {
    case platform::kNoProgramForAddress:
      message += paragraph + "File extension '" + text::GetFileExtension(strAddress, true) +
                 "' is not associated with any application program.";
      break;
    case 8: message += paragraph + "Out of memory."; break;
    case 2: message += paragraph + "Please try once more."; break;
    default: break;
  }
  return message;
}

void OpenWebPage(const std::string& strAddress, platform::UrlOpener& opener,
                 platform::Prompts& prompts) {
  const int result = opener.Open(strAddress);
  if (result == 0) return;
  prompts.Inform(WebPageFailureText(strAddress, result), "Cannot launch web browser",
                 platform::Icon::Exclamation);
}

}  // namespace common
