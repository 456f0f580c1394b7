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
                                            "--report=out.txt", "--create-target"});
  EXPECT_EQ(all.error, "");
  EXPECT_EQ(all.options.operation, RunnerOperation::BackupAll);
  EXPECT_EQ(all.options.setupFile, "a b.qmb");
  EXPECT_EQ(all.options.reportFile, "out.txt");
  EXPECT_TRUE(all.options.summaryOnly);
  EXPECT_TRUE(all.options.createTarget);

  EXPECT_EQ(Parse({"check-state"}).options.operation, RunnerOperation::CheckState);
  EXPECT_EQ(Parse({"list", "--setup=x.qmb"}).options.operation, RunnerOperation::List);
  // After "--" a word is an operation even when it looks like an option.
  EXPECT_EQ(Parse({"--setup", "--odd.qmb", "--", "backup-modified"}).options.setupFile,
            "--odd.qmb");
  EXPECT_TRUE(Parse({"backup-all", "--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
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
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments[0];
}

}  // namespace
