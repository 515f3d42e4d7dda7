#pragma once
// The user guide (F1): an HTML page built into the program, shown in a window of its own. It opens
// no other program and follows no link out of the guide. Escape and Ctrl+W close it.
#include <QWidget>

class QTextBrowser;

class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};
