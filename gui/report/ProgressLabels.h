// SPDX-License-Identifier: GPL-3.0-or-later
// The report window's progress labels as the walk sets them, many times a
// second: each keeps its latest text, which reaches its widget at most every
// 50 ms (at once on Flush), so that a walk over small files does not spend its
// time painting labels.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <string>

#include "engine/ReportSink.h"

class QLabel;
class QTimer;

namespace gui {

class ProgressLabels final : public QObject {
  Q_OBJECT

 public:
  // The widgets in the order of engine::ReportLabel.
  ProgressLabels(QObject* parent, const std::array<QLabel*, 7>& widgets);

  void SetText(engine::ReportLabel label, const std::string& text);
  std::string Text(engine::ReportLabel label) const;
  // A change of visibility brings every label up to date first.
  void SetVisible(engine::ReportLabel label, bool visible);
  void Flush();
  // Every label empty, to be shown so at the next flush.
  void Clear();

 private:
  struct Shown {
    std::string text;
    bool pending = false;
  };
  static std::size_t Index(engine::ReportLabel label) { return static_cast<std::size_t>(label); }

  std::array<QLabel*, 7> widgets_;
  std::array<Shown, 7> shown_{};
  QElapsedTimer sinceFlush_;
  QTimer* flushTimer_;
};

}  // namespace gui
