/*
 * Tests the two prompt classes without a screen. ScriptedPrompt answers questions from a queue and
 * falls back to a default answer once the queue is empty. It records every call, messages
 * included, so a test can check what was asked and with which buttons and icon. StderrPrompt
 * prints the caption and text to a given stream and answers by itself, taking the affirmative
 * button only when built with yes set.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/scripted_prompt.h"
#include "platform/stderr_prompt.h"

namespace quorvan {
namespace {

TEST(ScriptedPrompt, RecordsCallsAndAnswersFromItsScript) {
    // kCancel answers once the queued answers are used up.
    ScriptedPrompt prompt(PromptAnswer::kCancel);
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    // A message takes no scripted answer.
    prompt.Message(QStringLiteral("已保存"), QStringLiteral("提示"));
    EXPECT_EQ(prompt.Question(QStringLiteral("是否继续?"), QStringLiteral("警告"), PromptButtons::kYesNo,
                              PromptIcon::kWarning),
              PromptAnswer::kYes);
    EXPECT_EQ(prompt.Question(QStringLiteral("q2"), QString(), PromptButtons::kYesNoCancel),
              PromptAnswer::kNo);
    // The queue was emptied by the first two questions, so the constructor's default answers here.
    EXPECT_EQ(prompt.Question(QStringLiteral("q3"), QString()), PromptAnswer::kCancel);  // the default
    // A new default affects only later questions.
    prompt.SetDefaultAnswer(PromptAnswer::kOk);
    EXPECT_EQ(prompt.Question(QStringLiteral("q4"), QString(), PromptButtons::kOkCancel), PromptAnswer::kOk);
    // Both queued answers were used; the message took none.
    EXPECT_EQ(prompt.Pending(), 0);

    // Five calls in all: the message and four questions.
    ASSERT_EQ(prompt.Calls().size(), 5u);
    const ScriptedPrompt::Call& first = prompt.Calls()[0];
    EXPECT_EQ(first.text, QStringLiteral("已保存"));
    EXPECT_EQ(first.caption, QStringLiteral("提示"));
    // A message is recorded with a lone OK button and the information icon.
    EXPECT_EQ(first.buttons, PromptButtons::kOk);
    EXPECT_EQ(first.icon, PromptIcon::kInformation);
    const ScriptedPrompt::Call& second = prompt.Calls()[1];
    EXPECT_EQ(second.caption, QStringLiteral("警告"));
    EXPECT_EQ(second.buttons, PromptButtons::kYesNo);
    EXPECT_EQ(second.icon, PromptIcon::kWarning);
    // q3 gave neither buttons nor icon, so it is recorded with the question icon by default.
    EXPECT_EQ(prompt.Calls()[3].icon, PromptIcon::kQuestion);
    // Texts() lists the text of every call, messages too, in call order.
    EXPECT_EQ(prompt.Texts(),
              (std::vector<QString>{QStringLiteral("已保存"), QStringLiteral("是否继续?"),
                                    QStringLiteral("q2"), QStringLiteral("q3"), QStringLiteral("q4")}));
}

TEST(StderrPrompt, AnswersNoUnlessToldYesAndPrintsTheText) {
    struct Case {
        bool yes;
        PromptButtons buttons;
        PromptAnswer expected;
    } cases[] = {
        {false, PromptButtons::kOk, PromptAnswer::kOk},
        {true, PromptButtons::kOk, PromptAnswer::kOk},
        {false, PromptButtons::kYesNo, PromptAnswer::kNo},
        {true, PromptButtons::kYesNo, PromptAnswer::kYes},
        {false, PromptButtons::kYesNoCancel, PromptAnswer::kNo},
        {true, PromptButtons::kYesNoCancel, PromptAnswer::kYes},
        {false, PromptButtons::kOkCancel, PromptAnswer::kCancel},
        {true, PromptButtons::kOkCancel, PromptAnswer::kOk},
    };
    // Each case writes to its own temporary file, so the printed text can be read back.
    for (const Case& c : cases) {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        // With yes set, the answer is Yes or OK. Without it, the answer is No where offered, else
        // Cancel, and OK when OK is the only button.
        StderrPrompt prompt(c.yes, out);
        EXPECT_EQ(prompt.Show(QStringLiteral("第一行\r\n第二行"), QStringLiteral("提示"), c.buttons,
                              PromptIcon::kWarning),
                  c.expected);
        // Rewind before reading back what Show wrote.
        std::rewind(out);
        char buffer[256] = {};
        // One byte is kept free so the zeroed buffer stays terminated; these short texts fit well
        // within it.
        const size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
        std::fclose(out);
        const QString printed = QString::fromUtf8(buffer, static_cast<qsizetype>(n));
        // The caption comes first, then the text with its CRLF turned into a plain newline.
        EXPECT_TRUE(printed.startsWith(QStringLiteral("提示: 第一行\n第二行\n"))) << printed.toStdString();
        // An arrow is printed only when there is a choice, that is, for every button set other
        // than OK alone.
        EXPECT_EQ(printed.contains(QStringLiteral("→")), c.buttons != PromptButtons::kOk);
    }
}

}  // namespace
}  // namespace quorvan
