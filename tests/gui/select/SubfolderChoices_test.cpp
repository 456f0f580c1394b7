// SPDX-License-Identifier: GPL-3.0-or-later
// The selection window's list without widgets: its order, the advance ticks,
// the rules that keep an entry clear, the caption line and the exchanged texts.
#include "gui/select/SubfolderChoices.h"

#include <gtest/gtest.h>

#include "common/NumberFormat.h"
#include "common/text/Text.h"

namespace {

using gui::SubfolderChoices;

constexpr const char* kSource = "/media/usb/Data/";
constexpr const char* kTarget = "/media/usb/Data/Backup/";

folders::SubfolderDescription Entry(std::string text, double size = 100, bool empty = false) {
  return {std::move(text), size, empty};
}
// A subfolder whose reading was refused, and one that holds nothing.
folders::SubfolderDescription Refused(std::string text) {
  folders::SubfolderDescription description{std::move(text), 0, true};
  description.refused = true;
  return description;
}
folders::SubfolderDescription HoldsNothing(std::string text) {
  folders::SubfolderDescription description{std::move(text), 0, true};
  description.holdsNothing = true;
  return description;
}

std::vector<std::string> Texts(const SubfolderChoices& choices) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(choices.Count()));
  for (int i = 0; i < choices.Count(); ++i) texts.push_back(choices.Entry(i).text);
  return texts;
}

struct Choices : ::testing::Test {
  common::ScopedNumberFormat numbers{",", "."};
  SubfolderChoices choices{kSource, kTarget};
};

TEST_F(Choices, SortsByTextIgnoringCaseAndEachEntryKeepsItsFacts) {
  choices.Add(Entry("music {1 file and no subfolders, 10 bytes}", 10));
  choices.Add(Entry("Docs {1 file and no subfolders, 20 bytes}", 20));
  choices.Add(HoldsNothing("Empty {no files and no subfolders}"));
  choices.Add(Entry("Docs old {1 file and no subfolders, 30 bytes}", 30));
  choices.Add(Entry("Éte {1 file and no subfolders, 40 bytes}", 40));
  // Braces and a separator-like mark inside a name must not split the entry.
  choices.Add(Entry("a}b {x {Input/output error}", 50));
  choices.Sort();

  EXPECT_EQ(Texts(choices), (std::vector<std::string>{
                                "a}b {x {Input/output error}",
                                // A name continued by a blank sorts before the shorter name.
                                "Docs old {1 file and no subfolders, 30 bytes}",
                                "Docs {1 file and no subfolders, 20 bytes}",
                                "Empty {no files and no subfolders}",
                                "music {1 file and no subfolders, 10 bytes}",
                                "Éte {1 file and no subfolders, 40 bytes}",
                            }));
  const double sizes[] = {50, 30, 20, 0, 10, 40};
  for (int i = 0; i < choices.Count(); ++i) {
    EXPECT_EQ(choices.Entry(i).size, sizes[i]) << choices.Entry(i).text;
    EXPECT_EQ(choices.Entry(i).empty, i == 3) << choices.Entry(i).text;
  }
}

TEST_F(Choices, TicksIncludedNamesInAdvanceIgnoringCaseWhereTheRulesAllow) {
  choices.Add(Entry("Docs {1 file and no subfolders, 10 bytes}"));
  choices.Add(Entry("Photos {2 files and no subfolders, 20 bytes}"));
  choices.Add(Entry("Music {1 file and no subfolders, 10 bytes}"));
  choices.Add(Refused("Closed {Permission denied}"));
  choices.Add(HoldsNothing("Empty {no files and no subfolders}"));
  choices.Add(Entry("Gone {No such file or directory}", 0, true));
  choices.Add(Entry("Backup {3 files and no subfolders, 30 bytes}"));
  choices.TickInAdvance("docs\r\n\r\n  PHOTOS \r\nclosed\r\nEmpty\r\nGone\r\nBackup\r\nOld\r\n");

  const bool ticked[] = {true, true, false, false, false, false, false};
  for (int i = 0; i < choices.Count(); ++i)
    EXPECT_EQ(choices.Entry(i).ticked, ticked[i]) << choices.Entry(i).text;
  // A name no longer present is not handed back.
  EXPECT_EQ(choices.ChosenFolders(), "Docs\r\nPhotos\r\n");
}

