#include "docview/Modal.h"

#include "model/Shell.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace {
const QString kDataFilter = QStringLiteral("Data Files (*.KDT)");

// Qt's file dialog, except that a path typed into the file-name field is taken as typed: Return
// chooses it at once. (Qt's own dialog would first go to the typed file's folder and wait for a
// second Return, or select a typed file of another folder in its list and keep only its name.)
class CDataFileDialog : public QFileDialog {
public:
    CDataFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
        setOption(QFileDialog::DontUseNativeDialog, true);
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            connect(name, &QLineEdit::textEdited, this, [this](const QString& text) { typed_ = text; });
    }
    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Still what was typed (or the dialog's short form of it), not something chosen since.
        if (name && typed_.contains(u'/') &&
            (name->text() == typed_ || name->text() == QFileInfo(typed_).fileName())) {
            const QString path = QDir(directory()).absoluteFilePath(QDir::cleanPath(typed_));
            typed_.clear();
            // A typed folder is opened, as in the dialog's own list.
            if (QFileInfo(path).isDir()) {
                setDirectory(path);
                name->clear();
                return;
            }
            selectFile(path);
        }
        QFileDialog::accept();
    }

private:
    QString typed_;
};

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const QString& title) {
    std::unique_ptr<QFileDialog> dialog = std::make_unique<CDataFileDialog>(parent, title);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setNameFilter(kDataFilter);
    // Without the case-sensitive flag the filter matches "x.kdt" as well as "X.KDT".
    dialog->setFilter((dialog->filter() | QDir::AllDirs | QDir::Files) & ~QDir::CaseSensitive);
    return dialog;
}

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
    dialog->setDefaultSuffix(QStringLiteral("kdt"));
    if (!proposed.isEmpty()) dialog->selectFile(proposed);
    return dialog;
}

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
