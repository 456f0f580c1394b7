// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop notification: what the program tells the user when nobody may be
// looking at its window or terminal.
#pragma once

#include <string>

namespace platform {

struct Notification {
  std::string summary;  // one line
  std::string body;     // plain text; an implementation escapes it for servers that read markup
  std::string logPath;  // the run's log that the notification's action opens; "" for none
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Sends it when a notification service is there, and says whether it went;
  // says nothing otherwise.
  virtual bool Notify(const Notification& notification) = 0;
};

// The markup characters of a notification body written as entities, since
// servers that advertise body markup would otherwise read a file name's "<" or
// "&" as a tag.
std::string EscapeNotificationMarkup(const std::string& text);

}  // namespace platform