TEST_F(Choices, NeverTicksAnUnreadableOrEmptySubfolderOrTheTarget) {
  const struct {
    const char* source;
    const char* target;
    folders::SubfolderDescription entry;
    bool mayBeTicked;
  } cases[] = {
      {kSource, kTarget, Entry("Docs {1 file and no subfolders, 10 bytes}"), true},
      {kSource, kTarget, Refused("Closed {Permission denied}"), false},
      {kSource, kTarget, HoldsNothing("Empty {no files and no subfolders}"), false},
      // The facts decide, not the words, which a name may hold as well.
      {kSource, kTarget, Entry("Permission denied {1 file and no subfolders, 3 bytes}"), true},
      {kSource, kTarget, Entry("no files and no subfolders {no files and 1 subfolder, 0 bytes}"),
       true},
      {kSource, kTarget, Entry("Backup {3 files and no subfolders, 30 bytes}"), false},
      // The folder texts are compared with case ignored and one trailing separator.
      {kSource, "/media/usb/data/BACKUP/", Entry("Backup {3 files and no subfolders, 30 bytes}"),
       false},
      {"/media/usb/Data", "/media/usb/Data/Backup",
       Entry("Backup {1 file and no subfolders, 3 bytes}"), false},
      {kSource, "/media/usb/Data/Backup/Old/", Entry("Backup {1 file and 1 subfolder, 3 bytes}"),
       true},
      {kSource, "/media/usb/Backup/", Entry("Backup {1 file and no subfolders, 3 bytes}"), true},
      // A vanished subfolder stays listed and may be ticked, as the entry says no more.
      {kSource, kTarget, Entry("Gone {No such file or directory}", 0, true), true},
  };
  for (const auto& c : cases) {
    SubfolderChoices one(c.source, c.target);
    one.Add(c.entry);
    const std::string& text = c.entry.text;
    EXPECT_EQ(one.SetTicked(0, true), c.mayBeTicked) << text << " with target " << c.target;
    one.SetAll(false);
    one.SetAll(true);
    EXPECT_EQ(one.Entry(0).ticked, c.mayBeTicked) << "Select all: " << text;
    EXPECT_FALSE(one.SetTicked(0, false));
  }
}

TEST_F(Choices, CaptionCountsTheTicksAndSumsTheirSizes) {
  for (int i = 0; i < 12; ++i)
    choices.Add(Entry("F" + std::to_string(i + 10) + " {1 file and no subfolders, 1.00 Kb}", 1024));
  folders::SubfolderDescription big =
      Entry("Big {no files and 1 subfolder, over 2.00 Mb}", 2 * 1048576.0);
  big.sizeIsLowerBound = true;
  choices.Add(big);
  const std::string included = gui::kIncludedSubfoldersCaption;

  EXPECT_EQ(choices.SelectionCaption(included), "No subfolders selected.");
  choices.SetTicked(0, true);
  EXPECT_EQ(choices.SelectionCaption(included), "One subfolder selected.\r\nA total of 1.00 Kb.");
  choices.SetTicked(1, true);
  choices.SetTicked(2, true);
  EXPECT_EQ(choices.SelectionCaption(included), "3 selected (of 13).\r\nA total of 3.00 Kb.");
  EXPECT_EQ(choices.SelectionCaption("Select subfolders"), "3 selected (of 13).");
  // A size counted only in part makes the total a lower bound.
  choices.SetTicked(12, true);
  EXPECT_EQ(choices.SelectionCaption(included), "4 selected (of 13).\r\nA total of over 2.00 Mb.");
  choices.SetAll(true);
  EXPECT_EQ(choices.SelectionCaption(included),
            "All 13 subfolders selected.\r\nA total of over 2.01 Mb.");

  // The word in a name says nothing of the size.
  SubfolderChoices named{kSource, kTarget};
  named.Add(Entry("Hangover {1 file and no subfolders, 1.00 Kb}", 1024));
  named.SetAll(true);
  EXPECT_EQ(named.SelectionCaption(included), "One subfolder selected.\r\nA total of 1.00 Kb.");
}

TEST(SubfolderEntryTexts, NameAndShortenedCaption) {
  EXPECT_EQ(gui::EntryName("Docs {2 files and no subfolders, 1.50 Kb}"), "Docs");
  EXPECT_EQ(gui::EntryName("  a{b  {1 file and no subfolders, 3 bytes}"), "a{b");
  EXPECT_EQ(gui::EntryName("no braces "), "no braces");

  const std::string details = "{1 file and no subfolders, 3 bytes}";  // 35 characters
  const std::string fits(48, 'n');                                    // 48 + 1 + 35 = 84
  EXPECT_EQ(gui::ShortenEntryText(fits.substr(1) + " " + details), fits.substr(1) + " " + details);
  const std::string longName = "Übersicht der Jahresabschlüsse und Belege aus allen Jahren ab 1998";
  const std::string shortened = gui::ShortenEntryText(longName + " " + details);
  EXPECT_EQ(shortened, "Übersicht der Jahresabschlüsse und Belege aus all ... " + details);
  EXPECT_EQ(text::Len(shortened), 89);
  const std::string noBrace(100, 'x');
  EXPECT_EQ(gui::ShortenEntryText(noBrace), noBrace);
}

TEST(SubfolderEntryTexts, ExchangedNamesAndProgress) {
  EXPECT_EQ(gui::FolderNamesText({"Docs", "My Photos"}), "Docs\r\nMy Photos\r\n");
  EXPECT_EQ(gui::FolderNamesText({}), "");
  EXPECT_EQ(gui::FolderNamesOf(" Docs \r\n\r\n   \r\nMy Photos\r\n"),
            (std::vector<std::string>{"Docs", "My Photos"}));
  EXPECT_TRUE(gui::FolderNamesOf("").empty());
  EXPECT_EQ(gui::ReadingDiskText(0), "Reading disk . . .");
  EXPECT_EQ(gui::ReadingDiskText(3), "Reading disk . . . . . .");
}

}  // namespace
