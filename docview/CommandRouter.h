#pragma once
// The route of every command: the shown sheet first, then the document, then the main frame, then
// the application, whichever pane has the focus. The same route answers the enable and check states.
#include "docview/CmdTarget.h"

#include <functional>
#include <vector>

class CCommandRouter {
public:
    // The targets in the order they are asked; null entries are skipped. Asked anew for every
    // command, since the shown sheet changes.
    using Chain = std::function<std::vector<CCmdTarget*>()>;

    explicit CCommandRouter(Chain chain) : chain_(std::move(chain)) {}

    // The state of id: the first target that knows id decides; a command nobody knows is disabled,
    // and while the router is blocked every command is.
    CCmdUI Query(int id) const;
    // Runs id when its state says it is enabled: the first target that handles it runs it. True
    // when it ran. Afterwards the after-command hook runs (the main frame refreshes its actions).
    bool Execute(int id);

    // While a print job runs no command may start (the job is synchronous; nothing may close the
    // window or start a transfer under it).
    void SetBlocked(bool blocked) { blocked_ = blocked; }
    bool IsBlocked() const { return blocked_; }
    void SetAfterCommand(std::function<void()> hook) { afterCommand_ = std::move(hook); }

private:
    Chain chain_;
    std::function<void()> afterCommand_;
    bool blocked_ = false;
};

// Blocks a router for a scope.
class CRouterBlock {
public:
    explicit CRouterBlock(CCommandRouter& router) : router_(router), was_(router.IsBlocked()) {
        router_.SetBlocked(true);
    }
    ~CRouterBlock() { router_.SetBlocked(was_); }
    CRouterBlock(const CRouterBlock&) = delete;
    CRouterBlock& operator=(const CRouterBlock&) = delete;

private:
    CCommandRouter& router_;
    bool was_;
};
