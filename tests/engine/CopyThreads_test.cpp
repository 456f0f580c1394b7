// SPDX-License-Identifier: GPL-3.0-or-later
// Copies made ahead of their turn by eight copying threads against one: over
// a tree of every kind of entry, with many small files new and changed around
// a file too large to be copied ahead, and new folders whose copies are made
// before the walk comes to them, every report line, question, count and
// entry of the target (names, bytes, modes and times) must be the same; and
// so through the fault seam, where a copy fails halfway, the disk fills up at
// one file, or a new folder's place in the target is taken by a link or a
// file after its copies were made.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/CopyThreadCount.h"
#include "platform/CopyProgress.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/EveryKindTree.h"

namespace engine_tests {
namespace {

using engine::Operation;

constexpr int kManyFiles = 150;

// QUILLMERE_COPY_THREADS for as long as it lives, then as it was.
class CopyThreadsSetTo {
 public:
  explicit CopyThreadsSetTo(const char* threads) {
    if (const char* was = std::getenv(engine::kCopyThreadsVariable)) was_ = was;
    setenv(engine::kCopyThreadsVariable, threads, 1);
  }
  ~CopyThreadsSetTo() {
    if (was_) {
      setenv(engine::kCopyThreadsVariable, was_->c_str(), 1);
    } else {
      unsetenv(engine::kCopyThreadsVariable);
    }
  }
  CopyThreadsSetTo(const CopyThreadsSetTo&) = delete;
  CopyThreadsSetTo& operator=(const CopyThreadsSetTo&) = delete;

 private:
  std::optional<std::string> was_;
};

std::string Many(int i) {
  std::string name = "many/f" + std::to_string(1000 + i).substr(1) + ".txt";
  return name;
}

void MakeManySource(testing_support::TestTree& tree) {
  for (int i = 0; i < kManyFiles; ++i) {
    tree.File("src/" + Many(i), "content " + std::to_string(i) + std::string(i * 37, 'x'));
    if (i % 7 == 0) tree.SetMode("src/" + Many(i), 0640);
    if (i % 11 == 0) tree.SetMode("src/" + Many(i), 0444);
  }
  // Too large to be copied ahead: copied in its turn, between copies made ahead.
  tree.SparseFile("src/many/f075-large.bin", platform::kCopyStepBytes + 1);
}

// Folders that no target holds: their copies are made ahead as unnamed files,
// the next folder's while the walk is at this one; one is left out by the
// skip list.
constexpr const char* kFreshFolders[] = {"fresh/a", "fresh/a/sub",        "fresh/b", "fresh/c",
                                         "fresh/d", "fresh/skipped-here", "fresh/e"};

std::string Fresh(const std::string& folder, int i) {
  return std::string(folder) + "/f" + std::to_string(i) + ".txt";
}

const timespec kFresh = testing_support::UtcTime(2024, 6, 1, 12, 0, 0);

void MakeFreshSource(testing_support::TestTree& tree) {
  for (const char* folder : kFreshFolders) {
    for (int i = 0; i < 4; ++i)
      tree.File("src/" + Fresh(folder, i), Fresh(folder, i) + " new", kFresh);
  }
}

// Every other one of the many files is in the target already, an older copy.
void MakeManyTarget(testing_support::TestTree& tree, const std::string& root) {
  for (int i = 0; i < kManyFiles; i += 2) tree.File(root + "/" + Many(i), "older", kOld);
}

// Every entry below a folder, links not followed: kind, mode, size, time and content.
std::vector<std::string> Snapshot(testing_support::TestTree& tree, const std::string& root) {
  namespace fs = std::filesystem;
  const std::string top = tree.Path(root);
  std::vector<std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    // A run folder of kept versions is named by the second its run started.
    static const std::regex kRunFolder("^/\\.quillmere-versions/[^/]+");
    const std::string relative = entry.path().string().substr(top.size());
    struct stat st {};
    EXPECT_EQ(lstat(entry.path().c_str(), &st), 0) << relative;
    std::string line = std::regex_replace(relative, kRunFolder, "/.quillmere-versions/<run>") +
                       " " + std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) {
      line += " -> " + fs::read_symlink(entry.path()).string();
    } else if (S_ISREG(st.st_mode)) {
      line += " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
              std::to_string(st.st_mtim.tv_nsec);
      if (st.st_size < 65536) line += " " + tree.Read(root + relative);
    } else {
      line += "/";
    }
    entries.push_back(line);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

struct RunResult {
  std::string report;
  std::vector<std::string> questions;
  std::vector<std::vector<std::string>> targetAtQuestions;  // what the user could look at
  std::vector<double> counts;
  std::vector<std::string> target;
  int placedAhead = 0;
};

class CopyThreadsTest : public EngineTest, public ::testing::WithParamInterface<Operation> {
 protected:
  CopyThreadsTest() {
    MakeSource(tree);
    MakeManySource(tree);
    MakeFreshSource(tree);
    setup.includedFolders = {std::begin(kEveryKindFolders), std::end(kEveryKindFolders)};
    setup.includedFolders.push_back("many");
    setup.includedFolders.push_back("fresh");
    setup.includeSubfolders = setup::CheckBox::Ticked;
    setup.excludedFilepaths = "skipped-here";
  }

