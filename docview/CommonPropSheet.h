#pragma once
// The common-setting property sheet and the contract of its six pages.
//
// How an editor plugs in: a page derives from CPropertyPage, builds its controls in OnInitDialog
// (called once, when its tab is first shown, after which IsShown() is true) and writes them back in
// StoreSettings, which does nothing for a page never shown. It is registered once in
// program/Editors.cpp (registry.RegisterPage(kPageCommon1, ...)). The main frame's
// OpenCommonSetting makes the sheet with its six pages each time it opens; on OK it calls every
// page's StoreSettings in page order, marks the document modified and reloads the shown table.
#include <QDialog>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QDialogButtonBox;
class QTabWidget;

class CPropertyPage : public QWidget {
    Q_OBJECT

public:
    // tabText as the dialog resource has it ("&&" shows one "&").
    explicit CPropertyPage(QString tabText, QWidget* parent = nullptr);
    const QString& TabText() const { return tabText_; }

    // Called once, when the page is first shown.
    virtual void OnInitDialog() {}
    // Writes the page back into the tree; called only after OK, in page order.
    virtual void StoreSettings() {}
    // Leaving the page or pressing OK: false keeps the sheet open on this page.
    virtual bool OnKillActive() { return true; }

    bool IsShown() const { return shown_; }
    // The sheet's first showing of the page.
    void InitOnce();

private:
    QString tabText_;
    bool shown_ = false;
};

class CT7ZRCommonPropSheet : public QDialog {
    Q_OBJECT

public:
    // Captioned "Common Setting"; OK and Cancel, no Apply and no Help.
    explicit CT7ZRCommonPropSheet(QWidget* parent = nullptr);
    ~CT7ZRCommonPropSheet() override;

    void AddPage(std::unique_ptr<CPropertyPage> page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetActiveIndex() const;
    // Shows page index (initialising it when it was never shown).
    void SetActivePage(int index);
    // The page step pages on, wrapping round (Ctrl+Tab and Ctrl+PageDown 1, Ctrl+Shift+Tab and
    // Ctrl+PageUp -1).
    void StepPage(int step);
    QTabWidget* Tabs() const { return tabs_; }

    // OK: the active page may refuse (OnKillActive); then the sheet stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QTabWidget* tabs_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    std::vector<std::unique_ptr<CPropertyPage>> pages_;
    int current_ = -1;
    bool switching_ = false;
};
