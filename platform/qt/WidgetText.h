// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between the program and its widgets. The program's texts are UTF-8 with
// CR LF line breaks; widgets get LF. A path keeps the file system's bytes: the
// widget shows it, and the bytes themselves are kept beside it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;

QString WidgetText(std::string_view text);      // CR LF becomes LF
std::string ProgramText(const QString& typed);  // what the user typed, as UTF-8
std::string TextOf(const QLineEdit* box);       // a box the user types into
void SetText(QLineEdit* box, std::string_view text);

// Boxes that show a path (folders, the setup file): the bytes as they were set.
std::string PathOf(const QLineEdit* box);
void SetPath(QLineEdit* box, const std::string& path);

// Combo items that name folders: the item shows the name and keeps its bytes.
void AddPathItem(QComboBox* list, const std::string& name);
std::string PathItem(const QComboBox* list, int index);
