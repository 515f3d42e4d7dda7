// The comparison for the program's start-up: a plain Qt Widgets main window of the same shape (menu
// bar, tool bar, status bar, a splitter with two caption strips over a tree and a table of 257 rows
// of 21 columns), built the straightforward way with Qt's own widgets and nothing else.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>

// Everything is built before show(), so a time measured up to the window's mapping takes in every
// menu, item and row. No action is connected to a slot; closing the window ends the event loop.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Comparison"));
    QApplication::setApplicationName(QStringLiteral("MinimalWindow"));

    // Declared after the application so that it is destroyed first: widgets must not outlive
    // QApplication.
    QMainWindow window;
    // StartupCompare finds a window by a part of its title, so the --title given for this program
    // must occur in this text.
    window.setWindowTitle(QStringLiteral("Untitled - Minimal Window"));

    // Entry 0 of a row is the menu's title, the rest are its actions. Shorter rows are filled up
    // with nullptr.
    const char* menus[][8] = {
        {"&File", "&New", "&Open...", "&Save", "Save &As...", "Print", "E&xit", nullptr},
        {"&Edit", "&Edit Memory...", "Copy", "Paste", "Clear", "Delete", "Insert", nullptr},
        {"&View", "&Toolbar", "&Status Bar", nullptr},
        {"&Setting", "&Common Setting...", "COM&1", "COM&2", "COM&3", "COM&4", nullptr},
        {"&Clone", "&Read", "&Write", "&Information...", nullptr},
        {"&Model", "LMR", "PMR", nullptr},
        {"&Help", "&Contents", "&About...", nullptr},
    };
    for (const auto& menu : menus) {
        QMenu* popup = window.menuBar()->addMenu(QString::fromLatin1(menu[0]));
        for (int i = 1; i < 8 && menu[i]; ++i) popup->addAction(QString::fromLatin1(menu[i]));
    }

    QToolBar* bar = window.addToolBar(QStringLiteral("Toolbar"));
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_FileIcon,        QStyle::SP_DialogOpenButton, QStyle::SP_DialogSaveButton,
        QStyle::SP_ArrowLeft,       QStyle::SP_ArrowRight,       QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton,   QStyle::SP_MessageBoxInformation,
        QStyle::SP_DialogHelpButton};
    for (QStyle::StandardPixmap icon : icons) bar->addAction(window.style()->standardIcon(icon), QString());

    QStatusBar* status = window.statusBar();
    status->showMessage(QStringLiteral("Ready"));
    // Permanent widgets stay visible at the right while showMessage() text comes and goes; the
    // status bar takes ownership of the labels.
    for (const char* pane : {"COM1", "Normal Speed", "LMR"})
        status->addPermanentWidget(new QLabel(QString::fromLatin1(pane)));

    // No parent yet: setCentralWidget() below hands it to the window. Splitters add child widgets
    // in order of creation, so top lies above bottom.
    auto* rows = new QSplitter(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal, rows);
    top->addWidget(new QLabel(QStringLiteral("LMR")));
    top->addWidget(new QLabel(QStringLiteral("Memory Channel Bank 1")));
    auto* bottom = new QSplitter(Qt::Horizontal, rows);

    auto* tree = new QTreeWidget(bottom);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("LMR")});
    for (const char* folder : {"Common Setting", "Memory Channel", "DTMF Autodial", "Scan List", "2Tone"}) {
        auto* item = new QTreeWidgetItem(root, {QString::fromLatin1(folder)});
        // Only "Memory Channel" begins with 'M' and gets 16 items; the other four folders get 4
        // each, 32 in all.
        for (int i = 1; i <= 16 && (i <= 4 || folder[0] == 'M'); ++i)
            new QTreeWidgetItem(item, {QStringLiteral("Item %1").arg(i)});
    }
    tree->expandAll();

    constexpr int kColumns = 21;
    constexpr int kRows = 257;
    auto* table = new QTreeWidget(bottom);
    table->setRootIsDecorated(false);
    // Lets the view take one row's height for all of them, which holds as every cell is a single
    // line of plain text.
    table->setUniformRowHeights(true);
    table->setColumnCount(kColumns);
    QStringList titles;
    for (int c = 0; c < kColumns; ++c) titles << QStringLiteral("Column %1").arg(c);
    table->setHeaderLabels(titles);
    // Collected without a parent and added in one call, so the view handles one insertion instead
    // of 257; the table then owns them.
    QList<QTreeWidgetItem*> items;
    for (int r = 0; r < kRows; ++r) {
        QStringList cells;
        cells << QString::number(r + 1);
        // Rows 1 to 256 show "OFF" in columns 1 to 20; row 257 has only its number.
        for (int c = 1; c < kColumns; ++c) cells << (r < kRows - 1 ? QStringLiteral("OFF") : QString());
        items << new QTreeWidgetItem(cells);
    }
    table->addTopLevelItems(items);
    table->setCurrentItem(items.front());

    // Index 1 is the table, created second in bottom, so both views must exist by now.
    bottom->setStretchFactor(1, 3);
    window.setCentralWidget(rows);
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
