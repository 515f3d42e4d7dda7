#pragma once
// The About box. While it is open, the letters typed into it are compared with the maker-reserved
// word (the setting [Settings] MakerReservedWord, ignoring case); typing it enters maker-reserved
// mode.
#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    CAboutDlg(QString word, std::function<void()> enterMakerReservedMode, QWidget* parent = nullptr);
    QPushButton* OkButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString word_;
    QString typed_;
    std::function<void()> enter_;
    QPushButton* ok_ = nullptr;
};
