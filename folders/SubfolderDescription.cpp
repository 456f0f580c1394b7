#include "folders/SubfolderDescription.h"

#include <algorithm>

#include "common/text/Text.h"
#include "folders/FolderServices.h"

namespace folders {

namespace {

constexpr const char* kEveryFile = "*.*";

std::string FilesText(long files) {
  if (files == 0) return "no files and ";
  if (files == 1) return "1 file and ";
  if (files > 1) return text::FormatGrouped(static_cast<double>(files), 0) + " files and ";
  return "";
}

std::string SubfoldersText(long subfolders) {
  if (subfolders == 0) return "no subfolders";
  if (subfolders == 1) return "1 subfolder";
  if (subfolders > 1)
    return text::FormatGrouped(static_cast<double>(subfolders), 0) + " subfolders";
  return "";
}

struct CountedSize {
  double bytes = 0;
  bool over = false;  // the count stopped at its limit or failed
};

// The whole tree's size, counted over at most kSizeCountLimit files.
CountedSize TreeSize(platform::FileSystem& fs, const std::string& path) {
  CountedSize size;
  long files = 0;
  long limit = kSizeCountLimit;
  int errorNumber = 0;
  CountFilesInTree(fs, true, path, kEveryFile, files, limit, true, size.bytes, errorNumber);
  size.over = limit == -2 || errorNumber >= 1;
  return size;
}

bool IsRecycleBin(platform::FileSystem& fs, const std::string& source, const std::string& name) {
  if (text::UpperCaseAccented(name).find("$RECYCLE.BIN") != std::string::npos) return true;
  return IsRecycleBinPath(fs, source + name, kRecycleBinNames);
}

}  // namespace

SourceSubfolders ListSubfoldersToDescribe(platform::FileSystem& fs, const std::string& source) {
  SourceSubfolders result;
  std::string folder = source;
  text::SetSingleTrailingSeparator(folder);
  platform::FolderListing listing;
  platform::FsError error;
  if (!fs.ListFolder(folder, platform::ListDetail::NamesOnly, listing, error)) {
    result.errorText = error.description;
    return result;
  }
  for (platform::FolderEntry& sub : listing.folders)
    if (!IsRecycleBin(fs, folder, sub.name)) result.names.push_back(std::move(sub.name));
  return result;
}

SubfolderDescription DescribeSubfolder(platform::FileSystem& fs, platform::EventLoop& events,
                                       platform::Prompts& prompts, const std::string& source,
                                       const std::string& name) {
  SubfolderDescription description;
  const std::string path = source + name;
  bool denied = false;
  description.empty = FolderIsEmpty(fs, path, denied);

  std::string errorText;
  double filesSize = -1;  // -1: sum the sizes
  const long files = CountFilesInFolder(fs, events, prompts, path, kEveryFile, false, false,
                                        errorText, filesSize, denied);
  long subfolders = 0;
  if (errorText.empty()) {
    int errorNumber = 0;
    subfolders = CountSubfolders(fs, path, errorText, errorNumber);
  }

  std::string entry = name + " {";
  entry += errorText.empty() ? FilesText(files) + SubfoldersText(subfolders) : errorText;
  if (files > 0 || subfolders > 0) {
    CountedSize size{filesSize, false};
    if (subfolders != 0) size = TreeSize(fs, path);
    description.size = std::max(size.bytes, 0.0);
    entry += ", ";
    if (size.over) entry += "over ";
    entry += text::FormatSizeKbMb(size.bytes, 2);
  }
  entry += "}";
  // A size that could not be written leaves its separator behind.
  if (text::EndsWith(entry, ", }")) entry.replace(entry.size() - 3, 3, "}");
  description.text = std::move(entry);
  return description;
}

}  // namespace folders
