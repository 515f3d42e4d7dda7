#pragma once
// Every modal step of the program (dialogs, file dialogs, pop-up menus) goes through one runner, so
// that in-process tests answer them without ever blocking in exec(). Message boxes go through the
// prompt (model/Shell.h, CMessageBoxPrompt).
//
// How an editor uses it: run a row or setting dialog with
//     if (GetFrame()->Modal().RunDialog(dialog) == IDOK) ...
// The dialog stores its settings in its own accept() (the OK button), as the Parts say.
#include <QString>

#include <memory>

class QAction;
class QDialog;
class QFileDialog;
class QMenu;
class QPoint;
class QWidget;

class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    // Runs dialog modally: IDOK when it was accepted, IDCANCEL otherwise.
    virtual int RunDialog(QDialog& dialog) = 0;
    // Opens menu at globalPos until a choice is made; the chosen action, or null.
    virtual QAction* RunMenu(QMenu& menu, const QPoint& globalPos) = 0;
    // The "Open" and "Save As" file dialogs: the chosen path, empty when cancelled.
    virtual QString GetOpenFileName(QWidget* parent) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& proposed) = 0;
};

// The real thing: exec().
class CQtModalRunner : public IModalRunner {
public:
    int RunDialog(QDialog& dialog) override;
    QAction* RunMenu(QMenu& menu, const QPoint& globalPos) override;
    QString GetOpenFileName(QWidget* parent) override;
    QString GetSaveFileName(QWidget* parent, const QString& proposed) override;
};

// The file dialogs as the program shows them: Qt's own (not the desktop's), titled "Open" and
// "Save As", filter "Data Files (*.KDT)" matching ".kdt" in any case; Save As adds ".kdt".
std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* parent);
std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* parent, const QString& proposed);
