// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's text: the report as the program builds it (UTF-8, CR LF,
// lengths in code points) and the text box that shows it with LF line breaks,
// kept in step piece by piece, never re-set on each Output; the cap past which
// the box is full; and, during a run, the transcript that follows the
// engine's own edits into the run's log.
#pragma once

#include <string>

#include "engine/ReportTranscript.h"

class QPlainTextEdit;

namespace gui {

class ReportText {
 public:
  explicit ReportText(QPlainTextEdit* box) : box_(box) {}

  const std::string& Text() const { return text_; }
  long Length() const { return length_; }
  bool EndsWithLineBreak() const;
  // Past this many characters the text box is full.
  bool PastCap() const { return length_ > kMaxSizeTextboxContents; }

  // The run's transcript from here on, or none (nullptr).
  void Follow(engine::ReportTranscript* transcript) { transcript_ = transcript; }
  // A piece of Output, for the transcript alone: a full box may drop it.
  void Log(const std::string& piece);
  // The engine's direct edits, which the transcript follows.
  void Append(const std::string& text);
  void Replace(const std::string& text);
  void CutTo(long length);

  // The window's own edits, which leave the transcript alone.
  void AppendShown(const std::string& text);
  void ReplaceShown(const std::string& text);
  // The summary makes room for the full-box notice: a tail off and "  [snip]".
  void Snip();
  void MoveCaretToEnd();
  // The box paints its latest change.
  void Refresh();

 private:
  static constexpr long kMaxSizeTextboxContents = 61440;
  static constexpr long kSnipLength = 3048;

  void CutShownTo(long length);

  QPlainTextEdit* box_;
  std::string text_;  // CR LF
  long length_ = 0;   // code points of text_
  engine::ReportTranscript* transcript_ = nullptr;
};

}  // namespace gui
