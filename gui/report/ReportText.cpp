// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportText.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>

#include "common/LineBreak.h"
#include "common/Utf8.h"
#include "common/text/Text.h"
#include "gui/Texts.h"
#include "platform/qt/WidgetText.h"

namespace gui {

bool ReportText::EndsWithLineBreak() const {
  return text::EndsWith(text_, common::kCrLf);
}

void ReportText::Log(const std::string& piece) {
  if (transcript_ != nullptr) transcript_->Append(piece);
}

void ReportText::Append(const std::string& text) {
  Log(text);
  AppendShown(text);
}

void ReportText::Replace(const std::string& text) {
  if (transcript_ != nullptr) transcript_->Replace(text);
  ReplaceShown(text);
}

void ReportText::CutTo(long length) {
  // The same tail comes off the log's text, which may be longer than the
  // window's: it still holds what an emptied text box lost.
  if (transcript_ != nullptr && length < length_)
    transcript_->CutBack(length_ - std::max(0L, length));
  CutShownTo(length);
}

void ReportText::AppendShown(const std::string& text) {
  text_ += text;
  length_ += common::utf8::Count(text);
  QTextCursor end(box_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(WidgetText(text));
}

void ReportText::ReplaceShown(const std::string& text) {
  text_ = text;
  length_ = common::utf8::Count(text_);
  box_->setPlainText(WidgetText(text_));
}

void ReportText::Snip() {
  CutShownTo(length_ > kSnipLength ? length_ - kSnipLength : 0);
  AppendShown(kSnipMark);
  MoveCaretToEnd();
  Refresh();
}

void ReportText::CutShownTo(long length) {
  if (length >= length_) return;
  const std::size_t offset = common::utf8::OffsetOf(text_, length < 0 ? 0 : length);
  // The box holds the same text with LF: drop as many of its characters as the
  // cut-off tail shows as.
  const qsizetype shownTail = WidgetText(std::string_view(text_).substr(offset)).size();
  QTextCursor cut(box_->document());
  cut.movePosition(QTextCursor::End);
  cut.setPosition(std::max<qsizetype>(0, cut.position() - shownTail), QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  text_.resize(offset);
  length_ = common::utf8::Count(text_);
}

void ReportText::MoveCaretToEnd() {
  box_->moveCursor(QTextCursor::End);
}

void ReportText::Refresh() {
  box_->viewport()->update();
}

}  // namespace gui
