// The reason a file cannot be opened for reading.
#include "platform/ErrorOnFileOpen.h"

#include <gtest/gtest.h>

#include "tests/support/TestTree.h"

namespace {

using testing_support::TestTree;

TEST(ErrorOnFileOpen, GivesTheReasonCode) {
  TestTree tree;
  tree.File("ok.txt", "x");
  tree.Fifo("pipe");
  const std::pair<std::string, int> cases[] = {
      {tree.Path("ok.txt"), 0},
      {tree.Path("pipe"), 0},  // opens at once, without a writer
      {tree.Path("missing.txt"), platform::kOpenNotFound},
      {tree.Path("ok.txt/below"), platform::kOpenNotFound},
      {"", platform::kOpenNotFound},
      {tree.Path(std::string(300, 'n')), ENAMETOOLONG},
  };
  for (const auto& [path, code] : cases) EXPECT_EQ(platform::ErrorOnFileOpen(path), code) << path;
}

TEST(ErrorOnFileOpen, NoReadPermission) {
  TestTree tree;
  const std::string path = tree.File("secret.txt", "x");
  tree.SetMode("secret.txt", 0200);
  EXPECT_EQ(testing_support::RunAsUnprivileged(
                [&] { return std::to_string(platform::ErrorOnFileOpen(path)); }),
            std::to_string(platform::kOpenNoReadPermission));
}

}  // namespace
