/*
 * Plans the navigation tree as plain data, then turns that plan into widget items and passes what
 * the user opens on to the host. BuildNavigationTree works from numbers alone and returns the
 * items, the caret and the tables to show. RebuildTree reads the old selection, builds the plan,
 * clears the widget and fills it again. The number stored on an item ties the two halves together:
 * it carries the selection over a rebuild and decides in ActivateItem which host call is made.
 */
#include "app/TreeView.h"

#include "app/CloneSupportDoc.h"
#include "app/Icons.h"
#include "docview/TreeItems.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
constexpr int kNumberRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// c's bank (1-16) when c names a bank of either edition, else 0.
int BankOf(int c) {
    return BankOfItem(c);
}
} // namespace

NavigationBuild BuildNavigationTree(int edition, bool makerReserved, const std::array<bool, 16>& smarTrunk,
                                    int selected, int currentList) {
    NavigationBuild build;
    const bool pmr = edition != 0;
    // With nothing selected the target is bank 1 of the edition: 0 * 16 + 1 = 1 for LMR, 1 * 16 +
    // 1 = 17 for PMR.
    const int c = selected >= 0 ? selected : edition * 16 + 1;
    // Returns the new item's index, which its children pass as parent, so a parent has to be added
    // before its children. RebuildTree relies on the same order.
    auto add = [&](const std::string& text, int number, int image, int parent) {
        build.items.push_back({text, number, image, parent});
        const int index = static_cast<int>(build.items.size()) - 1;
        // A selected root is not matched, so it ends in the fallback to bank 1 below.
        bool caret = number == c && number != kItemRoot;
        // A bank keeps its place when the edition changes: with LMR bank 3 (number 3) selected,
        // the PMR tree puts the caret on number 19, also bank 3.
        if (number >= kItemBank1LMR && number <= kItemBank16PMR && BankOf(number) == BankOf(c) && BankOf(c))
            caret = true;
        // The LMR tree has no 5Tone branch, so a selection from there lands on the 2Tone folder;
        // the next test does the reverse for PMR.
        if (!pmr && number == kFolder2Tone &&
            ((c >= kItem5ToneRx && c <= kItem5ToneUserTone) || c == kItem5ToneSetting || c == kFolder2Tone ||
             c == kFolder5Tone))
            caret = true;
        if (pmr && number == kFolder5Tone &&
            (c == kItem2ToneRx || c == kItem2ToneTxCode || c == kItem2ToneSetting || c == kFolder2Tone ||
             c == kFolder5Tone))
            caret = true;
        if (caret) build.caret = index;
        return index;
    };
    // Updating currentList here lets the later tests and the final show work with the table
    // already translated to this edition.
    auto show = [&](int item) {
        build.shows.push_back(item);
        currentList = item;
    };

    const int root = add(pmr ? "PMR" : "LMR", kItemRoot, kImageRoot, -1);
    if (makerReserved) add("Maker Reserved", kItemMakerReserved, kImagePage, root);
    const int common = add("Common Setting", kFolderCommon, kImageFolderClosed, root);
    const char* pages[] = {"Key&Display", "Set Mode", "Common 1", "Common 2", "Expert", "Character Editer"};
    for (int page = 0; page < 6; ++page) add(pages[page], kItemKeyDisp + page, kImagePage, common);
    const int memory = add("Memory Channel", kFolderMemory, kImageFolderClosed, root);
    int firstBank = -1;
    for (int bank = 1; bank <= 16; ++bank) {
        const int index =
            add("Bank " + std::to_string(bank), edition * 16 + bank,
                smarTrunk[static_cast<size_t>(bank - 1)] ? kImageSmarTrunk : kImageTable, memory);
        if (bank == 1) firstBank = index;
    }
    // The shown bank moves to the same bank of this edition: 19 becomes 0 * 16 + 3 = 3 in LMR.
    if (currentList >= kItemBank1LMR && currentList <= kItemBank16PMR)
        show(edition * 16 + BankOf(currentList));
    const int dtmf = add("DTMF Autodial", kFolderDtmf, kImageFolderClosed, root);
    add("DTMF Autodial", kItemDtmf, kImageTable, dtmf);
    add("DTMF Setting", kItemDtmfSetting, kImagePage, dtmf);
    add("Continuous Tone", kItemCtone, kImageTable, root);
    const int scan = add("Scan List", kFolderScanList, kImageFolderClosed, root);
    add("Scan List", kItemScanList, kImageTable, scan);
    add("Scan Setting", kItemScanSetting, kImagePage, scan);
    if (!pmr) {
        const int tone = add("2Tone", kFolder2Tone, kImageFolderClosed, root);
        add("RX Code Channel", kItem2ToneRx, kImageTable, tone);
        add("TX Code", kItem2ToneTxCode, kImagePage, tone);
        add("2Tone Setting", kItem2ToneSetting, kImagePage, tone);
        // The 5Tone tables have no item in this edition, so the 2Tone receive table takes their
        // place.
        if (currentList >= kItem5ToneRx && currentList <= kItem5ToneUserTone) show(kItem2ToneRx);
    } else {
        const int tone = add("5Tone", kFolder5Tone, kImageFolderClosed, root);
        add("RX Code Channel", kItem5ToneRx, kImageTable, tone);
        add("TX Code Channel", kItem5ToneTx, kImageTable, tone);
        add("Format", kItem5ToneFormat, kImageTable, tone);
        add("User Tone", kItem5ToneUserTone, kImageTable, tone);
        add("5Tone Setting", kItem5ToneSetting, kImagePage, tone);
        if (currentList == kItem2ToneRx) show(kItem5ToneRx);
    }
    // No item matched, for example because Maker Reserved was selected and is no longer listed.
    // Both caret and table then go to bank 1, whatever table was shown before.
    if (build.caret < 0) {
        build.caret = firstBank;
        show(edition * 16 + 1);
    } else {
        show(currentList);
    }
    return build;
}

