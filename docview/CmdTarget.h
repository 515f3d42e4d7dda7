#pragma once
// Commands and their enable/check states, without any window. A command target answers two
// questions about a command id: run it, or say whether it is enabled and checked. The router
// (docview/CommandRouter.h) asks the shown sheet, the document, the main frame and the application in
// turn; the first target that knows the id answers.
//
// How an editor plugs in: its view derives from CView (a CCmdTarget) and fills its command map in
// its constructor:
//     Commands().On(ID_EDIT_COPY, [this] { CopyRow(); }, [this](CCmdUI& ui) { ui.Enable(HasRow()); });
// A command registered without an update handler is enabled whenever its target is asked.
#include <functional>
#include <map>

// The state of one command, as its update handler sets it.
class CCmdUI {
public:
    explicit CCmdUI(int id) : id_(id) {}
    int GetId() const { return id_; }
    void Enable(bool on = true) { enabled_ = on; }
    void SetCheck(bool on = true) { checked_ = on; }
    bool IsEnabled() const { return enabled_; }
    bool IsChecked() const { return checked_; }

private:
    int id_;
    bool enabled_ = true;
    bool checked_ = false;
};

class CCommandMap {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CCmdUI&)>;

    // A command and, optionally, its update handler. Registering an id again replaces it.
    CCommandMap& On(int id, Handler run, UpdateHandler update = {});
    // Commands first..last (both included), given their id.
    CCommandMap& OnRange(int first, int last, RangeHandler run, UpdateHandler update = {});
    // An update handler alone: the command stays with a later target, but this one decides its state.
    CCommandMap& OnUpdate(int id, UpdateHandler update);

    // Runs id (ui null) or fills ui; false when the map does not know id.
    bool Dispatch(int id, CCmdUI* ui) const;
    bool Knows(int id) const;

private:
    struct Entry {
        int last;
        RangeHandler run;
        UpdateHandler update;
    };
    const Entry* Find(int id) const;
    std::map<int, Entry> entries_; // by first id
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs id when ui is null, else fills ui with its state; true when this target handles id.
    virtual bool OnCmdMsg(int id, CCmdUI* ui) { return commands_.Dispatch(id, ui); }

protected:
    CCommandMap& Commands() { return commands_; }

private:
    CCommandMap commands_;
};