  // One run into a fresh target under root with that many copying threads:
  // `arrange` puts the faults in and queues the answers.
  RunResult RunWith(const char* threads, const std::string& root, platform::FileSystem& files,
                    const std::function<void(const std::string& target)>& arrange) {
    const CopyThreadsSetTo set(threads);
    MakeTarget(tree, root);
    MakeManyTarget(tree, root);
    DateBack(root);
    target = tree.Path(root) + "/";
    RecordTemporaryFile("deep/", kLeftover);
    setup.targetFolder = target;
    report.SetReportText("");
    prompts.Clear();
    fs.ClearFaults();
    arrange(target);
    run = engine::RunState{};
    run.intOperation = GetParam();
    const int placedBefore = fs.PlacedAhead();
    RunResult result;
    prompts.WhenAsked([&](const testing_support::AskedPrompt&) {
      result.targetAtQuestions.push_back(Snapshot(tree, root));
    });
    engine::OperationContext ctx{setup, choices, run, report, files, prompts, events, clock, texts};
    EXPECT_EQ(engine::RunOperation(ctx, host, hooks), engine::RunOutcome::Ran);
    EXPECT_TRUE(prompts.AllAnswersUsed());
    result.report = WithoutTarget(report.Text());
    for (const auto& asked : prompts.Asked()) result.questions.push_back(WithoutTarget(asked.text));
    const engine::RunStatistics& s = run.stats;
    result.counts = {double(s.lngTotalNumFolders),
                     double(s.lngTotalNumFiles),
                     double(s.lngTotalNumNewFiles),
                     double(s.lngTotalNumModifiedFiles),
                     double(s.lngTotalNumFilesCopied),
                     double(s.lngTotalNumCopyErrors),
                     s.dblTotalFilesize,
                     double(s.previousCopiesKept)};
    result.target = Snapshot(tree, root);
    result.placedAhead = fs.PlacedAhead() - placedBefore;
    return result;
  }

  // The files a target holds before its run, made at different moments for
  // the two runs, all dated alike.
  void DateBack(const std::string& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Path(root))) {
      if (entry.is_regular_file() && !entry.is_symlink())
        tree.SetModified(entry.path().string().substr(tree.Path().size() + 1), kOld);
    }
  }

  std::string WithoutTarget(std::string text) const {
    for (auto at = text.find(target); at != std::string::npos; at = text.find(target, at))
      text.replace(at, target.size(), "<target>/");
    return text;
  }

  void ExpectSame(const RunResult& one, const RunResult& eight) {
    EXPECT_EQ(eight.report, one.report);
    EXPECT_EQ(eight.questions, one.questions);
    EXPECT_EQ(eight.counts, one.counts);
    ASSERT_EQ(eight.targetAtQuestions.size(), one.targetAtQuestions.size());
    for (std::size_t i = 0; i < one.targetAtQuestions.size(); ++i)
      ExpectSameEntries(one.targetAtQuestions[i], eight.targetAtQuestions[i]);
    ExpectSameEntries(one.target, eight.target);
  }

  // Names only the entries that differ: a target holds a few hundred.
  static void ExpectSameEntries(const std::vector<std::string>& one,
                                const std::vector<std::string>& eight) {
    std::vector<std::string> onlyOne;
    std::vector<std::string> onlyEight;
    std::set_difference(one.begin(), one.end(), eight.begin(), eight.end(),
                        std::back_inserter(onlyOne));
    std::set_difference(eight.begin(), eight.end(), one.begin(), one.end(),
                        std::back_inserter(onlyEight));
    EXPECT_EQ(onlyEight, onlyOne);
  }
};

TEST_P(CopyThreadsTest, EightThreadsReportAndLeaveExactlyWhatOneDoes) {
  const auto answers = [&](const std::string&) {
    // "Do you want to stop the operation?" where file-not-folder cannot be made.
    prompts.No();
  };
  const RunResult one = RunWith("1", "one", posix, answers);
  const RunResult eight = RunWith("8", "eight", posix, answers);
  ExpectSame(one, eight);
  EXPECT_GT(one.counts[4], kManyFiles) << one.report;  // files copied
  EXPECT_EQ(tree.Read("eight/" + Many(149)), tree.Read("src/" + Many(149)));
  EXPECT_EQ(tree.Read("eight/" + Many(148)), tree.Read("src/" + Many(148)));
  EXPECT_EQ(tree.Read("eight/deep/one/two/three/new.txt"), "deep and new");
}

