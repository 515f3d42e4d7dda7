/*
 * Turns a received information record into five texts and shows them in a modal dialog.
 * ShowInformation runs the whole path: BuildInformationTexts copies the record into a fixed buffer
 * and asks GetDetection by item name for the facts in its last six bytes, then DoModal moves the
 * strings into the labels and waits for the answer. The texts must be set before DoModal, since
 * UpdateControls reads them there. UpdateControls also fits the dialog's height to the text, using
 * distances the constructor took from the template layout.
 */
#include "clone/ui/InformationDlg.h"

#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/DialogUnits.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "model/ValueDomain.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {

int Bit(uint8_t byte, int bit) {
    return (byte >> bit) & 1;
}

// Latin-1 for the 8-bit characters; control characters of either half become blanks.
QString DisplayText(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control
        // character; the cast keeps it as 233.
        auto b = static_cast<unsigned char>(c);
        text += c == '\n' ? QChar('\n') : (b < 0x20 || (b >= 0x7F && b < 0xA0)) ? QChar(' ') : QChar(b);
    }
    return text;
}

// Unlike DisplayText this blanks a line feed too, so the received bytes cannot add lines of their
// own to the comment.
std::string Blanked(const uint8_t* bytes, size_t n) {
    std::string text(reinterpret_cast<const char*>(bytes), n);
    for (char& c : text) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0)) c = ' ';
    }
    return text;
}

} // namespace

// Each name is tested against fixed bits, and the spellings must match those used by the callers
// exactly, or the result is -1.
int GetDetection(const uint8_t d[6], std::string_view item) {
    const uint8_t d0 = d[0], d1 = d[1], d2 = d[2], d5 = d[5];
    if (item == "DETOPOPTA") return Bit(d1, 1);
    if (item == "DETOPOPTF") return Bit(d1, 2);
    // Bits 4 and 5 are read as one field, so at most one of the next two items holds: 0x20 gives
    // DETOPOPTC, 0x30 gives DETOPOPTD, and 0x00 or 0x10 neither.
    if (item == "DETOPOPTC") return (d1 & 0x30) == 0x20 ? 1 : 0;
    if (item == "DETOPOPTD") return (d1 & 0x30) == 0x30 ? 1 : 0;
    // With 2 in the low three bits of d0, bit 3 of d1 decides between DETOPOPTB (clear) and
    // DETOPOPTE (set).
    if (item == "DETOPOPTB") return (d0 & 0x07) == 2 && !Bit(d1, 3) ? 1 : 0;
    if (item == "DETOPOPTE") return (d0 & 0x07) == 2 && Bit(d1, 3) ? 1 : 0;
    if (item == "DETOP1UNKOWN") {
        int option = d0 & 0x07;
        return option != 2 && option != 4 && option != 7 ? 1 : 0;
    }
    if (item == "DETOP2UNKOWN") {
        // The field is compared in place, without a shift: 0x20 is the value 4 in bits 3 to 5, and
        // 0x38 is 7.
        int option = d0 & 0x38;
        return option != 0x20 && option != 0x38 ? 1 : 0;
    }
    if (item == "DETKEY") return Bit(d1, 6);
    if (item == "DETREF") return Bit(d2, 0);
    // Capped so that the revision keeps a single digit after the point: 12 reads as 9.
    if (item == "DETSREV") return std::min<int>(d5, 9);
    if (item == "DETHIVOLT") return Bit(d2, 2);
    return -1;
}

InformationTexts BuildInformationTexts(const CBlockValue& item) {
    uint8_t info[38] = {};
    // The clamp guards both ends: a negative size copies nothing and a longer record is cut at the
    // buffer's 38 bytes. Bytes not copied stay 0, which still has a meaning below: an empty record
    // reports both DETOP1UNKOWN and DETOP2UNKOWN.
    std::copy_n(item.GetBlockBytes(), std::clamp(item.GetBlockSize(), 0, 38), info);
    const uint8_t* detection = info + 32;

    InformationTexts texts;
    texts.model = item.GetText();
    char revision[32];
    // The number before the point is the sub code without its low byte: sub code 0x0312 with a
    // revision byte of 4 gives "3.4".
    std::snprintf(revision, sizeof revision, "%d.%d", item.GetSubCode() >> 8,
                  GetDetection(detection, "DETSREV"));
    texts.revision = revision;
    texts.keyboard = GetDetection(detection, "DETKEY") == 1 ? kKeyboardTType : kKeyboardSType;
    texts.comment = Blanked(info, 16) + "\n" + Blanked(info + 16, 16) + "\n";

    std::string& pll = texts.pllRef;
    pll = GetDetection(detection, "DETREF") == 1 ? kPllRef162 : kPllRef156;
    pll += "\n";
    const std::pair<const char*, const char*> options[] = {
        {"DETOPOPTA", kOptionOptA},       {"DETOPOPTF", kOptionOptF},       {"DETOPOPTC", kOptionOptC},
        {"DETOPOPTD", kOptionOptD},       {"DETOPOPTB", kOptionOptB},       {"DETOPOPTE", kOptionOptE},
        {"DETOP1UNKOWN", kOptionUnknown}, {"DETOP2UNKOWN", kOptionUnknown},
    };
    // Lines appear in the order of the table, not of the bits. The two unknown items share one
    // text, which therefore shows twice when both hold.
    for (auto [name, line] : options)
        if (GetDetection(detection, name) == 1) pll += line;
    pll += "\n";
    if (GetDetection(detection, "DETHIVOLT") == 1) pll += kOverVoltageText;
    return texts;
}

