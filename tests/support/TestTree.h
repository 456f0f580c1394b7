// SPDX-License-Identifier: GPL-3.0-or-later
// Test trees: a unique temporary folder, removed at the end, in which a test
// makes files (with content or size and modification time), folders, links and
// pipes; any failure fails the test. Also runs a check as an unprivileged user,
// so that "permission denied" happens even when the tests run as root.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// A UTC time.
timespec UtcTime(int year, int month, int day, int hour, int minute, int second,
                 long nanoseconds = 0);

class TestTree {
 public:
  TestTree();  // a new folder under $TMPDIR (else /tmp), readable by everyone
  ~TestTree();
  TestTree(const TestTree&) = delete;
  TestTree& operator=(const TestTree&) = delete;

  // The full path of a relative path in the tree ("" gives the root), without a
  // trailing separator; with one when `relative` has one.
  std::string Path(std::string_view relative = "") const;

  // Each creates missing parent folders and returns the full path.
  std::string File(std::string_view relative, std::string_view content,
                   std::optional<timespec> modified = std::nullopt);
  std::string File(std::string_view relative, std::int64_t size,
                   std::optional<timespec> modified = std::nullopt);     // patterned bytes
  std::string SparseFile(std::string_view relative, std::int64_t size);  // ftruncate
  std::string Folder(std::string_view relative);
  // A file "deep.txt" below `levels` folders with names of nameLength bytes,
  // made one folder at a time, so the whole path may exceed the system's limit.
  std::string DeepFile(std::string_view relative, int levels, std::size_t nameLength,
                       std::string_view content);
  std::string Symlink(std::string_view relative, std::string_view linkTarget);
  std::string Fifo(std::string_view relative);

  void SetModified(std::string_view relative, timespec modified);
  void SetMode(std::string_view relative, mode_t mode);
  // The content of a file of the tree; "" (and a failure) when it cannot be read.
  std::string Read(std::string_view relative) const;

 private:
  void MakeParents(std::string_view relative);

  std::string root_;
};

// The content of a file whose path may exceed the system's limit.
std::string ReadDeepFile(const std::string& path);

// Runs body in a forked child that has dropped to the user and group nobody
// (65534) when the tests run as root, and returns the text the body returned.
// A child that cannot drop its privileges or dies fails the test.
std::string RunAsUnprivileged(const std::function<std::string()>& body);

}  // namespace testing_support
