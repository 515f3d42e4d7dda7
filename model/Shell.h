#pragma once
#include <string>
#include <string_view>
#include <vector>

class CCloneManager;

// What the model needs of the shell. The model never talks to the user interface directly: the
// program supplies Qt implementations, the tests scripted ones.

// Message box answers and styles, with the values the callers compare with.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
enum : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_BUTTONMASK = 0x0F,
    MB_ICONMASK = 0xF0,
};

// A message box text made of the program's own texts and of names it was given: file names, and
// what the operating system says about a file. The two are encoded differently (the own texts are
// shown byte for byte, a name as the file system encodes it), so they are kept apart until shown.
class CPromptText {
public:
    struct Piece {
        std::string bytes;
        bool name = false;
    };
    CPromptText() = default;
    explicit CPromptText(std::string_view text) { Text(text); }
    CPromptText& Text(std::string_view text);
    CPromptText& Name(std::string_view name);
    CPromptText& Append(const CPromptText& text);
    const std::vector<Piece>& Pieces() const { return pieces_; }
    // Every piece's bytes, in order.
    std::string Bytes() const;

private:
    std::vector<Piece> pieces_;
};

class IPrompt {
public:
    virtual ~IPrompt() = default;
    // Shows text with the given style and returns the answer (IDOK, IDCANCEL, IDYES, IDNO).
    virtual int MessageBox(const std::string& text, unsigned style) = 0;
    // The same for a text with names in it; a prompt that does not show names apart gets its bytes.
    virtual int MessageBoxWithNames(const CPromptText& text, unsigned style) {
        return MessageBox(text.Bytes(), style);
    }
};

// A document as the model sees it: its modified flag, its hub and the application's File New.
class IDocument {
public:
    virtual ~IDocument() = default;
    virtual void SetModifiedFlag(bool modified) = 0;
    virtual bool IsModifiedFlag() const = 0;
    virtual void RunFileNew() = 0;
    virtual CCloneManager* GetHub() = 0;
    // After a clone read replaced the image: every view reloads, then the navigation tree is rebuilt.
    virtual void UpdateAllViews() {}
    virtual void OnImageLoaded() {}
};

// A combo box the helpers fill: only what they use.
class IComboBox {
public:
    virtual ~IComboBox() = default;
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int GetCount() const = 0;
    virtual std::string GetItemText(int index) const = 0;
    virtual int GetCurSel() const = 0; // -1 when nothing is selected
    virtual void SetCurSel(int index) = 0;
};

// The program around the model: the prompt that shows its message boxes and the active document.
// Whoever builds a hub or an editor hands one in (the program its message boxes and its document,
// tests scripted ones); the model keeps none of its own. Either may be null: without a prompt every
// question is answered as refused, without a document no path resolves and nothing is marked
// modified. Both must outlive whatever they are handed to.
struct ShellContext {
    IPrompt* prompt = nullptr;
    IDocument* document = nullptr;
};

// Asks prompt; without one the answer is the refusal of the style's buttons (No, Cancel or OK).
int ShowMessageBox(IPrompt* prompt, const std::string& text, unsigned style);