CT7ZRTreeView::CT7ZRTreeView(CCloneSupportDoc& document, INavigationHost& host, QWidget* parent)
    : QTreeWidget(parent), CView(document), document_(document), host_(host) {
    setHeaderHidden(true);
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Navigation")});
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setAccessibleName(QStringLiteral("Navigation"));
    // Long item texts scroll, as in a tree control, instead of being cut.
    setTextElideMode(Qt::ElideNone);
    // A stretched section would be held to the width of the view; sized to its contents it can
    // grow wider, which is what gives the view something to scroll.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The image is tested first because the root expands too and must keep its own image.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (ImageOf(item) == kImageFolderClosed) SetImage(item, kImageFolderOpen);
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (ImageOf(item) == kImageFolderOpen) SetImage(item, kImageFolderClosed);
    });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (!IsFolderOrRoot(NumberOf(item))) ActivateItem();
    });
}

int CT7ZRTreeView::NumberOf(const QTreeWidgetItem* item) {
    // The -1 for no item is also what BuildNavigationTree takes as no selection.
    return item ? item->data(0, kNumberRole).toInt() : -1;
}

int CT7ZRTreeView::ImageOf(const QTreeWidgetItem* item) const {
    return item ? item->data(0, kImageRole).toInt() : -1;
}

void CT7ZRTreeView::SetImage(QTreeWidgetItem* item, int image) {
    // The index is stored beside the icon so that ImageOf can tell an open folder from a closed
    // one.
    item->setData(0, kImageRole, image);
    item->setIcon(0, TreeIcon(image));
}

bool CT7ZRTreeView::IsFolderOrRoot(int number) {
    // Relies on the folders and the root being numbered from kFolderCommon up, above every item
    // that opens something. A missing item (-1) counts as neither, so callers check for null
    // themselves.
    return number >= kFolderCommon;
}

QTreeWidgetItem* CT7ZRTreeView::FindItem(int number) const {
    // The iterator takes a non-const widget, hence the cast; the walk changes nothing.
    for (QTreeWidgetItemIterator it(const_cast<CT7ZRTreeView*>(this)); *it; ++it)
        if (NumberOf(*it) == number) return *it;
    return nullptr;
}

