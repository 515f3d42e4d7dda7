#pragma once
// What a sheet, page or dialog may ask of the main frame. Views get it from CView::GetFrame().
#include <span>
#include <string>

class CView;
class IModalRunner;
class IPrompt;
class QPoint;

class IShellFrame {
public:
    virtual ~IShellFrame() = default;
    // The end of the caption strip over the list (a sheet's row position, " - CH 5").
    virtual void SetListPositionText(const std::string& text) = 0;
    virtual void FocusTreeView() = 0;
    // To the shown sheet (the list frame's active view).
    virtual void FocusListFrame() = 0;
    // The navigation tree's bank icons from the "Mch" "SmTr<bank>" settings, then RefreshList.
    virtual void RefreshBankIcons() = 0;
    // ReloadAllRows of the shown table.
    virtual void RefreshList() = 0;
    // The tree item number of the shown table (docview/TreeItems.h).
    virtual int GetCurrentList() const = 0;
    // Whether view is the shown table (only the shown sheet writes the position text).
    virtual bool IsShownView(const CView* view) const = 0;
    // The modal seam and the message boxes.
    virtual IModalRunner& Modal() = 0;
    virtual IPrompt& Prompt() = 0;
    // A right-click menu of command ids (0 stands for a separator) at globalPos; its commands take
    // the main frame's route, which asks the shown sheet first (kContextMenu131, kContextMenu132).
    virtual void TrackPopupMenu(std::span<const int> ids, const QPoint& globalPos) = 0;
    // The enable and check states may have changed (another row selected): they are refreshed soon,
    // once however often this is called.
    virtual void RequestCommandUpdate() = 0;
};
