#include "editors/forms/DialogTemplate.h"

#include <vector>

// Each dialog or page adds its template here when it is written, so the layout test covers it.
std::span<const CDialogTemplate* const> AllDialogTemplates() {
    static const std::vector<const CDialogTemplate*> all = {};
    return all;
}
