/*
 * Checks how a message box style of MB_ flags becomes a QMessageBox and how the user's answer
 * comes back as an ID value. Build makes a box that can be inspected without being shown, and
 * MessageBox shows one and waits for the answer. Because that wait blocks the caller, the tests
 * that need an answer queue the click or key press first and let it run inside the box's event
 * loop.
 */
#include "clone/ui/MessageBoxPrompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A style and what Build must make of it: the set of buttons, the icon and the button that Enter
// presses.
struct BoxCase {
    unsigned style;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton defaultButton;
};

// No style here names a default button, so the first one, OK or Yes, is expected. A style without
// an icon flag must give NoIcon.
TEST(MessageBoxPromptTest, StyleGivesButtonsIconAndDefault) {
    const BoxCase cases[] = {
        {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok},
        {MB_OK | MB_ICONERROR, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok},
        {MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon, QMessageBox::Ok},
        {MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Ok},
        {MB_YESNO | MB_ICONWARNING, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
         QMessageBox::Yes},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::Yes},
        {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Warning, QMessageBox::Yes},
    };
    CMessageBoxPrompt prompt("WK-T7ZR");
    for (const BoxCase& c : cases) {
        auto box = prompt.Build("text", c.style);
        EXPECT_EQ(box->standardButtons(), c.buttons) << c.style;
        EXPECT_EQ(box->icon(), c.icon) << c.style;
        // defaultButton returns a widget pointer, so standardButton maps it back to the enum
        // value. A box without a default would give NoButton and fail the comparison.
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << c.style;
        EXPECT_EQ(box->windowTitle(), "WK-T7ZR");
    }
}

TEST(MessageBoxPromptTest, TextIsPlainAndKeptByteForByte) {
    CMessageBoxPrompt prompt;
    // The leading blank, the CRLF pairs, the tags and the final newline would each show a change
    // if the text were trimmed, normalised or taken as rich text.
    auto box = prompt.Build(" Check the following:\r\n\r\n - <b>port</b>\n", MB_OK | MB_ICONERROR);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), " Check the following:\r\n\r\n - <b>port</b>\n");
}

// The program's texts are 8-bit characters ("\xb5" is the micro sign); a name is decoded as the file
// system encodes it, a byte that is not UTF-8 showing as a replacement character.
TEST(MessageBoxPromptTest, NamesInATextShowAsTheFileSystemEncodesThem) {
    CMessageBoxPrompt prompt;
    CPromptText text;
    // The bytes c3 a4 inside the name are one UTF-8 character, U+00E4, while ff is not UTF-8 and
    // becomes U+FFFD. The byte b5 stands in a Text part, so it is read as the single character
    // U+00B5; decoded as UTF-8 it would be invalid too.
    text.Text("Cannot open ").Name("/b\xc3\xa4nk/\xe6\x97\xa5 \xff.kdt").Text(": 50 \xb5s.");
    auto box = prompt.Build(text, MB_OK | MB_ICONERROR);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text().toStdString(), "Cannot open /b\u00e4nk/\u65e5 \ufffd.kdt: 50 \u00b5s.");
}

// Shows a box and answers it by pressing the given button (or a key) once it is open.
int Answer(unsigned style, QMessageBox::StandardButton press, int key = 0) {
    // Queued before MessageBox is called, since that call returns just after the box is answered.
    // A key of 0 means a click on the button given by press; with another key, press is ignored.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (key)
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        else
            QTest::mouseClick(box->button(press), Qt::LeftButton);
    });
    CMessageBoxPrompt prompt;
    return prompt.MessageBox("question", style);
}

// Each button is tried in a style that offers it, so a mix-up between the Qt button values and the
// ID values shows.
TEST(MessageBoxPromptTest, AnswersAreTheButtonIds) {
    EXPECT_EQ(Answer(MB_OK | MB_ICONERROR, QMessageBox::Ok), IDOK);
    EXPECT_EQ(Answer(MB_OKCANCEL, QMessageBox::Ok), IDOK);
    EXPECT_EQ(Answer(MB_OKCANCEL, QMessageBox::Cancel), IDCANCEL);
    EXPECT_EQ(Answer(MB_YESNO | MB_ICONWARNING, QMessageBox::Yes), IDYES);
    EXPECT_EQ(Answer(MB_YESNO | MB_ICONWARNING, QMessageBox::No), IDNO);
    EXPECT_EQ(Answer(MB_YESNOCANCEL, QMessageBox::Yes), IDYES);
    EXPECT_EQ(Answer(MB_YESNOCANCEL, QMessageBox::No), IDNO);
    EXPECT_EQ(Answer(MB_YESNOCANCEL, QMessageBox::Cancel), IDCANCEL);
}

// Escape gives Cancel where there is one, No in a Yes/No box, and OK when that is the sole button.
// NoButton is just a filler here, as the key decides.
TEST(MessageBoxPromptTest, EscapeRefuses) {
    EXPECT_EQ(Answer(MB_OKCANCEL, QMessageBox::NoButton, Qt::Key_Escape), IDCANCEL);
    EXPECT_EQ(Answer(MB_YESNO, QMessageBox::NoButton, Qt::Key_Escape), IDNO);
    EXPECT_EQ(Answer(MB_YESNOCANCEL, QMessageBox::NoButton, Qt::Key_Escape), IDCANCEL);
    EXPECT_EQ(Answer(MB_OK, QMessageBox::NoButton, Qt::Key_Escape), IDOK);
}

// Goes through ShowMessageBox with a pointer to the prompt instead of calling MessageBox on it
// directly, and expects the same answer id to be passed back.
TEST(MessageBoxPromptTest, ServesAsTheModelsPrompt) {
    CMessageBoxPrompt prompt;
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessageBox(&prompt, "sure?", MB_OKCANCEL), IDCANCEL);
}

} // namespace
