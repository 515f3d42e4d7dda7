/*
 * Answers message boxes when there is no prompt, and assembles prompt texts from pieces, each
 * flagged as own text or as a name.
 */
#include "model/Shell.h"

int ShowMessageBox(IPrompt* prompt, const std::string& text, unsigned style) {
    if (prompt) return prompt->MessageBox(text, style);
    // Masking drops the icon bits: MB_YESNO | MB_ICONQUESTION is 0x24, which leaves 0x04 and so
    // answers IDNO.
    unsigned buttons = style & MB_BUTTONMASK;
    return buttons == MB_YESNO ? IDNO : buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL ? IDCANCEL : IDOK;
}

CPromptText& CPromptText::Text(std::string_view text) {
    pieces_.push_back({std::string(text), false});
    return *this;
}

CPromptText& CPromptText::Name(std::string_view name) {
    pieces_.push_back({std::string(name), true});
    return *this;
}

CPromptText& CPromptText::Append(const CPromptText& text) {
    pieces_.insert(pieces_.end(), text.pieces_.begin(), text.pieces_.end());
    return *this;
}

std::string CPromptText::Bytes() const {
    std::string bytes;
    for (const Piece& piece : pieces_) bytes += piece.bytes;
    return bytes;
}
