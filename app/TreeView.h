#pragma once
// The navigation tree in the bottom-left pane: the tables, setting pages and setting dialogs of the
// current edition, each item carrying its tree item number (docview/TreeItems.h). Enter or a double click
// opens what an item stands for; moving through the tree opens nothing.
#include "docview/View.h"

#include <QTreeWidget>

#include <array>
#include <string>
#include <vector>

// The tree's images, by index.
enum TreeImage : int {
    kImageFolderClosed = 0,
    kImageFolderOpen = 1,
    kImagePage = 2,
    kImageRoot = 3,
    kImageTable = 4,    // a table; a bank with SmarTrunk off
    kImageSmarTrunk = 5 // a bank with SmarTrunk on
};

// The items of a rebuild, the item that gets the caret, and the tables shown on the way, in order.
struct NavigationItem {
    std::string text;
    int number;
    int image;
    int parent; // index into the items, -1 for the root
};
struct NavigationBuild {
    std::vector<NavigationItem> items;
    int caret = -1;
    std::vector<int> shows;
};

// The rebuild for an edition (0 LMR, 1 PMR) and mode: selected is the number of the selected item
// (-1 for none), currentList the table shown, smarTrunk the "Mch" "SmTr1".."SmTr16" flags.
NavigationBuild BuildNavigationTree(int edition, bool makerReserved, const std::array<bool, 16>& smarTrunk,
                                    int selected, int currentList);

// What the tree asks of the main frame.
class INavigationHost {
public:
    virtual ~INavigationHost() = default;
    virtual void ShowList(int item) = 0;
    virtual int GetCurrentList() const = 0;
    virtual void RefreshList() = 0;
    virtual void SetModelLabel(const QString& text) = 0;
    virtual int OpenCommonSetting(int page) = 0;
    virtual void OpenSettingDialog(int item) = 0;
    virtual void FocusListFrame() = 0;
};

class CCloneSupportDoc;

class CT7ZRTreeView : public QTreeWidget, public CView {
    Q_OBJECT

public:
    CT7ZRTreeView(CCloneSupportDoc& document, INavigationHost& host, QWidget* parent = nullptr);
    QWidget* GetWidget() override { return this; }
    void OnInitialUpdate() override { RebuildTree(); }
    void OnUpdate(CView*, CView*) override {}

    // Builds every item for the current edition and mode, carrying the selection over by number.
    void RebuildTree();
    // Opens the selected item.
    void ActivateItem();
    // The sixteen banks' images from the SmarTrunk settings, then the shown table reloads.
    void RefreshBankIcons();

    static int NumberOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* FindItem(int number) const;
    int ImageOf(const QTreeWidgetItem* item) const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<bool, 16> SmarTrunkFlags() const;
    void SetImage(QTreeWidgetItem* item, int image);
    static bool IsFolderOrRoot(int number);

    CCloneSupportDoc& document_;
    INavigationHost& host_;
};
