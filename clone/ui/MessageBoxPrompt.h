#pragma once
#include "model/Shell.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <memory>

// Message boxes for the model, the transfers and the documents: plain text, the buttons and icon the
// style names, answered with the button ids the callers compare with (IDOK, IDCANCEL, IDYES, IDNO,
// ...). The program's own texts are shown byte for byte; the names in a text, as the file system
// encodes them.
class CMessageBoxPrompt : public IPrompt {
public:
    // Without a parent the box belongs to the application's main window.
    explicit CMessageBoxPrompt(QString title = {}, QWidget* parent = nullptr);
    int MessageBox(const std::string& text, unsigned style) override;
    int MessageBoxWithNames(const CPromptText& text, unsigned style) override;

    // The box MessageBox shows, not yet shown.
    std::unique_ptr<QMessageBox> Build(const std::string& text, unsigned style) const;
    std::unique_ptr<QMessageBox> Build(const CPromptText& text, unsigned style) const;
    // The answer for the button that closed box, given its style.
    static int Answer(QMessageBox::StandardButton button, unsigned style);

private:
    QString title_;
    QPointer<QWidget> parent_;
};
