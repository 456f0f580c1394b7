// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/WidgetText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* kPathProperty = "qmPath";

QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString WidgetText(std::string_view text) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

std::string ProgramText(const QString& typed) {
  return typed.toUtf8().toStdString();
}

std::string TextOf(const QLineEdit* box) {
  return ProgramText(box->text());
}

void SetText(QLineEdit* box, std::string_view text) {
  box->setText(WidgetText(text));
}

std::string PathOf(const QLineEdit* box) {
  const QVariant bytes = box->property(kPathProperty);
  // A box whose text was set some other way holds what it shows.
  if (!bytes.isValid() || WidgetText(bytes.toByteArray().toStdString()) != box->text())
    return TextOf(box);
  return bytes.toByteArray().toStdString();
}

void SetPath(QLineEdit* box, const std::string& path) {
  box->setProperty(kPathProperty, Bytes(path));
  box->setText(WidgetText(path));
}

void AddPathItem(QComboBox* list, const std::string& name) {
  list->addItem(WidgetText(name), Bytes(name));
}

std::string PathItem(const QComboBox* list, int index) {
  return list->itemData(index).toByteArray().toStdString();
}
