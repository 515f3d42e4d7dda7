/*
 * Passes a question to the prompt, or answers it with a refusal when there is none.
 */
#include "model/Shell.h"

int ShowMessageBox(IPrompt* prompt, const std::string& text, unsigned style) {
    if (prompt) return prompt->MessageBox(text, style);
    // Drops the icon bits: MB_YESNO with MB_ICONQUESTION is 0x24, masked to 0x04, hence IDNO.
    unsigned buttons = style & MB_BUTTONMASK;
    return buttons == MB_YESNO ? IDNO : buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL ? IDCANCEL : IDOK;
}
