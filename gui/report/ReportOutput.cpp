// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/report/ReportOutput.h"

#include "common/LineBreak.h"
#include "gui/report/FullTextBoxWait.h"
#include "gui/report/ProgressLabels.h"
#include "gui/report/ReportHost.h"
#include "gui/report/ReportLayout.h"
#include "gui/report/ReportPause.h"
#include "gui/report/ReportText.h"
#include "gui/report/ReportWindow.h"
#include "gui/widgets/FormRoutines.h"
#include "platform/qt/WidgetText.h"

namespace gui {

using common::kCrLf;

ReportOutput::ReportOutput(ReportWindow& window, ReportHost& host, platform::EventLoop& events,
                           const Parts& parts)
    : window_(window), host_(host), events_(events), parts_(parts) {}

void ReportOutput::Output(const std::string& text, bool lineBreak) {
  // The log takes every piece, also one that a full text box drops.
  parts_.text.Log(text);
  if (lineBreak) parts_.text.Log(kCrLf);
  RestoreIfMinimised(&window_);
  RestoreIfMinimised(window_.parentWidget());
  if (parts_.text.Length() > ReportLayout::kMaxSizeForSmallReportWindow &&
      !host_.DetailedReportsSuppressed())
    parts_.layout.Enlarge();
  // Tested before appending: the text may pass the cap by one piece.
  if (parts_.text.PastCap()) host_.RunState().blnReportBufferFull = true;
  if (host_.RunState().blnReportBufferFull) {
    parts_.wait.EmptyFullTextBox();
    return;
  }
  if (!lineBreak) {
    parts_.text.AppendShown(text);
  } else {
    parts_.text.AppendShown(text + kCrLf);
    parts_.text.MoveCaretToEnd();
    parts_.text.Refresh();
  }
  events_.ProcessEvents();
}

long ReportOutput::ReportLength() const {
  return parts_.text.Length();
}

bool ReportOutput::ReportEndsWithLineBreak() const {
  return parts_.text.EndsWithLineBreak();
}

void ReportOutput::AppendToReport(const std::string& text) {
  parts_.text.Append(text);
}

void ReportOutput::SetReportText(const std::string& text) {
  parts_.text.Replace(text);
}

void ReportOutput::CutReportTo(long length) {
  parts_.text.CutTo(length);
}

void ReportOutput::MoveCaretToEnd() {
  parts_.text.MoveCaretToEnd();
}

void ReportOutput::SetLabelText(engine::ReportLabel label, const std::string& text) {
  parts_.labels.SetText(label, text);
}

void ReportOutput::SetLabelVisible(engine::ReportLabel label, bool visible) {
  parts_.labels.SetVisible(label, visible);
}

void ReportOutput::WaitWhilePaused() {
  parts_.pause.PauseOrContinue();
}

void ReportOutput::Repaint() {
  // The labels and the text box schedule their own paints when they change;
  // repainting the whole window here, once per folder, would cost more than the
  // back-up itself on trees of small files.
  parts_.labels.Flush();
}

void ReportOutput::BringForwardIfVisible() {
  gui::BringForwardIfVisible(window_);
}

void ReportOutput::SetCaption(const std::string& caption) {
  window_.setWindowTitle(WidgetText(caption));
}

void ReportOutput::ShowForNewReport() {
  parts_.wait.Restart();
  window_.ShowAndActivate();
}

void ReportOutput::SetReportButtons(bool blnCopyToClipboardVisible, bool blnPauseContinueVisible,
                                    const std::string& strPauseContinueCaption,
                                    bool blnCancelCloseVisible,
                                    const std::string& strCancelCloseCaption) {
  ReportButtons buttons{.copyToClipboard = blnCopyToClipboardVisible};
  if (blnPauseContinueVisible) buttons.pauseContinue = strPauseContinueCaption;
  if (blnCancelCloseVisible) buttons.cancelClose = strCancelCloseCaption;
  window_.SetReportButtons(buttons);
}

}  // namespace gui
