// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>

#include "platform/qt/Twips.h"

namespace platform {

namespace {

// Texts are built with CR LF; widgets show LF.
QString WidgetText(const std::string& text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

std::string ChosenPath(const QString& path) {
  return path.toUtf8().toStdString();
}

}  // namespace

QString QtNameFilter(const std::string& filter) {
  const QStringList parts = WidgetText(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = parts[i + 1].trimmed();
    filters << (description.contains(QLatin1Char('('))
                    ? description
                    : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

Answer QtPrompts::ShowMessage(const Message& message) {
  QMessageBox box(BoxIcon(message.icon), WidgetText(message.title), WidgetText(message.text),
                  QMessageBox::NoButton, owner_);
  // Its text holds paths and names, which must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  if (message.buttons == Buttons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(message.defaultButton == 2 ? QMessageBox::No : QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  if (message.buttons == Buttons::Ok) return Answer::Ok;
  return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::string QtPrompts::InputBox(const InputRequest& request) {
  QInputDialog dialog(owner_);
  dialog.setWindowTitle(WidgetText(request.title));
  dialog.setLabelText(WidgetText(request.prompt));
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(WidgetText(request.defaultText));
  if (request.leftTwips >= 0 && request.topTwips >= 0)
    dialog.move(TwipsToPixels(request.leftTwips), TwipsToPixels(request.topTwips));
  if (dialog.exec() != QDialog::Accepted) return "";
  return dialog.textValue().toUtf8().toStdString();
}

std::string QtPrompts::OpenFile(const FileDialogRequest& request) {
  return ChosenPath(QFileDialog::getOpenFileName(owner_, WidgetText(request.title),
                                                 WidgetText(request.fileName),
                                                 QtNameFilter(request.filter)));
}

std::string QtPrompts::SaveFile(const FileDialogRequest& request) {
  // The program asks about overwriting itself.
  return ChosenPath(QFileDialog::getSaveFileName(
      owner_, WidgetText(request.title), WidgetText(request.fileName), QtNameFilter(request.filter),
      nullptr, QFileDialog::DontConfirmOverwrite));
}

std::string QtPrompts::BrowseForFolder(const std::string& title) {
  std::string folder =
      ChosenPath(QFileDialog::getExistingDirectory(owner_, WidgetText(title), QString()));
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace platform
