// SPDX-License-Identifier: GPL-3.0-or-later
// The report window as the engine sees it: the report text it writes into, the
// progress labels and the pause. What the walk and the window both read and
// set (the full buffer, the pause) is the run's (engine::RunState).
//
// The report window implements it; everything Output does beyond appending
// (growing the window, the buffer cap with its waits, "[snip]", yielding) is
// the window's own. Texts are UTF-8 with CR LF line breaks; lengths count code
// points.
#pragma once

#include <string>

namespace engine {

enum class ReportLabel {
  lblSourceDirpath,  // the source folder being walked
  lblTargetDirpath,  // the parallel target folder
  lblFileHeading,    // heading of the file line: "File now being copied: "
  lblFileName,       // the file now being copied
  lblBytesCopied,    // bytes and files copied so far
  lblFreeSpace,      // free space on the target drive
  lblTimeLeft,       // a copying run: done of the totals, the elapsed time and the time left
};

class ReportSink {
 public:
  virtual ~ReportSink() = default;

  // Appends the text, and a line break when blnCRLF, with all the rules of the
  // window's Output (it yields once to pending window messages).
  virtual void Output(const std::string& strText, bool blnCRLF) = 0;

  // The report text's length in code points.
  virtual long ReportLength() const = 0;
  virtual bool ReportEndsWithLineBreak() const = 0;
  // Appends to the report text directly: no growth, no cap, no yield, no repaint.
  virtual void AppendToReport(const std::string& text) = 0;
  // Replaces the whole report text (emptied at the start of a run, header line).
  virtual void SetReportText(const std::string& text) = 0;
  // Cuts the report text back to its first `length` code points.
  virtual void CutReportTo(long length) = 0;
  virtual void MoveCaretToEnd() = 0;

  // Sets a label's caption and repaints it at once.
  virtual void SetLabelText(ReportLabel label, const std::string& text) = 0;
  // Shows or hides a label (lblBytesCopied, lblFreeSpace) and repaints it.
  virtual void SetLabelVisible(ReportLabel label, bool visible) = 0;

  // Pauses the run as the pause button does, and returns only when the user
  // continues (or cancels, which sets blnStop).
  virtual void WaitWhilePaused() = 0;
  // Repaints the report window.
  virtual void Repaint() = 0;
  // Brings the report window forward when it is visible.
  virtual void BringForwardIfVisible() = 0;

  // The window itself. An operation's run leaves these to the main window; the
  // source file listing, which is not an operation, asks for them here.
  // The window's caption.
  virtual void SetCaption(const std::string& /*caption*/) {}
  // The buffer-full wait starts again at 15 seconds; the window is laid out
  // (Form_Activate) and shown, not modally.
  virtual void ShowForNewReport() {}
  // Shows, hides and labels the copy, pause/continue and cancel/close buttons.
  virtual void SetReportButtons(bool /*blnCopyToClipboardVisible*/,
                                bool /*blnPauseContinueVisible*/,
                                const std::string& /*strPauseContinueCaption*/,
                                bool /*blnCancelCloseVisible*/,
                                const std::string& /*strCancelCloseCaption*/) {}
};

}  // namespace engine
