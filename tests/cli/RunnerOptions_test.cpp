// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's command line: the operation, the options in both their forms,
// and the lines that cannot be run.
#include "app/cli/RunnerOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::RunnerOperation;

cli::ParsedCommandLine Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quillmere-cli");
  return cli::ParseRunnerCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(RunnerOptions, OperationsAndOptionsInAnyOrder) {
  const cli::ParsedCommandLine none = Parse({});
  EXPECT_EQ(none.options.operation, RunnerOperation::BackupModified);
  EXPECT_EQ(none.error, "");

  const cli::ParsedCommandLine all = Parse({"--summary-only", "backup-all", "--setup", "a b.qmb",
                                            "--report=out.txt", "--create-target", "--new-disk"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.options.operation, RunnerOperation::BackupAll);
  EXPECT_EQ(all.options.setupFile, "a b.qmb");
  EXPECT_EQ(all.options.reportFile, "out.txt");
  EXPECT_TRUE(all.options.summaryOnly);
  EXPECT_TRUE(all.options.createTarget);
  EXPECT_TRUE(all.options.newDisk);
  EXPECT_FALSE(none.options.newDisk);

  EXPECT_EQ(Parse({"check-state"}).options.operation, RunnerOperation::CheckState);
  EXPECT_EQ(Parse({"list", "--setup=x.qmb"}).options.operation, RunnerOperation::List);
  // After "--" a word is an operation even when it looks like an option.
  EXPECT_EQ(Parse({"--setup", "--odd.qmb", "--", "backup-modified"}).options.setupFile,
            "--odd.qmb");
  EXPECT_TRUE(Parse({"backup-all", "--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
  EXPECT_TRUE(Parse({"-V"}).version);
  EXPECT_TRUE(Parse({"-q"}).options.quiet);
  EXPECT_TRUE(Parse({"--quiet"}).options.quiet);
  EXPECT_TRUE(Parse({"--verify", "backup-all"}).options.verify);
  EXPECT_FALSE(none.options.verify);
  EXPECT_EQ(Parse({"verify", "--setup=x.qmb"}).options.operation, RunnerOperation::Verify);
  // A dry run is the check, and saying both is no conflict.
  for (const auto& dry : {std::vector<const char*>{"-n"}, {"--dry-run"}, {"-n", "check-state"}}) {
    const cli::ParsedCommandLine parsed = Parse(dry);
    EXPECT_EQ(parsed.error, "") << dry[0];
    EXPECT_EQ(parsed.options.operation, RunnerOperation::CheckState) << dry[0];
  }

  const cli::ParsedCommandLine folders = Parse({"--source", "/s", "--target=/t", "--include", "A",
                                                "--include=B C", "--include-all", "list"});
  EXPECT_EQ(folders.error, "");
  EXPECT_EQ(folders.options.sourceFolder, "/s");
  EXPECT_EQ(folders.options.targetFolder, "/t");
  EXPECT_EQ(folders.options.includedNames, (std::vector<std::string>{"A", "B C"}));
  EXPECT_TRUE(folders.options.includeAll);
  EXPECT_EQ(folders.options.operation, RunnerOperation::List);
}

TEST(RunnerOptions, LinesThatCannotBeRunSayWhy) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"backup"}, "unknown operation 'backup'"},
      {{"list", "check-state"}, "only one operation can be given"},
      {{"--setup"}, "--setup needs a file name"},
      {{"--report="}, "--report needs a file name"},
      {{"--setupfile=x"}, "unknown option '--setupfile=x'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--", "--summary-only"}, "unknown operation '--summary-only'"},
      {{"-n", "backup-all"}, "only one operation can be given"},
      {{"-q", "schedule"}, "'schedule' must come first: quillmere-cli schedule ..."},
      {{"--setup", "x.qmb", "restore"}, "'restore' must come first: quillmere-cli restore ..."},
      {{"--source"}, "--source needs a folder"},
      {{"--include="}, "--include needs a name"},
      {{"--setup", "x.qmb", "--source", "/s", "--target", "/t"},
       "give either --setup FILE or --source and --target, not both"},
      {{"--setup", "x.qmb", "--include-all"},
       "give either --setup FILE or --source and --target, not both"},
      {{"--source", "/s"}, "--source and --target go together"},
      {{"--target", "/t"}, "--source and --target go together"},
      {{"--include", "Docs"}, "--include and --include-all need --source"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments[0];
}

}  // namespace
