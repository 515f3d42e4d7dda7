// The editors of the program, one line each (see app/EditorRegistry.h). A slot without a line here
// shows a stand-in that says which editor belongs there.
#include "app/EditorRegistry.h"

void RegisterEditors(CEditorRegistry& registry) {
    (void)registry;
}
