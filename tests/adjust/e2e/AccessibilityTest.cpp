// What a screen reader is told about the loaded window: the lists' rows, the buttons' captions,
// the labels' texts and the listing's text.
#include "tests/adjust/support/E2eRig.h"

#include <QAccessible>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Qt's accessibility cache owns the returned interface, so callers must not delete it.
QAccessibleInterface* Accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// The names of a list's rows, as the accessibility tree gives them.
std::vector<std::string> RowNames(QWidget* list) {
    std::vector<std::string> names;
    QAccessibleInterface* a = Accessible(list);
    // A widget with no interface gives an empty list, and children with a role other than ListItem
    // are left out.
    for (int i = 0; a && i < a->childCount(); ++i)
        if (QAccessibleInterface* row = a->child(i); row && row->role() == QAccessible::ListItem)
            names.push_back(row->text(QAccessible::Name).toStdString());
    return names;
}

// The text held by the list items themselves, the reference that RowNames is compared with.
std::vector<std::string> Rows(QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    return rows;
}

} // namespace

TEST(AdjustEndToEnd, AScreenReaderIsToldEveryLineCaptionAndText) {
    E2eRig r;
    ASSERT_TRUE(r.Connect());
    CAdjustWindow& w = r.W();

    QListWidget* lists[] = {w.ConsoleWidget(), w.ReadoutWidget(0), w.ReadoutWidget(1)};
    for (QListWidget* list : lists) {
        ASSERT_EQ(Accessible(list)->role(), QAccessible::List);
        EXPECT_EQ(RowNames(list), Rows(list));
    }
    // Two empty lists would also compare equal above, so the console's row count is fixed here.
    EXPECT_EQ(RowNames(w.ConsoleWidget()).size(), 16u);
    EXPECT_EQ(RowNames(w.ReadoutWidget(0)).front(), "[A/D]");

    const char* captions[] = {"Connect", "Reload(F5)", "Disp para"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* b = Accessible(w.Button(i));
        EXPECT_EQ(b->role(), QAccessible::Button) << i;
        EXPECT_EQ(b->text(QAccessible::Name).toStdString(), captions[i]);
    }

    // The progress label's expected text is taken from the widget itself, so the loop only shows
    // that both sides agree; the length check after it keeps an empty text from passing.
    const std::pair<AdjCtl, std::string> labels[] = {
        {AdjCtl::lblComBusy, "COM 1: OPEN"},
        {AdjCtl::lblTitle, "WK-T7ZR ADJ Rev.1.0\nAdjust Utility for RD-T7ZR"},
        {AdjCtl::lblProgress, static_cast<QLabel*>(w.Control(AdjCtl::lblProgress))->text().toStdString()},
    };
    for (const auto& [control, text] : labels) {
        QAccessibleInterface* l = Accessible(w.Control(control));
        EXPECT_EQ(l->role(), QAccessible::StaticText) << text;
        EXPECT_EQ(l->text(QAccessible::Name).toStdString(), text);
    }
    EXPECT_EQ(labels[2].second.size(), 32u);

    r.Click(2);
    // The listing's frame may appear some time after the click, so its text is read only once the
    // frame is visible.
    ASSERT_TRUE(r.WaitFor([&] { return w.Control(AdjCtl::fra01_3)->isVisible(); }));
    QAccessibleInterface* listing = Accessible(w.Control(AdjCtl::txtDispPara));
    ASSERT_NE(listing->textInterface(), nullptr);
    const QString spoken = listing->textInterface()->text(0, listing->textInterface()->characterCount());
    EXPECT_EQ(spoken, static_cast<QPlainTextEdit*>(w.Control(AdjCtl::txtDispPara))->toPlainText());
    // Each of the 40 lines ends with a newline, the last one included, so the count equals the
    // number of lines.
    EXPECT_EQ(spoken.count('\n'), 40);
    EXPECT_TRUE(spoken.startsWith("                POW HI Level: "));
}
