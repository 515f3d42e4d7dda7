/*
 * Puts up the program's modal dialogs, popup menus and file choosers, and reduces each outcome to
 * one return value. The Open and Save As choosers are built by their own functions, which share
 * one set-up for title, filter and options, and are then run by one helper. The runner's methods
 * only join these steps, so a chooser can also be built and examined without being run.
 */
#include "app/Modal.h"

#include "model/Shell.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>

namespace {
const QString kDataFilter = QStringLiteral("Data Files (*.KDT)");

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const QString& title) {
    auto dialog = std::make_unique<QFileDialog>(parent, title);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setNameFilter(kDataFilter);
    // Without the case-sensitive flag the filter matches "x.kdt" as well as "X.KDT".
    dialog->setFilter((dialog->filter() | QDir::AllDirs | QDir::Files) & ~QDir::CaseSensitive);
    return dialog;
}

// An empty string means no file was chosen, whether the user cancelled or the selection came back
// empty, so callers need only one test.
QString Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}
} // namespace

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* parent) {
    auto dialog = MakeFileDialog(parent, QStringLiteral("Open"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* parent, const QString& proposed) {
    auto dialog = MakeFileDialog(parent, QStringLiteral("Save As"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets this one: "radio" comes back as "radio.kdt".
    dialog->setDefaultSuffix(QStringLiteral("kdt"));
    if (!proposed.isEmpty()) dialog->selectFile(proposed);
    return dialog;
}

// Every result other than Accepted, closing with Escape included, counts as IDCANCEL.
int CQtModalRunner::RunDialog(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QAction* CQtModalRunner::RunMenu(QMenu& menu, const QPoint& globalPos) {
    return menu.exec(globalPos);
}

QString CQtModalRunner::GetOpenFileName(QWidget* parent) {
    return Run(*MakeOpenFileDialog(parent));
}

QString CQtModalRunner::GetSaveFileName(QWidget* parent, const QString& proposed) {
    return Run(*MakeSaveFileDialog(parent, proposed));
}
