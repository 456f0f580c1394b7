#include "gui/select/SubfolderReading.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "common/text/Text.h"
#include "folders/SubfolderDescription.h"
#include "gui/Texts.h"
#include "gui/select/SubfolderSelectionWindow.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/WidgetText.h"

namespace gui {

namespace {

constexpr int kProgressFontSize = 11;

// How many progress dots fit on the picture's line after the words.
int DotsThatFit(const QLabel& picture) {
  const QFontMetrics metrics(picture.font());
  const int room = picture.contentsRect().width() - picture.indent() -
                   metrics.horizontalAdvance(WidgetText(gui::ReadingDiskText(0)));
  return std::max(0, room / std::max(1, metrics.horizontalAdvance(WidgetText(texts::kReadingDot))));
}

}  // namespace

SubfolderReading::SubfolderReading(const SelectionServices& services, QLabel& picture)
    : services_(services), picture_(picture) {}

void SubfolderReading::ShowStart() {
  QFont font = platform::FontByName(picture_.font(), "Arial");
  font.setPointSize(kProgressFontSize);
  font.setBold(false);
  picture_.setFont(font);
  picture_.setText(WidgetText(gui::ReadingDiskText(0)));
  picture_.repaint();
}

void SubfolderReading::ShowProgress(int subfoldersRead) {
  const QString progress = WidgetText(gui::ReadingDiskText(std::min(subfoldersRead, dotsThatFit_)));
  if (picture_.text() == progress) return;
  picture_.setText(progress);
  picture_.repaint();
}

SubfolderReading::Outcome SubfolderReading::Read(const SubfolderSelectionRequest& request,
                                                 const bool& cancelled,
                                                 std::unique_ptr<SubfolderChoices>& choices) {
  dotsThatFit_ = DotsThatFit(picture_);
  std::string source = request.sourceFolder;
  text::SetSingleTrailingSeparator(source);
  std::vector<std::string> names;
  platform::FsError error;
  if (!folders::ListSubfoldersToDescribe(services_.fs, source, names, error)) {
    services_.prompts.Inform(error.description, texts::kReadErrorTitle,
                             platform::Icon::Exclamation);
    return Outcome::SourceUnlisted;
  }
  // Without subfolders the window goes on saying it reads; Cancel and the close box act.
  if (names.empty()) return Outcome::Stopped;

  choices = std::make_unique<SubfolderChoices>(source, request.targetFolder);
  int read = 0;
  for (const std::string& name : names) {
    choices->Add(folders::DescribeSubfolder(services_.fs, services_.events, services_.prompts,
                                            source, name));
    ShowProgress(++read);
    services_.events.ProcessEvents();
    if (cancelled) return Outcome::Stopped;
  }
  choices->Sort();
  choices->TickInAdvance(request.includedFolders);
  return Outcome::Read;
}

}  // namespace gui
