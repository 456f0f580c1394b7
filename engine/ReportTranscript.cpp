// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ReportTranscript.h"

#include "common/Utf8.h"

namespace engine {

void ReportTranscript::Append(std::string_view text) {
  pending_.append(text);
  HandOnEndedLines();
}

void ReportTranscript::Replace(std::string_view text) {
  pending_.assign(text);
}

void ReportTranscript::CutBack(long codePoints) {
  if (codePoints <= 0) return;
  pending_.resize(common::utf8::OffsetOfLast(pending_, codePoints));
}

void ReportTranscript::Finish() {
  HandOnEndedLines();
  if (pending_.empty()) return;
  HandOn(pending_);
  handedOnLength_ += common::utf8::Count(pending_);
  endedWithCrLf_ = false;
  pending_.clear();
}

long ReportTranscript::Length() const {
  return handedOnLength_ + common::utf8::Count(pending_);
}

bool ReportTranscript::EndsWithLineBreak() const {
  if (pending_.empty()) return endedWithCrLf_;
  return pending_.size() >= 2 && pending_.compare(pending_.size() - 2, 2, "\r\n") == 0;
}

void ReportTranscript::HandOnEndedLines() {
  const std::size_t lastBreak = pending_.rfind('\n');
  if (lastBreak == std::string::npos) return;
  const std::string_view ended(pending_.data(), lastBreak + 1);
  for (std::size_t start = 0; start < ended.size();) {
    const std::size_t end = ended.find('\n', start);
    const bool crLf = end > start && ended[end - 1] == '\r';
    HandOn(ended.substr(start, end - start - (crLf ? 1 : 0)));
    endedWithCrLf_ = crLf;
    start = end + 1;
  }
  handedOnLength_ += common::utf8::Count(ended);
  pending_.erase(0, lastBreak + 1);
}

void ReportTranscript::HandOn(std::string_view line) {
  for (ReportLines* output : outputs_) output->WriteLine(line);
}

}  // namespace engine
