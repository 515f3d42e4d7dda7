#pragma once
#include <QDialog>

#include <cstdint>
#include <string>
#include <string_view>

class CBlockValue;
class QLabel;
class QPushButton;

// Control ids of the Information dialog's template.
enum : int {
    IDC_INFO_COMMENT = 20100,
    IDC_INFO_MODEL = 20101,
    IDC_INFO_REVISION = 20102,
    IDC_INFO_PLLREF = 20103,
    IDC_INFO_KEYBOARD = 20104,
};

// What the detection bytes (information bytes 32 to 37) say about the transceiver: 0 or 1 for a fact
// ("DETOPOPTA", "DETKEY", ...), the software revision digit for "DETSREV", -1 for an unknown name.
int GetDetection(const uint8_t detection[6], std::string_view item);

// The five texts of the Information dialog.
struct InformationTexts {
    std::string comment;
    std::string model;
    std::string keyboard;
    std::string revision;
    std::string pllRef;
};

// The report on a received model information record (38 information bytes; missing bytes read as 0).
// The transceiver's own text is shown with every control byte as a blank.
InformationTexts BuildInformationTexts(const CBlockValue& item);

// The modal Information dialog. The five strings go to their controls, as plain text, when it opens.
class CInformationDlg : public QDialog {
    Q_OBJECT

public:
    explicit CInformationDlg(QWidget* parent = nullptr);
    int DoModal();
    // Copies the strings into the controls; DoModal does this first.
    void UpdateControls();
    QLabel* Control(int id) const;
    QPushButton* OkButton() const { return ok_; }

    InformationTexts texts;

private:
    QLabel* comment_ = nullptr;
    QLabel* model_ = nullptr;
    QLabel* keyboard_ = nullptr;
    QLabel* revision_ = nullptr;
    QLabel* pllRef_ = nullptr;
    QPushButton* ok_ = nullptr;
    int pllTop_ = 0;
    int pllHeight_ = 0;
    int okOffset_ = 0;
    int bottomMargin_ = 0;
};

// Fills the dialog from item and runs it; returns its answer (IDOK).
int ShowInformation(const CBlockValue& item, QWidget* parent = nullptr);
