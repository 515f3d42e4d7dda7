/*
 * Checks the path from the detection bytes of a model information record to the dialog a user
 * sees. GetDetection reads single items from the six bytes, BuildInformationTexts turns a parsed
 * block into report strings, and CInformationDlg copies those strings into its labels when
 * UpdateControls is called. The report tests stop at the strings, while the dialog tests go on to
 * the widgets and so need a live QApplication. Received builds the records that most report tests
 * and two of the dialog tests share.
 */
#include "clone/ui/InformationDlg.h"
#include "model/ModelManager.h"
#include "model/Shell.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One row is six bytes, an item name and the expected answer. Bytes left out of a row's
// initializer are zero, so {0x02} means 0x02 followed by five zeros.
struct DetectionCase {
    uint8_t d[6];
    const char* item;
    int value;
};

// Most rows come in pairs, one that sets the item and one that sets the neighbouring bits instead,
// so a wrong mask fails. C and D share the two bits 0x30 of d1: 0x20 is C, 0x30 is D and 0x10 is
// neither. The unknown-option items read three-bit fields of d0, the second shifted by three, so
// 0x28 gives code 5, which is unknown. A revision byte of 0xFF gives 9, and an unmatched name,
// even one differing just in case, gives -1.
TEST(DetectionTest, EachItemFromTheDetectionBytes) {
    const DetectionCase cases[] = {
        {{0, 0x02}, "DETOPOPTA", 1},
        {{0, 0xFD}, "DETOPOPTA", 0},
        {{0, 0x04}, "DETOPOPTF", 1},
        {{0, 0x20}, "DETOPOPTC", 1},
        {{0, 0x30}, "DETOPOPTC", 0},
        {{0, 0x10}, "DETOPOPTC", 0},
        {{0, 0x30}, "DETOPOPTD", 1},
        {{0, 0x20}, "DETOPOPTD", 0},
        {{0x02, 0x00}, "DETOPOPTB", 1},
        {{0x0A, 0x08}, "DETOPOPTB", 0},
        {{0x02, 0x08}, "DETOPOPTE", 1},
        {{0x03, 0x08}, "DETOPOPTE", 0},
        {{0x02}, "DETOP1UNKOWN", 0},
        {{0x04}, "DETOP1UNKOWN", 0},
        {{0x07}, "DETOP1UNKOWN", 0},
        {{0x01}, "DETOP1UNKOWN", 1},
        {{0x20}, "DETOP2UNKOWN", 0},
        {{0x38}, "DETOP2UNKOWN", 0},
        {{0x00}, "DETOP2UNKOWN", 1},
        {{0x28}, "DETOP2UNKOWN", 1},
        {{0, 0x40}, "DETKEY", 1},
        {{0, 0xBF}, "DETKEY", 0},
        {{0, 0, 0x01}, "DETREF", 1},
        {{0, 0, 0xFE}, "DETREF", 0},
        {{0, 0, 0x04}, "DETHIVOLT", 1},
        {{0, 0, 0xFB}, "DETHIVOLT", 0},
        {{0, 0, 0, 0, 0, 7}, "DETSREV", 7},
        {{0, 0, 0, 0, 0, 0xFF}, "DETSREV", 9},
        {{0xFF, 0xFF, 0xFF}, "DETNOTHING", -1},
        {{0}, "detkey", -1},
    };
    for (const DetectionCase& c : cases)
        EXPECT_EQ(GetDetection(c.d, c.item), c.value)
            << c.item << " d0=" << int(c.d[0]) << " d1=" << int(c.d[1]);
}

// A received model information record: 38 bytes, the text part first, the detection bytes at 32.
CT7ZRModelInfo Received(const char* text, std::initializer_list<uint8_t> detection) {
    // The text is cut at 32 bytes and padded with blanks, so it cannot run into the detection
    // bytes. The detection list may hold at most six bytes, because the block ends at 38; bytes
    // not given stay zero. ParseBlock must follow SetBlock, which supplies the bytes to parse.
    CT7ZRModelInfo item;
    uint8_t block[38] = {};
    std::memset(block, ' ', 32);
    std::memcpy(block, text, std::min<size_t>(std::strlen(text), 32));
    std::copy(detection.begin(), detection.end(), block + 32);
    item.SetBlock(block, 38);
    item.ParseBlock();
    return item;
}

TEST(InformationReportTest, OptionsKeyboardReferenceRevisionAndVoltage) {
    // In d1, 0x3A has bit 0x02 for A, 0x30 for D and 0x08 for E, and leaves 0x40 clear for the
    // S-Type. The upper field of d0 is 0, which counts as an unknown option. In d2, 0x05 selects
    // 16.2MHz and raises the voltage warning, and revision byte 12 is shown as 9.
    CT7ZRModelInfo item = Received("RD-T7ZR         SERIAL 0042     ", {0x02, 0x3A, 0x05, 0x00, 0x00, 0x0C});
    InformationTexts texts = BuildInformationTexts(item);
    EXPECT_EQ(texts.model, "LMR");
    EXPECT_EQ(texts.revision, "1.9");
    EXPECT_EQ(texts.keyboard, "S-Type");
    EXPECT_EQ(texts.comment, "RD-T7ZR         \nSERIAL 0042     \n");
    EXPECT_EQ(texts.pllRef, "16.2MHz\n"
                            "\n ( Option unit OPT-A included. )"
                            "\n ( Option unit OPT-D(Scrambler) included. )"
                            "\n ( Option unit OPT-E included. )"
                            "\n ( Unknown Option unit included. )"
                            "\n"
                            "\n  ! ! !  Over voltage supplied.  ! ! !");
}

