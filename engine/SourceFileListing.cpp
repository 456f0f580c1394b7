// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SourceFileListing.h"

#include <string>
#include <vector>

#include "common/LineBreak.h"
#include "common/Messages.h"
#include "common/QuickSort.h"
#include "common/text/Text.h"
#include "engine/Texts.h"

namespace engine {

namespace {

using common::kCrLf;

struct FileList {
  std::vector<std::string> entries;  // "name (1,234 bytes)", sorted ignoring case
  double total = 0;                  // bytes
};

std::string NumberOfFilesText(const common::MessageCatalogue& texts, std::int32_t n) {
  if (n == 1) return texts.GetText(msg::kOneFile);
  return text::ReplaceAll(texts.GetText(msg::kNumberOfFiles), "999", text::FormatGrouped(n, 0));
}

// The folder's files as they are now: a file added or removed since the count
// is listed or left out, never shown as an empty line.
FileList ReadFileList(OperationContext& ctx) {
  FileList list;
  platform::FolderListing listing;
  platform::FsError error;
  if (!ctx.fs.ListFolder(ctx.setup.sourceFolder, platform::ListDetail::Full, listing, error)) {
    ctx.prompts.Inform(error.description, ctx.choices.listButtonCaption,
                       platform::Icon::Exclamation);
    return list;
  }
  list.entries.reserve(listing.files.size());
  for (const platform::FileEntry& file : listing.files) {
    const double size = static_cast<double>(file.size);
    list.entries.push_back(file.name + " (" + text::FormatBytes(size, false) + ")");
    list.total += size;
  }
  common::SortStrings(list.entries, 0, static_cast<int>(list.entries.size()) - 1, true, 1);
  return list;
}

void ShowListingWindow(OperationContext& ctx, std::int32_t n) {
  ReportSink& report = ctx.report;
  const common::MessageCatalogue& texts = ctx.texts;
  const std::string& source = ctx.setup.sourceFolder;
  report.SetCaption(texts.GetText(msg::kFilesInSourceFolder));
  report.SetReportText(texts.GetText(msg::kFilesIn) + " " + source + kCrLf + kCrLf);
  report.SetLabelText(ReportLabel::lblSourceDirpath, source);
  report.SetLabelText(ReportLabel::lblTargetDirpath, NumberOfFilesText(texts, n));
  report.SetLabelText(ReportLabel::lblFileHeading, "");
  report.ShowForNewReport();
  report.SetReportButtons(false, false, texts.GetText(msg::kPause), false, "");
}

void WriteEntries(OperationContext& ctx, const std::vector<std::string>& entries) {
  ctx.report.SetReportButtons(false, true, kPauseButtonCaption, false, "");
  ctx.report.Repaint();
  for (const std::string& entry : entries) {
    ctx.report.Output(entry, true);
    if (ctx.run.blnStop) break;
  }
}

void WriteTotal(OperationContext& ctx, double total) {
  const common::MessageCatalogue& texts = ctx.texts;
  ctx.report.AppendToReport(kCrLf + texts.GetText(msg::kTotalSize) + " " +
                            text::FormatBytesAndMb(total, false));
  if (ctx.setup.excludeFilesInSourceFolder == setup::CheckBox::Ticked)
    ctx.report.AppendToReport(std::string(kCrLf) + kCrLf +
                              texts.GetText(msg::kSourceFilesExcluded));
  ctx.report.MoveCaretToEnd();
}

}  // namespace

void ListSourceFiles(OperationContext& ctx, OperationHost& host, std::int32_t n) {
  if (n < 1) return;
  // The stop request of a cancelled run before must not end this listing.
  ctx.run.blnStop = false;
  ShowListingWindow(ctx, n);
  const FileList list = ReadFileList(ctx);
  WriteEntries(ctx, list.entries);
  WriteTotal(ctx, list.total);
  ctx.report.SetReportButtons(true, false, "", true, ctx.texts.GetText(msg::kClose));
  host.EnableReportScreenButton();
}

}  // namespace engine