// Through the fault seam: a copy that fails halfway is that file's error in
// its turn, and a disk that fills up at one file ends the run there with the
// same question, the copies made ahead of it gone. A new folder whose place in
// the target another program takes, with a link or a file, after its copies
// were made ahead gets nothing, through the link or anywhere; a source file
// rewritten after its copy was made is copied as it is in its turn. The
// target cannot make unnamed files in the first case, so that a copy made
// ahead would show under its temporary name at a question.
TEST_P(CopyThreadsTest, FaultsComeAtTheSameFileWithTheSameQuestionAsOneCopyAtATime) {
  const std::string outside = tree.Path("outside");
  const struct {
    const char* name;
    std::function<void(const std::string& target)> arrange;
    std::function<void(const RunResult& eight)> check;
  } cases[] = {
      {"a copy failing halfway, then a full disk",
       [&](const std::string&) {
         fs.RefuseUnnamedFiles();
         fs.FailCopyAfter(Src(Many(40)), 5, EIO);
         fs.FailCopy(Src(Many(101)), ENOSPC);
         prompts.No();  // file-not-folder
         prompts.Ok();  // the full disk
       },
       [&](const RunResult& eight) {
         EXPECT_GT(eight.placedAhead, 0);
         ASSERT_EQ(eight.questions.size(), 2u);
         EXPECT_NE(eight.report.find(Src(Many(40))), std::string::npos);
         // Nothing after the full disk was copied, and nothing of it is left.
         EXPECT_FALSE(std::filesystem::exists(tree.Path("eight/" + Many(103))));
         EXPECT_EQ(std::filesystem::exists(tree.Path("eight/" + Many(100))),
                   std::filesystem::exists(tree.Path("one/" + Many(100))));
       }},
      {"new folders taken by a file and a link, a source rewritten",
       [&](const std::string& into) {
         std::filesystem::create_directories(outside);
         // At the second file of fresh/b and of fresh/d: the next folder's
         // copies are made by then.
         fs.DuringCopy(Src(Fresh("fresh/b", 1)), 0, [into, this] {
           tree.File(into.substr(tree.Path().size() + 1) + "fresh/c", "a file", kOld);
           tree.File("src/" + Fresh("fresh/b", 3), "rewritten since", kOld);
         });
         fs.DuringCopy(Src(Fresh("fresh/d", 1)), 0, [into, outside] {
           std::error_code ignored;
           std::filesystem::create_directory_symlink(outside, into + "fresh/e", ignored);
         });
         prompts.No();  // file-not-folder
         prompts.No();  // fresh/c
       },
       [&](const RunResult& eight) {
         EXPECT_GT(eight.placedAhead, 0);
         EXPECT_EQ(tree.Read("eight/fresh/c"), "a file");
         EXPECT_TRUE(std::filesystem::is_empty(outside));
         EXPECT_EQ(tree.Read("eight/" + Fresh("fresh/b", 3)), "rewritten since");
         EXPECT_EQ(tree.Read("eight/" + Fresh("fresh/d", 3)), Fresh("fresh/d", 3) + " new");
         EXPECT_FALSE(std::filesystem::exists(tree.Path("eight/fresh/skipped-here")));
         ASSERT_EQ(eight.questions.size(), 2u);
         EXPECT_NE(eight.questions[1].find("fresh/c"), std::string::npos);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(tree.Path("one"));
    std::filesystem::remove_all(tree.Path("eight"));
    std::filesystem::remove_all(outside);
    MakeFreshSource(tree);
    const RunResult one = RunWith("1", "one", fs, c.arrange);
    std::filesystem::remove_all(outside);
    MakeFreshSource(tree);
    const RunResult eight = RunWith("8", "eight", fs, c.arrange);
    ExpectSame(one, eight);
    c.check(eight);
  }
}

INSTANTIATE_TEST_SUITE_P(BothBackUps, CopyThreadsTest,
                         ::testing::Values(Operation::BackupModifiedFiles,
                                           Operation::BackupAllFiles),
                         [](const ::testing::TestParamInfo<Operation>& operation) {
                           return std::to_string(static_cast<int>(operation.param));
                         });

TEST(CopyThreadCount, TheStorageDecidesUnlessTheSettingOrTheEnvironmentDoes) {
  using platform::Storage;
  const struct {
    Storage storage;
    int setting;
    const char* environment;
    std::size_t threads;
  } cases[] = {
      {Storage::Rotating, 0, nullptr, 2},   {Storage::SolidState, 0, nullptr, 8},
      {Storage::Remote, 0, nullptr, 8},     {Storage::Unknown, 0, nullptr, 4},
      {Storage::SolidState, 1, nullptr, 1}, {Storage::Rotating, 6, nullptr, 6},
      {Storage::Rotating, 6, "3", 3},       {Storage::Rotating, 0, "0", 2},
      {Storage::SolidState, 1, "many", 1},  {Storage::Remote, 0, "65", 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::CopyThreadCount(c.storage, c.setting, c.environment), c.threads)
        << static_cast<int>(c.storage) << " " << c.setting << " "
        << (c.environment ? c.environment : "-");
  }
}

}  // namespace
}  // namespace engine_tests
