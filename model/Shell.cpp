#include "model/Shell.h"

namespace {
IPrompt* g_prompt = nullptr;
IDocument* g_activeDocument = nullptr;
} // namespace

void SetPrompt(IPrompt* prompt) {
    g_prompt = prompt;
}
IPrompt* GetPrompt() {
    return g_prompt;
}

int ShowMessageBox(const std::string& text, unsigned style) {
    if (g_prompt) return g_prompt->MessageBox(text, style);
    unsigned buttons = style & MB_BUTTONMASK;
    return buttons == MB_YESNO ? IDNO : buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL ? IDCANCEL : IDOK;
}

void SetActiveDocument(IDocument* document) {
    g_activeDocument = document;
}
IDocument* GetActiveDocument() {
    return g_activeDocument;
}
