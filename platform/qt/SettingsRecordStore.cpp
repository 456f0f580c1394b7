// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SettingsRecordStore.h"

#include <QFile>
#include <QSettings>

namespace platform {

namespace {

// Both separators of a key path become the settings file's group separator.
QString SettingsKey(const std::string& keyPath, const std::string& valueName) {
  QString key = QString::fromUtf8(keyPath.data(), static_cast<qsizetype>(keyPath.size()));
  key.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return key + QLatin1Char('/') +
         QString::fromUtf8(valueName.data(), static_cast<qsizetype>(valueName.size()));
}

}  // namespace

SettingsRecordStore::SettingsRecordStore(std::string iniPath) : iniPath_(std::move(iniPath)) {}

bool SettingsRecordStore::ReadString(const std::string& keyPath, const std::string& valueName,
                                     std::string& value) {
  if (iniPath_.empty()) return false;
  QSettings settings(QFile::decodeName(QByteArray::fromStdString(iniPath_)), QSettings::IniFormat);
  const QVariant stored = settings.value(SettingsKey(keyPath, valueName));
  if (settings.status() != QSettings::NoError || !stored.isValid()) return false;
  value = stored.toString().toStdString();
  return true;
}

bool SettingsRecordStore::WriteString(const std::string& keyPath, const std::string& valueName,
                                      const std::string& value) {
  if (iniPath_.empty()) return false;
  QSettings settings(QFile::decodeName(QByteArray::fromStdString(iniPath_)), QSettings::IniFormat);
  settings.setValue(SettingsKey(keyPath, valueName), QString::fromStdString(value));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace platform
