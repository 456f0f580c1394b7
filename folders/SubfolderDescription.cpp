// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders/SubfolderDescription.h"

#include <algorithm>

#include "common/text/Text.h"
#include "folders/FolderServices.h"
#include "folders/Texts.h"

namespace folders {

namespace {

std::string FilesText(long files) {
  if (files == 0) return kNoFilesAnd;
  if (files == 1) return kOneFileAnd;
  if (files > 1) return text::FormatGrouped(static_cast<double>(files), 0) + kFilesAnd;
  return "";
}

std::string SubfoldersText(long subfolders) {
  if (subfolders == 0) return kNoSubfoldersCount;
  if (subfolders == 1) return kOneSubfolder;
  if (subfolders > 1)
    return text::FormatGrouped(static_cast<double>(subfolders), 0) + kSubfoldersCount;
  return "";
}

struct CountedSize {
  double bytes = 0;
  bool over = false;  // the count stopped at its limit or failed
};

// The whole tree's size, counted over at most kSizeCountLimit files.
CountedSize TreeSize(platform::FileSystem& fs, const std::string& path) {
  TreeCount count;
  platform::FsError error;
  const bool whole =
      CountFilesInTree(fs, path, {.limit = kSizeCountLimit, .sumSizes = true}, count, error);
  return {count.totalSize, !whole || count.limitReached};
}

bool IsRecycleBin(platform::FileSystem& fs, const std::string& source, const std::string& name) {
  if (text::UpperCaseAccented(name).find("$RECYCLE.BIN") != std::string::npos) return true;
  return IsRecycleBinPath(fs, source + name, kRecycleBinNames);
}

}  // namespace

bool ListSubfoldersToDescribe(platform::FileSystem& fs, const std::string& source,
                              std::vector<std::string>& names, platform::FsError& error) {
  std::string folder = source;
  text::SetSingleTrailingSeparator(folder);
  platform::FolderListing listing;
  if (!fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error)) return false;
  names.clear();
  for (platform::FolderEntry& sub : listing.folders)
    if (!IsRecycleBin(fs, folder, sub.name)) names.push_back(std::move(sub.name));
  return true;
}

SubfolderDescription DescribeSubfolder(platform::FileSystem& fs, platform::EventLoop& events,
                                       platform::Prompts& prompts, const std::string& source,
                                       const std::string& name) {
  SubfolderDescription description;
  const std::string path = source + name;
  description.empty = FolderIsEmpty(fs, path);

  std::string errorText;
  platform::FsError error;
  long files = 0;
  double filesSize = 0;
  // A refused listing counts no files, and the subfolder count then says why.
  if (!CountFilesInFolder(fs, events, prompts, path, {.sumSizes = true}, files, filesSize, error) &&
      error.number != platform::kErrorPermissionDenied)
    errorText = error.description;
  long subfolders = 0;
  if (errorText.empty() && !CountSubfolders(fs, path, subfolders, error)) {
    errorText = error.description;
    description.refused = error.number == platform::kErrorPermissionDenied;
  }
  description.holdsNothing = errorText.empty() && files == 0 && subfolders == 0;

  std::string entry = name + " {";
  entry += errorText.empty() ? FilesText(files) + SubfoldersText(subfolders) : errorText;
  if (files > 0 || subfolders > 0) {
    CountedSize size{filesSize, false};
    if (subfolders != 0) size = TreeSize(fs, path);
    description.size = std::max(size.bytes, 0.0);
    description.sizeIsLowerBound = size.over;
    entry += ", ";
    if (size.over) entry += kOver;
    entry += text::FormatSizeKbMb(size.bytes, 2);
  }
  entry += "}";
  // A size that could not be written leaves its separator behind.
  if (text::EndsWith(entry, ", }")) entry.replace(entry.size() - 3, 3, "}");
  description.text = std::move(entry);
  return description;
}

}  // namespace folders
