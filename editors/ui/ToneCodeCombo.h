#pragma once
#include <QComboBox>
#include <QTimer>

#include <string>

// The editable list in which a continuous tone is picked or typed: "OFF", the CTCSS tones and "USER"
// from the list, or a DTCS code typed as three octal digits and N or I. Typing never completes and
// never adds to the list. Arrow keys do not jump from a typed code into the list and back without
// keeping the code: Down on a typed code selects the first entry and keeps the code, Up from the first
// entry brings the code back, all of it selected.
class CToneCodeCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 40;

    explicit CToneCodeCombo(QWidget* parent = nullptr);

    // The tone value of the text shown, or -1 (ParseToneCode over this combo's entries).
    int ParseToneCode() const;
    int ParseToneCode(const std::string& text) const;
    // Shows text once the control has finished its own initialisation (40 ms later), with no entry
    // selected: a DTCS code is not a list entry.
    void SetTextDeferred(const std::string& text);
    std::string Text() const;
    const std::string& SavedText() const { return saved_; }

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowSaved(bool selectAll);
    int FindEntry(const std::string& text) const;

    std::string saved_;
    QTimer restoreTimer_;
    QTimer deferredTimer_;
};
