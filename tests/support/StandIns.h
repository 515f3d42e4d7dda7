#pragma once
// Stand-ins for the editors, for the shell's tests that run without them: each says which editor
// belongs in its place, and a stand-in sheet prints the header and footer of its pages.
#include "docview/CommonPropSheet.h"
#include "docview/TableView.h"

#include <memory>
#include <string>

class CEditorRegistry;
class QWidget;

class CStandInView : public CTableView {
public:
    // text: what the slot shows; printTitle: its page title, where "%d" stands for the bank number.
    CStandInView(CDocument& document, IShellFrame* frame, const std::string& text, std::string printTitle);
    ~CStandInView() override;
    QWidget* GetWidget() override;
    std::string GetPrintTitle() const override;

private:
    std::unique_ptr<QWidget> widget_;
    std::string printTitle_;
};

class CStandInPage : public CPropertyPage {
    Q_OBJECT

public:
    CStandInPage(QString tabText, QString text);
    void OnInitDialog() override;

private:
    QString text_;
};

// A stand-in in every slot of the registry: sheets, common-setting pages and setting dialogs. A
// test registers its own editors over them.
void RegisterStandIns(CEditorRegistry& registry);
