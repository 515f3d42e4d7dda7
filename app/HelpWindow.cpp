/*
 * Builds the guide window: the constructor registers the built-in page, turns off the browser's
 * own link handling and scrolls to anchors itself, so a click only moves within the loaded page.
 */
#include "app/HelpWindow.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

static void InitHelpResources() {
    // The macro declares a function outside any namespace, so it needs a plain file-level function
    // around it.
    Q_INIT_RESOURCE(help);
}

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitHelpResources();
    setWindowTitle(QStringLiteral("WK-T7ZR Help"));
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    // The browser now only reports a click and never loads the target.
    browser_->setOpenLinks(false);
    browser_->setAccessibleName(QStringLiteral("User guide"));
    // Only the guide's own anchors are followed.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.hasFragment() && (url.isRelative() || url.scheme() == QLatin1String("qrc")))
            browser_->scrollToAnchor(url.fragment());
    });
    // Needs the resources registered above.
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/guide.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // Closed as the desktop's other windows of reading are.
    for (QKeySequence key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}
