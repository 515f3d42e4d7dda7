#include "docview/TableView.h"

#include "model/StringTable.h"

#include <QLabel>

void CTableView::PrintList(CPrinterDC& dc, CRect area) {
    dc.StartPage();
    dc.PrintHeaderFooter(area, GetPrintTitle(), kPrintHeaderRight, "", kPrintFooterRight, true);
    dc.EndPage();
}

CStandInView::CStandInView(CDocument& document, IShellFrame* frame, const std::string& text,
                           std::string printTitle)
    : CTableView(document, frame), printTitle_(std::move(printTitle)) {
    auto label = std::make_unique<QLabel>(QString::fromStdString(text));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    widget_ = std::move(label);
}

CStandInView::~CStandInView() = default;

QWidget* CStandInView::GetWidget() {
    return widget_.get();
}

std::string CStandInView::GetPrintTitle() const {
    const size_t bank = printTitle_.find("%d");
    if (bank == std::string::npos) return printTitle_;
    return printTitle_.substr(0, bank) + std::to_string(GetBankNumber()) + printTitle_.substr(bank + 2);
}
