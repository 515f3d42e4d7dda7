/*
 * Finds a command's state along the target chain, and runs the command only when that state is
 * enabled.
 */
#include "docview/CommandRouter.h"

CCmdUI CCommandRouter::Query(int id) const {
    CCmdUI ui(id);
    if (blocked_) {
        ui.Enable(false);
        return ui;
    }
    for (CCmdTarget* target : chain_())
        if (target && target->OnCmdMsg(id, &ui)) return ui;
    // A new CCmdUI starts enabled, so an id no target knows must be disabled here.
    ui.Enable(false);
    return ui;
}

bool CCommandRouter::Execute(int id) {
    if (!Query(id).IsEnabled()) return false;
    bool ran = false;
    for (CCmdTarget* target : chain_())
        if (target && target->OnCmdMsg(id, nullptr)) {
            ran = true;
            break;
        }
    if (ran && afterCommand_) afterCommand_();
    return ran;
}
