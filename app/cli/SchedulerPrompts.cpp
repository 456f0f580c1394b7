#include "app/cli/SchedulerPrompts.h"

#include "app/cli/Texts.h"
#include "common/text/Text.h"
#include "engine/OperationDriver.h"

namespace cli {

platform::Answer SchedulerPrompts::Answer(const platform::Message& message) const {
  if (message.buttons == platform::Buttons::Ok) return platform::Answer::Ok;
  return message.title == engine::kCreateFolderTitle && createTarget_ ? platform::Answer::Yes
                                                                      : platform::Answer::No;
}

platform::Answer SchedulerPrompts::ShowMessage(const platform::Message& message) {
  const std::string text = text::ReplaceAll(message.text, "\r\n", "\n");
  Note(message.title.empty() ? text : message.title + ": " + text);
  const platform::Answer answer = Answer(message);
  if (message.buttons != platform::Buttons::YesNo) return answer;
  if (answer == platform::Answer::Yes) {
    Note(kAnsweredYesCreateTarget);
  } else if (message.title == engine::kCreateFolderTitle) {
    Note(kAnsweredNoCreateTarget);
  } else {
    Note(kAnsweredNo);
  }
  return answer;
}

void SchedulerPrompts::Note(const std::string& text) {
  progress_.Clear();
  std::fprintf(stream_, "%s%s\n", kNotePrefix.c_str(), text.c_str());
  std::fflush(stream_);
}

}  // namespace cli
