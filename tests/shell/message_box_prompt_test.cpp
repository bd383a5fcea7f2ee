// The program's Prompt: a message box with the caption (the application's name when none is given),
// the text with "\r\n" shown as one line break, the buttons asked for, and the button pressed as the
// answer.

#include "shell/message_box_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

struct Seen {
    QString caption;
    QString text;
    int buttons = 0;
};

// Shows the box and presses `press` on it (Esc when NoButton).
PromptAnswer Answer(PromptButtons buttons, QMessageBox::StandardButton press, Seen& seen,
                    const QString& caption = QString()) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), int(box->buttons().size())};
        if (press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(press)->click();
    });
    MessageBoxPrompt prompt;
    return prompt.Show(Q("第一行\r\n第二行"), caption, buttons, PromptIcon::kQuestion);
}

TEST(MessageBoxPrompt, TheButtonPressedIsTheAnswer) {
    struct Case {
        PromptButtons buttons;
        QMessageBox::StandardButton press;
        PromptAnswer answer;
        int count;
    } cases[] = {
        {PromptButtons::kOk, QMessageBox::Ok, PromptAnswer::kOk, 1},
        {PromptButtons::kOkCancel, QMessageBox::Cancel, PromptAnswer::kCancel, 2},
        {PromptButtons::kYesNo, QMessageBox::No, PromptAnswer::kNo, 2},
        {PromptButtons::kYesNoCancel, QMessageBox::Yes, PromptAnswer::kYes, 3},
        {PromptButtons::kYesNoCancel, QMessageBox::NoButton, PromptAnswer::kCancel, 3},
        {PromptButtons::kYesNo, QMessageBox::NoButton, PromptAnswer::kNo, 2},
    };
    for (const Case& c : cases) {
        Seen seen;
        EXPECT_EQ(Answer(c.buttons, c.press, seen), c.answer);
        EXPECT_EQ(seen.buttons, c.count);
        EXPECT_EQ(seen.caption, Q("Quorvan"));
        EXPECT_EQ(seen.text, Q("第一行\n第二行"));
    }
    Seen seen;
    Answer(PromptButtons::kOk, QMessageBox::Ok, seen, Q("提示"));
    EXPECT_EQ(seen.caption, Q("提示"));
}

// A short text under a long caption: the box is as wide as its caption needs, so the title bar shows it
// whole rather than "...".
TEST(MessageBoxPrompt, TheBoxIsWideEnoughForItsCaption) {
    const QString captions[] = {Q("增加成功!"), Q("提示"),
                                Q("发现有删除课节的操作请确认是否继续执行此项操作")};
    for (const QString& caption : captions) {
        int width = 0;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        MessageBoxPrompt prompt;
        prompt.Show(Q("增加成功!"), caption, PromptButtons::kOk, PromptIcon::kInformation);
        EXPECT_EQ(title, caption);
        const int frame = 100;  // the window's icon and its caption buttons
        EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(caption) + frame)
            << caption.toStdString();
        EXPECT_GE(width, CaptionWidth(caption));
    }
}

}  // namespace
}  // namespace quorvan::shelltest
