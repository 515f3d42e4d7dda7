// The main window at first sight, in both editions with the default images: every navigation item and
// every column title and cell of every table shows whole at the default widths, without "..." and
// without being cut at the pane's edge.
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "docview/CommandIds.h"
#include "docview/TreeItems.h"
#include "editors/ui/ListSheet.h"
#include "model/ModelManager.h"
#include "program/Editors.h"
#include "tests/support/ProgramRig.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class WholeTexts : public ::testing::TestWithParam<int>, protected CProgramRig {
protected:
    void SetUp() override {
        RegisterEditors(registry);
        Start({QStringLiteral("-Embedding")});
        if (GetParam() == kEditionPMR) {
            prompt.answers = {IDYES};
            ASSERT_TRUE(Frame().Router().Execute(ID_MODEL_PMR));
        }
        ASSERT_EQ(app->GetDocument()->GetHub()->model->GetModel(), GetParam());
        ASSERT_EQ(Frame().size(), QSize(500, 300));
        ASSERT_EQ(Frame().ColumnWidth(), 180);
    }
    void TearDown() override { Stop(); }

    // The tables of the edition, by tree item number.
    std::vector<int> Tables() const {
        std::vector<int> items;
        const int first = GetParam() == kEditionPMR ? kItemBank1PMR : kItemBank1LMR;
        for (int bank = 0; bank < 16; ++bank) items.push_back(first + bank);
        for (int item : {kItemDtmf, kItemCtone, kItemScanList}) items.push_back(item);
        if (GetParam() == kEditionPMR)
            for (int item = kItem5ToneRx; item <= kItem5ToneUserTone; ++item) items.push_back(item);
        else
            items.push_back(kItem2ToneRx);
        return items;
    }
};

TEST_P(WholeTexts, EveryNavigationItemShowsWholeInTheDefaultColumn) {
    CT7ZRTreeView& tree = *Frame().GetTreeView();
    tree.expandAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.horizontalScrollBar()->value(), 0);
    const int room = tree.viewport()->width();
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const QModelIndex index = tree.indexFromItem(*it);
        QStyleOptionViewItem option;
        option.initFrom(&tree);
        option.font = tree.font();
        option.fontMetrics = tree.fontMetrics();
        option.decorationSize = tree.iconSize();
        option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        // Where the item starts (after its indentation) and how much room its icon and text take.
        const int right =
            tree.visualRect(index).left() + tree.itemDelegate()->sizeHint(option, index).width();
        EXPECT_LE(right, room) << (*it)->text(0).toStdString() << " needs " << right << " pixels";
    }
}

TEST_P(WholeTexts, EveryColumnTitleAndCellShowsWholeAtItsDefaultWidth) {
    CT7ZRListFrame& list = *Frame().GetListFrame();
    std::set<const CListSheet*> titlesSeen; // a channel sheet's titles are the same in every bank
    for (int item : Tables()) {
        Frame().ShowList(item);
        auto& sheet = dynamic_cast<CListSheet&>(*list.GetActiveView());
        const std::string table = ListTitle(item).toStdString();
        const QHeaderView& header = *sheet.header();
        const QFontMetrics metrics = sheet.fontMetrics();
        for (int column = 0; column < sheet.GetColumnCount(); ++column) {
            const ColumnDescriptor& c = sheet.Descriptor().columns[static_cast<size_t>(column)];
            ASSERT_EQ(header.sectionSize(column), c.defaultWidth) << table << " " << c.title;
            if (!titlesSeen.contains(&sheet)) {
                EXPECT_LE(header.sectionSizeHint(column), c.defaultWidth)
                    << table << " title \"" << c.title << "\" needs " << header.sectionSizeHint(column)
                    << " pixels";
            }
            // Column 0 is drawn 2 pixels inside its cell, the others 6, on either side.
            const int margin = column == 0 ? 4 : 12;
            for (int row = 0; row < sheet.GetRowCount(); ++row) {
                const QString text = QString::fromStdString(sheet.GetCellText(row, column));
                EXPECT_EQ(ShortenText(text, c.defaultWidth, margin, metrics), text)
                    << table << " row " << row + 1 << " \"" << c.title << "\": \"" << text.toStdString()
                    << "\" needs " << metrics.horizontalAdvance(text) + margin << " pixels";
            }
        }
        titlesSeen.insert(&sheet);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, WholeTexts, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
