// SPDX-License-Identifier: GPL-3.0-or-later
// The README and the help quote the program's own words: captions, questions,
// report lines and notices. Every such quote must be a text the program really
// shows (the catalogue's, or a literal of a texts header), so that a wording
// change that forgets the documents fails here instead of misleading a user.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/MessageCatalogue.h"
#include "common/Messages.h"

namespace {

std::string Read(const std::string& relative) {
  std::ifstream in(std::string(QM_SOURCE_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The catalogue's texts and the string literals of the texts headers, adjacent
// literals joined as the compiler joins them, line breaks taken out.
std::vector<std::string> ProgramTexts() {
  std::vector<std::string> texts;
  std::istringstream catalogue(Read("common/qmb.dat"));
  for (std::string line; std::getline(catalogue, line);) {
    if (const auto tab = line.find('\t'); tab != std::string::npos && line[0] != '#')
      texts.push_back(Trimmed(line.substr(tab + 1)));
  }
  const std::regex literals(R"re((?:"(?:[^"\\]|\\.)*"\s*)+)re");
  const std::regex one(R"re("((?:[^"\\]|\\.)*)")re");
  for (const char* header :
       {"gui/Texts.h", "engine/Texts.h", "setup/Texts.h", "folders/Texts.h", "app/Texts.h",
        "app/cli/Texts.h", "platform/SystemShutdown.h", "gui/main/ShutdownCountdown.h"}) {
    const std::string source = Read(header);
    for (std::sregex_iterator it(source.begin(), source.end(), literals), end; it != end; ++it) {
      std::string joined;
      const std::string run = it->str();
      for (std::sregex_iterator part(run.begin(), run.end(), one); part != end; ++part)
        joined += (*part)[1].str();
      for (const char* escape : {"\\r\\n", "\\n"}) {
        for (auto at = joined.find(escape); at != std::string::npos; at = joined.find(escape))
          joined.replace(at, std::string(escape).size(), " ");
      }
      for (auto at = joined.find("\\\""); at != std::string::npos; at = joined.find("\\\""))
        joined.replace(at, 2, "\"");
      texts.push_back(Trimmed(joined));
    }
  }
  return texts;
}

std::vector<std::string> Split(const std::string& text, const std::regex& separator) {
  std::vector<std::string> parts;
  for (std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end; it != end; ++it)
    parts.push_back(*it);
  return parts;
}

bool IsText(const std::vector<std::string>& texts, const std::string& quote) {
  for (const std::string& text : texts)
    if (text == quote || text == quote + ":") return true;
  return false;
}

// A quote is a program text, or sentences that are texts shown one after the
// other (a notice of two lines). One with "..." or "…" stands for a text built
// around a number or a name: its first part begins a text, and its other parts
// are found in texts too.
bool IsQuoteOfTheProgram(const std::vector<std::string>& texts, const std::string& quote) {
  if (IsText(texts, quote)) return true;
  const std::vector<std::string> parts = Split(quote, std::regex(R"(\s*(\.\.\.|…)\s*)"));
  if (parts.size() > 1 || quote.ends_with("...") || quote.ends_with("…")) {
    const auto begins = [&](const std::string& text) { return text.starts_with(parts[0]); };
    const auto holds = [&](const std::string& part) {
      for (const std::string& text : texts)
        if (text.find(part) != std::string::npos) return true;
      return false;
    };
    return std::any_of(texts.begin(), texts.end(), begins) &&
           std::all_of(parts.begin() + 1, parts.end(), holds);
  }
  std::vector<std::string> sentences;
  std::size_t start = 0;
  for (std::size_t end = quote.find(". "); end != std::string::npos;
       start = end + 2, end = quote.find(". ", start))
    sentences.push_back(quote.substr(start, end + 1 - start));
  sentences.push_back(quote.substr(start));
  return sentences.size() > 1 &&
         std::all_of(sentences.begin(), sentences.end(),
                     [&](const std::string& sentence) { return IsText(texts, sentence); });
}

std::vector<std::string> Quotes(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> quotes;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    quotes.push_back((*it)[1].str());
  return quotes;
}

// Words that the documents quote but that are not the program's own texts:
// an example of a built line, and the changelog's placeholder.
const std::set<std::string> kNotProgramTexts = {"Only 3 files copied.", "Name <address>"};

TEST(DocumentQuotes, EveryQuotedProgramTextIsOneTheProgramShows) {
  const std::vector<std::string> texts = ProgramTexts();
  const std::regex quoted(R"re("([A-Z][^"\n]*)")re");
  // A bold name, but not a paragraph's heading (which ends in a point) or a number.
  const std::regex bold(R"(\*\*([A-Za-z](?:[^*\n]*[^*.\s])?)\*\*)");
  struct Document {
    const char* file;
    std::vector<std::string> quotes;
  };
  const std::string readme = Read("README.md");
  std::vector<std::string> readmeQuotes = Quotes(readme, quoted);
  for (const std::string& name : Quotes(readme, bold)) readmeQuotes.push_back(name);
  const Document documents[] = {
      {"common/qmb_help.txt", Quotes(Read("common/qmb_help.txt"), quoted)},
      {"README.md", readmeQuotes}};
  for (const Document& document : documents) {
    EXPECT_GT(document.quotes.size(), 20u) << document.file;
    for (const std::string& quote : document.quotes) {
      if (kNotProgramTexts.contains(quote)) continue;
      EXPECT_TRUE(IsQuoteOfTheProgram(texts, quote))
          << document.file << " quotes \"" << quote << "\", which the program does not show";
    }
  }
}

// The confirm dialog's question for a back-up is the catalogue's, not the
// dialog's design-time caption that it replaces before it is shown.
TEST(DocumentQuotes, TheHelpQuotesTheConfirmQuestionAsTheDialogAsksIt) {
  common::MessageCatalogue catalogue;
  ASSERT_GT(catalogue.Load(std::string(QM_SOURCE_DIR) + "/common/qmb.dat"), 0);
  const std::string help = Read("common/qmb_help.txt");
  EXPECT_NE(help.find("\"" + catalogue.GetText(msg::kAskBackUpFiles) + "\""), std::string::npos);
  EXPECT_EQ(help.find("\"Back up these files?\""), std::string::npos);
}

}  // namespace
