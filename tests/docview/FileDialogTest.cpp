/*
 * Drives the open and save dialogs as a user would, by showing them, typing into their name field
 * and pressing Return. Each test works in its own temporary folder, which is removed with its
 * contents when the test ends. The dialogs are Qt's own widgets rather than native ones, which is
 * what lets the tests find the list and the name field by object name.
 */
#include "docview/Modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Creates an empty file, which is closed when the QFile goes out of scope. A failed assertion here
// ends only this helper, and the calling test runs on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The names the dialog lists in its folder, once the folder has been read.
QStringList Listed(QFileDialog& dialog) {
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    if (!view || !view->model()) return {};
    // The file model fills in the background, so the rows are counted only after a wait for two of
    // them. The result of the wait is dropped: after a timeout the short list itself makes the
    // caller's comparison fail.
    QStringList names;
    (void)QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 2; });
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    // Sorting makes the result independent of the view's own order. It compares case-sensitively,
    // so UPPER.KDT comes before lower.kdt.
    names.sort();
    return names;
}

TEST(FileDialogs, QtsOwnDialogsTitledOpenAndSaveAsWithTheDataFilter) {
    QTemporaryDir dir;
    Touch(dir.filePath("lower.kdt"));
    Touch(dir.filePath("UPPER.KDT"));
    Touch(dir.filePath("other.txt"));

    auto open = MakeOpenFileDialog(nullptr);
    EXPECT_EQ(open->windowTitle(), "Open");
    EXPECT_TRUE(open->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(open->nameFilters(), QStringList{"Data Files (*.KDT)"});
    open->setDirectory(dir.path());
    open->show();
    EXPECT_EQ(Listed(*open), (QStringList{"UPPER.KDT", "lower.kdt"})) << "the filter matches either case";

    auto save = MakeSaveFileDialog(nullptr, dir.filePath("Untitled.kdt"));
    EXPECT_EQ(save->windowTitle(), "Save As");
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(save->defaultSuffix(), "kdt");
    EXPECT_EQ(save->nameFilters(), QStringList{"Data Files (*.KDT)"});
}

// Typed as a user types: one key at a time, the dialog working in between.
void Type(QLineEdit& field, const QString& text) {
    // Handling events after each key lets the dialog react to the partial text, as it does between
    // real key presses.
    for (QChar c : text) {
        QTest::keyClicks(&field, QString(c));
        QCoreApplication::processEvents();
    }
}

TEST(FileDialogs, APathTypedIntoTheNameFieldAndReturnChoosesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("typed.KDT");
    Touch(path);
    auto open = MakeOpenFileDialog(nullptr);
    open->show();
    auto* name = open->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    Type(*name, path);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(open->result(), QDialog::Accepted);
    EXPECT_EQ(open->selectedFiles(), QStringList{path});

    // A typed folder is opened, not chosen.
    QDir(dir.path()).mkdir("sub");
    auto folder = MakeSaveFileDialog(nullptr, {});
    folder->show();
    auto* folderName = folder->findChild<QLineEdit*>("fileNameEdit");
    // The trailing slash ends the path at the folder, so Return has no file name to accept: the
    // dialog stays open and moves into sub.
    Type(*folderName, dir.filePath("sub") + "/");
    QTest::keyClick(folderName, Qt::Key_Return);
    EXPECT_TRUE(folder->isVisible());
    EXPECT_EQ(folder->directory().path(), dir.filePath("sub"));

    auto save = MakeSaveFileDialog(nullptr, {});
    save->show();
    auto* saveName = save->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(saveName, nullptr);
    // The typed name has no extension, so the default suffix turns new into new.kdt; the file need
    // not exist for saving.
    Type(*saveName, dir.filePath("new"));
    QTest::keyClick(saveName, Qt::Key_Return);

    EXPECT_EQ(save->result(), QDialog::Accepted);
    EXPECT_EQ(save->selectedFiles(), QStringList{dir.filePath("new.kdt")}) << "Save As adds the extension";
}

} // namespace
