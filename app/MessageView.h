#pragma once
// A caption strip over a column of the main window: white bold text on grey, as high as the strip,
// prefix + suffix, cut with an ellipsis at the end. It never keeps the focus. Its accessible name is
// the text it shows. (The main frame hands the focus on when a click gives it to the strip.)
#include <QString>
#include <QWidget>

class CMessageView : public QWidget {
    Q_OBJECT

public:
    explicit CMessageView(QWidget* parent = nullptr);

    void SetPrefix(const QString& prefix);
    void SetSuffix(const QString& suffix);
    QString Text() const { return prefix_ + suffix_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Changed();
    QString prefix_;
    QString suffix_;
};