TEST(InformationReportTest, PlainTransceiverWithEditionFromByte34) {
    // Byte 34 (d2) bit 1 is the edition; d0 0x24 names known options in both fields.
    CT7ZRModelInfo item = Received("", {0x24, 0x40, 0x02, 0x00, 0x00, 0x03});
    InformationTexts texts = BuildInformationTexts(item);
    EXPECT_EQ(texts.model, "PMR");
    EXPECT_EQ(texts.keyboard, "T-Type");
    EXPECT_EQ(texts.revision, "1.3");
    // With no option and no warning to report, the newline after the frequency and the blank line
    // still remain.
    EXPECT_EQ(texts.pllRef, "15.6MHz\n\n");
}

TEST(InformationReportTest, ControlBytesOfTheTransceiverTextBecomeBlanks) {
    // The literal is split after \x01 and \x7F because a hex escape takes in all hex digits that
    // follow, and E and F would be read as part of it.
    CT7ZRModelInfo item = Received("A\nB\rC\tD\x01"
                                   "E\x7F"
                                   "F",
                                   {0x24});
    InformationTexts texts = BuildInformationTexts(item);
    EXPECT_EQ(texts.comment.substr(0, 11), "A B C D E F");
    // The two newlines are the ones the report puts after each 16-character line. A newline let
    // through from the transceiver's text would raise the count.
    EXPECT_EQ(std::count(texts.comment.begin(), texts.comment.end(), '\n'), 2);
}

TEST(InformationReportTest, ShortBlockReadsAsZeros) {
    // No block is set on this item. The zero text bytes come out as blanks, like other control
    // bytes, so both comment lines are still 16 characters long.
    CBlockValue item(0, 0, 0, 255, 0x2336, 0x0100, 1, 0, 1);
    InformationTexts texts = BuildInformationTexts(item);
    EXPECT_EQ(texts.revision, "1.0");
    EXPECT_EQ(texts.comment, std::string(16, ' ') + "\n" + std::string(16, ' ') + "\n");
}

TEST(InformationDialogTest, FieldsArePlainText) {
    CInformationDlg dialog;
    // Markup and an entity are used because a QLabel left to detect the format could render them
    // as rich text and lose the literal characters.
    dialog.texts.comment = "<b>bold</b>\n&amp;\n";
    dialog.texts.model = "PMR";
    dialog.UpdateControls();
    QLabel* comment = dialog.Control(IDC_INFO_COMMENT);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->textFormat(), Qt::PlainText);
    EXPECT_EQ(comment->text(), "<b>bold</b>\n&amp;\n");
    EXPECT_EQ(dialog.Control(IDC_INFO_MODEL)->text(), "PMR");
    for (int id : {IDC_INFO_MODEL, IDC_INFO_REVISION, IDC_INFO_KEYBOARD, IDC_INFO_PLLREF})
        EXPECT_EQ(dialog.Control(id)->textFormat(), Qt::PlainText) << id;
    EXPECT_EQ(dialog.windowTitle(), "Information");
}

TEST(InformationDialogTest, EveryReportLineStaysInsideTheDialog) {
    CInformationDlg dialog;
    // Every option at once, and the over-voltage warning last.
    dialog.texts = BuildInformationTexts(Received("", {0x01, 0x3E, 0x05, 0, 0, 0}));
    dialog.UpdateControls();
    QLabel* pll = dialog.Control(IDC_INFO_PLLREF);
    // The rectangle is 10000 pixels high so that the label's own height does not limit the
    // measurement. Without a word-wrap flag, lines break just at the newlines of the report.
    QRect needed = pll->fontMetrics().boundingRect(QRect(0, 0, pll->width(), 10000),
                                                   Qt::AlignLeft | Qt::AlignTop, pll->text());
    EXPECT_GE(pll->height(), needed.height());
    EXPECT_GE(dialog.OkButton()->y(), pll->geometry().bottom());
    EXPECT_LE(dialog.OkButton()->geometry().bottom(), dialog.height());
}

TEST(InformationDialogTest, ShowInformationRunsModallyUntilOk) {
    CT7ZRModelInfo item = Received("HELLO", {0x24, 0x40});
    QString shownModel;
    // The click must be queued before ShowInformation, which does not return until the dialog
    // closes. The timer fires in the dialog's own event loop, when it is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CInformationDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownModel = dialog->Control(IDC_INFO_MODEL)->text();
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    EXPECT_EQ(ShowInformation(item), IDOK);
    // Two detection bytes were given, so d2 is zero and its edition bit is clear, which gives LMR.
    EXPECT_EQ(shownModel, "LMR");
}

} // namespace
