// The main window: every setup field, folder action and operation is reached from it.
#pragma once

#include <QWidget>

class frmMain : public QWidget {
  Q_OBJECT

 public:
  explicit frmMain(QWidget* parent = nullptr);
};