std::array<bool, 16> CT7ZRTreeView::SmarTrunkFlags() const {
    // Starts all false, so a document without "Mch" gives sixteen banks with SmarTrunk off.
    // "SmTr1" goes to index 0.
    std::array<bool, 16> flags{};
    const CNode* mch = FindByPath(&document_.GetRoot(), "Mch");
    for (int bank = 1; bank <= 16 && mch; ++bank)
        flags[static_cast<size_t>(bank - 1)] = GetChildInt(mch, "SmTr" + std::to_string(bank)) != 0;
    return flags;
}

void CT7ZRTreeView::RebuildTree() {
    CCloneManager& hub = *document_.GetHub();
    const int edition = hub.model->GetModel();
    const bool maker = hub.model->IsMakerReserved() != 0;
    QTreeWidgetItem* selected = currentItem();
    // Must run before clear(), which deletes the item that selected points to.
    const NavigationBuild build = BuildNavigationTree(
        edition, maker, SmarTrunkFlags(), selected ? NumberOf(selected) : -1, host_.GetCurrentList());

    clear();
    host_.SetModelLabel(edition != 0 ? QStringLiteral("PMR") : QStringLiteral("LMR"));
    std::vector<QTreeWidgetItem*> items;
    for (const NavigationItem& spec : build.items) {
        auto* item = spec.parent < 0 ? new QTreeWidgetItem(this)
                                     : new QTreeWidgetItem(items[static_cast<size_t>(spec.parent)]);
        item->setText(0, QString::fromStdString(spec.text));
        item->setData(0, kNumberRole, spec.number);
        SetImage(item, spec.image);
        items.push_back(item);
    }
    if (build.caret >= 0) {
        QTreeWidgetItem* caret = items[static_cast<size_t>(build.caret)];
        // Expanding emits itemExpanded, which switches closed folders to the open image. Folders
        // off this path start collapsed after a rebuild.
        for (QTreeWidgetItem* up = caret->parent(); up; up = up->parent()) up->setExpanded(true);
        setCurrentItem(caret);
    }
    // Each show replaces the one before: only the last one is seen, so the tables are loaded once.
    if (!build.shows.empty()) host_.ShowList(build.shows.back());
}

void CT7ZRTreeView::ActivateItem() {
    const int number = NumberOf(currentItem());
    // The ranges depend on the order of the item numbers. Folders, the root and a missing item
    // (-1) match no branch.
    if (number >= kItemBank1LMR && number <= kItem5ToneUserTone)
        host_.ShowList(number);
    else if (number >= kItemKeyDisp && number <= kItemCharEdit)
        host_.OpenCommonSetting(number - kItemKeyDisp);
    else if (number == kItemMakerReserved || (number >= kItemDtmfSetting && number <= kItem5ToneSetting))
        host_.OpenSettingDialog(number);
}

void CT7ZRTreeView::RefreshBankIcons() {
    const std::array<bool, 16> flags = SmarTrunkFlags();
    // Changes images in place, so selection and expansion survive. Child i is bank i + 1, the
    // order in which BuildNavigationTree adds them.
    if (QTreeWidgetItem* memory = FindItem(kFolderMemory))
        for (int i = 0; i < memory->childCount() && i < 16; ++i)
            SetImage(memory->child(i), flags[static_cast<size_t>(i)] ? kImageSmarTrunk : kImageTable);
    host_.RefreshList();
}

// Tab is caught here because QWidget::event uses it to move the focus before keyPressEvent would
// see it. Shift+Tab arrives as Key_Backtab and keeps its usual effect.
bool CT7ZRTreeView::event(QEvent* event) {
    // Tab goes to the list and goes no further.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        host_.FocusListFrame();
        return true;
    }
    return QTreeWidget::event(event);
}

void CT7ZRTreeView::keyPressEvent(QKeyEvent* event) {
    // The null check is needed because a missing item would pass the folder test. Enter on a
    // folder or the root goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem() &&
        !IsFolderOrRoot(NumberOf(currentItem()))) {
        ActivateItem();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