CInformationDlg::CInformationDlg(QWidget* parent) : QDialog(parent) {
    // Template 103: 202 x 138 units, 9 point Arial.
    QFont font = CDialogUnits::TemplateFont("Arial", 9);
    setFont(font);
    CDialogUnits units(font);
    setWindowTitle(QString::fromLatin1(kInformationCaption));
    setFixedSize(units.Size(202, 138));

    auto label = [&](const char* text, int y) {
        auto* name = new QLabel(QString::fromLatin1(text), this);
        name->setGeometry(units.Rect(7, y, 34, 8));
        auto* colon = new QLabel(QString::fromLatin1(kInformationColon), this);
        colon->setGeometry(units.Rect(43, y, 4, 8));
    };
    auto value = [&](int id, int y, int height) {
        auto* control = new QLabel(this);
        control->setObjectName(QString::number(id));
        // Without this QLabel guesses the format, and received text that looks like markup would
        // be rendered instead of shown.
        control->setTextFormat(Qt::PlainText);
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control->setGeometry(units.Rect(51, y, 146, height));
        return control;
    };
    label(kInformationModelLabel, 7);
    model_ = value(IDC_INFO_MODEL, 7, 8);
    label(kInformationRevisionLabel, 18);
    revision_ = value(IDC_INFO_REVISION, 18, 8);
    label(kInformationKeyboardLabel, 29);
    keyboard_ = value(IDC_INFO_KEYBOARD, 29, 8);
    label(kInformationCommentLabel, 40);
    comment_ = value(IDC_INFO_COMMENT, 40, 16);
    label(kInformationPllRefLabel, 56);
    pllRef_ = value(IDC_INFO_PLLREF, 56, 62);

    ok_ = new QPushButton(QString::fromLatin1(kOkButtonText), this);
    ok_->setObjectName(QString::number(IDOK));
    ok_->setGeometry(units.Rect(76, 120, 50, 14));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The template's layout is kept here because UpdateControls changes the real one; measuring
    // from these values lets a repeated call grow or shrink the dialog correctly.
    pllTop_ = pllRef_->y();
    pllHeight_ = pllRef_->height();
    okOffset_ = ok_->y() - (pllTop_ + pllHeight_);
    bottomMargin_ = height() - (ok_->y() + ok_->height());
}

QLabel* CInformationDlg::Control(int id) const {
    switch (id) {
    case IDC_INFO_COMMENT:
        return comment_;
    case IDC_INFO_MODEL:
        return model_;
    case IDC_INFO_REVISION:
        return revision_;
    case IDC_INFO_PLLREF:
        return pllRef_;
    case IDC_INFO_KEYBOARD:
        return keyboard_;
    default:
        return nullptr;
    }
}

void CInformationDlg::UpdateControls() {
    comment_->setText(DisplayText(texts.comment));
    model_->setText(DisplayText(texts.model));
    keyboard_->setText(DisplayText(texts.keyboard));
    revision_->setText(DisplayText(texts.revision));
    pllRef_->setText(DisplayText(texts.pllRef));

    // With many option lines the reference text is taller than its place: the dialog grows so that the
    // last line (the over-voltage warning) is never cut off.
    int needed =
        pllRef_->fontMetrics()
            .boundingRect(QRect(0, 0, pllRef_->width(), 10000), Qt::AlignLeft | Qt::AlignTop, pllRef_->text())
            .height();
    // Never less than the template's height. If the place is 100 pixels high and the text needs
    // 130, the button moves down by 30 and the dialog grows by 30, with the gaps unchanged.
    int height = std::max(pllHeight_, needed);
    pllRef_->resize(pllRef_->width(), height);
    ok_->move(ok_->x(), pllTop_ + height + okOffset_);
    setFixedSize(width(), ok_->y() + ok_->height() + bottomMargin_);
}

int CInformationDlg::DoModal() {
    UpdateControls();
    // Closing the dialog by Escape or its frame gives IDCANCEL.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

int ShowInformation(const CBlockValue& item, QWidget* parent) {
    CInformationDlg dialog(parent ? parent : FindMainWindow());
    dialog.texts = BuildInformationTexts(item);
    return dialog.DoModal();
}
