// Folder services on real temporary trees.
#include "folders/FolderServices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/PosixFileSystem.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestTree.h"

namespace {

using testing_support::RunAsUnprivileged;
using testing_support::TestTree;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class CountingEvents final : public platform::EventLoop {
 public:
  void ProcessEvents() override { ++calls; }
  void Beep() override {}
  int calls = 0;
};

struct FolderServices : ::testing::Test {
  TestTree tree;
  platform::PosixFileSystem fs;
  CountingEvents events;
  testing_support::ScriptedPrompts prompts;
};

TEST_F(FolderServices, FolderExists) {
  tree.Folder("data");
  tree.File("file.txt", "x");
  const std::pair<std::string, bool> cases[] = {
      {tree.Path("data"), true},
      {tree.Path("data/"), true},
      {"  " + tree.Path("data") + " ", true},
      {"", false},
      {"   ", false},
      {tree.Path("file.txt"), false},
      {tree.Path("missing"), false},
  };
  for (const auto& [path, exists] : cases)
    EXPECT_EQ(folders::FolderExists(fs, path), exists) << path;
}

TEST(IsWithinFolder, ComparesWithSingleTrailingSeparators) {
  const struct {
    const char* path;
    const char* folder;
    bool strict;
    bool within;
  } cases[] = {
      {"/Data/Docs", "/Data", false, true}, {"/Data/Docs", "/Data", true, true},
      {"/Data/", "/Data", true, false},     {"/Data/", "/Data", false, true},
      {"/DataX/", "/Data", false, false},   {"/data/Docs", "/Data", false, false},
      {"/Data//", "/Data/", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(folders::IsWithinFolder(c.path, c.folder, c.strict), c.within)
        << c.path << " in " << c.folder << " strict " << c.strict;
}

TEST(PathComponentFromEnd, CountsFromTheLastFolderName) {
  const struct {
    const char* path;
    int n;
    const char* name;
    bool beyond;
  } cases[] = {
      {"/Data/Docs/", 0, "Docs", false},
      {"/Data/Docs/", 1, "Data", false},
      {"/Data/Docs/", 2, "", false},
      {"/Data/Docs/", 3, "", true},
      {"/Data/Docs", 0, "Docs", false},
      {"/", 0, "", false},
      {"/", 1, "", true},
  };
  for (const auto& c : cases) {
    bool beyond = false;
    EXPECT_EQ(folders::PathComponentFromEnd(c.path, c.n, beyond), c.name) << c.path << " " << c.n;
    EXPECT_EQ(beyond, c.beyond) << c.path << " " << c.n;
  }
}

TEST_F(FolderServices, IsRecycleBinPathLooksBelowTheMountPoint) {
  const std::vector<std::string> names = {"RECYCLED", "RECYCLER", "$RECYCLE.BIN"};
  ScopedEnv data("XDG_DATA_HOME", tree.Path("share").c_str());
  const std::pair<std::string, bool> cases[] = {
      {"/$Recycle.Bin/S-1-5", true},
      {"/Recycler2", true},
      {"/Data/RECYCLER", false},
      {"/.Trash-1000/files", true},
      {tree.Path("share/Trash/files/old.txt"), true},
      {tree.Path("share/Trashy"), false},
      {"/Data", false},
      {"", false},
  };
  for (const auto& [path, bin] : cases)
    EXPECT_EQ(folders::IsRecycleBinPath(fs, path, names), bin) << path;
}

TEST_F(FolderServices, CreateFolderPathCreatesEveryMissingLevel) {
  tree.Folder("A");
  EXPECT_TRUE(folders::CreateFolderPath(fs, tree.Path("A/B/C/")));
  EXPECT_TRUE(fs.FolderExists(tree.Path("A/B/C")));
  EXPECT_TRUE(folders::CreateFolderPath(fs, tree.Path("A/B/C")));  // all exist already
  tree.File("A/file", "x");
  EXPECT_FALSE(folders::CreateFolderPath(fs, tree.Path("A/file/D/")));
  EXPECT_FALSE(folders::CreateFolderPath(fs, "relative/path/"));
  EXPECT_FALSE(folders::CreateFolderPath(fs, ""));
  EXPECT_FALSE(folders::CreateSingleFolder(fs, tree.Path("A/B")));  // exists
  EXPECT_FALSE(folders::CreateSingleFolder(fs, tree.Path("X/Y")));  // parent missing
}

TEST_F(FolderServices, CreateFolderPathStopsAtAReadOnlyLevel) {
  tree.Folder("ro");
  tree.SetMode("ro", 0555);
  const std::string path = tree.Path("ro/B/C/");
  EXPECT_EQ(RunAsUnprivileged([&] {
              platform::PosixFileSystem own;
              return std::to_string(folders::CreateFolderPath(own, path));
            }),
            "0");
  EXPECT_FALSE(fs.FolderExists(tree.Path("ro/B")));
}

TEST_F(FolderServices, CountFilesInFolderMatchesIgnoringCaseAndSumsSizes) {
  tree.File("f/Letter.DOC", std::int64_t{10});
  tree.File("f/note.doc", std::int64_t{20});
  tree.File("f/README", std::int64_t{5});
  tree.File("f/odd?name*.txt", std::int64_t{7});
  tree.Folder("f/sub.doc");
  tree.Fifo("f/pipe.doc");
  tree.Symlink("f/broken.doc", "nowhere");
  const std::string f = tree.Path("f/");
  const struct {
    const char* pattern;
    bool sizes;
    bool stopAtFirst;
    long count;
    double size;
  } cases[] = {
      {"*.doc", false, false, 2, 0}, {"*.doc", true, false, 2, 30}, {"*.*", false, false, 4, 0},
      {"*.*", true, false, 4, 42},   {"*.doc", false, true, 1, 0},  {"*.xls", true, false, 0, 0},
  };
  for (const auto& c : cases) {
    long count = -5;
    double size = -5;
    platform::FsError error;
    const folders::FolderCountOptions options{
        .pattern = c.pattern, .sumSizes = c.sizes, .stopAtFirst = c.stopAtFirst};
    EXPECT_TRUE(folders::CountFilesInFolder(fs, events, prompts, f, options, count, size, error));
    EXPECT_EQ(count, c.count) << c.pattern;
    EXPECT_EQ(size, c.size) << c.pattern;
    EXPECT_EQ(error.number, 0);
  }
  EXPECT_GT(events.calls, 0);  // it yields while it enumerates
}

TEST_F(FolderServices, CountFilesInFolderReportsFailures) {
  tree.File("file.txt", "x");
  long count = 0;
  double size = 0;
  platform::FsError error;
  for (const std::string& path : {tree.Path("missing/"), tree.Path("file.txt/")}) {
    error = {};
    EXPECT_FALSE(folders::CountFilesInFolder(fs, events, prompts, path, {}, count, size, error));
    EXPECT_EQ(error.number, platform::kErrorPathNotFound) << path;
    EXPECT_FALSE(error.description.empty());
  }
  EXPECT_TRUE(prompts.Asked().empty());
  prompts.Ok();
  EXPECT_FALSE(folders::CountFilesInFolder(fs, events, prompts, tree.Path("missing/"),
                                           {.showError = true}, count, size, error));
  EXPECT_EQ(prompts.Last().title, "Error");
  EXPECT_EQ(prompts.Last().text, error.description);
  EXPECT_EQ(prompts.Last().icon, platform::Icon::Exclamation);
}

TEST_F(FolderServices, ARefusedFolderIsDeniedEmptyAndUncountable) {
  tree.File("closed/a.txt", "x");
  tree.Folder("closed/sub");
  tree.SetMode("closed", 0);
  const std::string closed = tree.Path("closed/");
  std::string result = RunAsUnprivileged([&] {
    platform::PosixFileSystem own;
    platform::NoEventLoop noEvents;
    testing_support::ScriptedPrompts noPrompts;
    long count = -5;
    double size = 0;
    platform::FsError error;
    std::string out;
    const auto say = [&out](auto value) { out += std::to_string(value) + " "; };
    // Refused, and said without a message box even when failures are shown.
    say(folders::CountFilesInFolder(own, noEvents, noPrompts, closed,
                                    {.sumSizes = true, .showError = true}, count, size, error));
    say(error.number);
    say(noPrompts.Asked().size());
    error = {};
    say(folders::CountSubfolders(own, closed, count, error));
    say(error.number);
    // No files to back up, and not a failure.
    error = {};
    say(folders::CountAllFiles(own, closed, count, error));
    say(count);
    say(error.number);
    say(folders::FolderIsEmpty(own, closed));
    return out;
  });
  EXPECT_EQ(result, "0 70 0 0 70 1 0 0 1 ");
}

TEST_F(FolderServices, CountSubfoldersAndFolderIsEmpty) {
  tree.Folder("e");
  tree.Folder("p/a");
  tree.Folder("p/b");
  tree.Symlink("p/c", "a");
  tree.File("p/file", "x");
  tree.File("onlyfile/x", "x");
  long count = 0;
  platform::FsError error;
  EXPECT_TRUE(folders::CountSubfolders(fs, tree.Path("p"), count, error));
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(folders::CountSubfolders(fs, tree.Path("missing"), count, error));
  EXPECT_EQ(error.number, 76);
  EXPECT_FALSE(error.description.empty());
  error = {};
  EXPECT_TRUE(folders::CountAllFiles(fs, tree.Path("p"), count, error));
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(folders::CountAllFiles(fs, tree.Path("missing"), count, error));
  EXPECT_EQ(error.number, 76);
  EXPECT_TRUE(folders::FolderIsEmpty(fs, tree.Path("e/")));
  EXPECT_FALSE(folders::FolderIsEmpty(fs, tree.Path("p/a/../")));
  EXPECT_FALSE(folders::FolderIsEmpty(fs, tree.Path("onlyfile/")));
  EXPECT_TRUE(folders::FolderIsEmpty(fs, tree.Path("missing/")));
}

TEST_F(FolderServices, CountFilesInTreeStopsAtItsLimit) {
  for (int i = 0; i < 1000; ++i)
    tree.File("t/d" + std::to_string(i % 10) + "/f" + std::to_string(i), std::int64_t{2});
  folders::TreeCount count{-5, -5, false};
  platform::FsError error{-5, 0, "stale"};
  EXPECT_TRUE(folders::CountFilesInTree(fs, tree.Path("t"), {.limit = 200, .sumSizes = true}, count,
                                        error));
  EXPECT_EQ(count.files, 200);
  EXPECT_TRUE(count.limitReached);
  EXPECT_EQ(count.totalSize, 400);
  EXPECT_EQ(error.number, 0);

  EXPECT_TRUE(folders::CountFilesInTree(fs, tree.Path("t"), {}, count, error));
  EXPECT_EQ(count.files, 1000);
  EXPECT_FALSE(count.limitReached);
}

TEST_F(FolderServices, CountFilesInTreeEndsLinkLoopsAndReportsFailures) {
  tree.File("t/a.txt", std::int64_t{1});
  tree.File("t/sub/b.txt", std::int64_t{1});
  tree.Symlink("t/sub/up", "..");   // a loop back to t
  tree.Symlink("t/sub/self", ".");  // a loop onto itself
  tree.Symlink("t/broken", "nowhere");
  tree.Fifo("t/pipe");
  folders::TreeCount count;
  platform::FsError error;
  for (bool sumSizes : {false, true}) {
    EXPECT_TRUE(
        folders::CountFilesInTree(fs, tree.Path("t"), {.sumSizes = sumSizes}, count, error));
    EXPECT_EQ(count.files, 2) << sumSizes;
  }
  EXPECT_FALSE(folders::CountFilesInTree(fs, tree.Path("missing"), {}, count, error));
  EXPECT_EQ(error.number, 76);
}

TEST_F(FolderServices, CountFilesInTreePassesOverARefusedFolder) {
  tree.File("t/a/1.txt", "x");
  tree.File("t/b/closed/2.txt", "x");
  tree.File("t/c/3.txt", "x");
  tree.SetMode("t/b/closed", 0);
  const std::string top = tree.Path("t");
  EXPECT_EQ(RunAsUnprivileged([&] {
              platform::PosixFileSystem own;
              folders::TreeCount count;
              platform::FsError error;
              const bool whole =
                  folders::CountFilesInTree(own, top, {.sumSizes = true}, count, error);
              return std::to_string(count.files) + " " + std::to_string(whole);
            }),
            "2 1");
}

TEST_F(FolderServices, CountFilesInTreeStopsAtAnotherFailure) {
  tree.File("t/a/1.txt", "x");
  tree.File("t/b/2.txt", "x");
  platform::FaultyFileSystem faulty(fs);
  faulty.Fail(platform::FsOperation::ListFolder, EIO, "", 2);  // the first subfolder
  folders::TreeCount count;
  platform::FsError error;
  EXPECT_FALSE(folders::CountFilesInTree(faulty, tree.Path("t"), {}, count, error));
  EXPECT_EQ(error.number, 75);
  EXPECT_EQ(faulty.Calls(platform::FsOperation::ListFolder), 2);  // its sibling is not listed
}

TEST_F(FolderServices, CountFilesInTreeGoesBelowTheSystemsPathLimit) {
  tree.File("t/top.txt", std::int64_t{3});
  ASSERT_GT(tree.DeepFile("t", 20, 250, "12345").size(), 4096u);
  folders::TreeCount count;
  platform::FsError error;
  EXPECT_TRUE(folders::CountFilesInTree(fs, tree.Path("t"), {.sumSizes = true}, count, error));
  EXPECT_EQ(count.files, 2);
  EXPECT_EQ(count.totalSize, 8);
}

TEST_F(FolderServices, PerUserDataFilePathCreatesTheSubfolder) {
  ScopedEnv config("XDG_CONFIG_HOME", tree.Path("config").c_str());
  EXPECT_EQ(folders::PerUserDataFilePath(fs, "qmb.usr", "Quillmere"),
            tree.Path("config/Quillmere/qmb.usr"));
  EXPECT_TRUE(fs.FolderExists(tree.Path("config/Quillmere")));
  tree.File("config/blocked", "a file where the folder should be");
  EXPECT_EQ(folders::PerUserDataFilePath(fs, "qmb.usr", "blocked"), "");
}

TEST_F(FolderServices, DrivesAndWholeDisks) {
  tree.Folder("d");
  EXPECT_EQ(folders::DriveOfPath(fs, ""), "");
  EXPECT_EQ(folders::DriveOfPath(fs, "/"), "/");
  const std::string drive = folders::DriveOfPath(fs, tree.Path("d/new/file.txt"));
  EXPECT_TRUE(folders::IsWholeDisk(fs, drive)) << drive;
  EXPECT_TRUE(folders::IsWithinFolder(tree.Path("d"), drive, true));
  EXPECT_FALSE(folders::IsWholeDisk(fs, tree.Path("d")));
}

TEST_F(FolderServices, BrowseForFolderAsksThePrompts) {
  prompts.Folder("/chosen/folder").Folder("");
  EXPECT_EQ(folders::BrowseForFolder(prompts, "Pick the source"), "/chosen/folder");
  EXPECT_EQ(prompts.Last().text, "Pick the source");
  EXPECT_EQ(folders::BrowseForFolder(prompts, "Again"), "");
}

}  // namespace
