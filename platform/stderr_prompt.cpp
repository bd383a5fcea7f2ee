/*
 * Show picks its answer from the buttons and the --yes setting. It prints the caption and text as
 * one UTF-8 block ending in a newline, then adds an arrow line naming the chosen answer whenever
 * the box asked a question.
 */
#include "platform/stderr_prompt.h"

namespace quorvan {

namespace {

PromptAnswer AutomaticAnswer(PromptButtons buttons, bool yes) {
    switch (buttons) {
        case PromptButtons::kOk:
            return PromptAnswer::kOk;
        case PromptButtons::kOkCancel:
            return yes ? PromptAnswer::kOk : PromptAnswer::kCancel;
        case PromptButtons::kYesNo:
        case PromptButtons::kYesNoCancel:
            break;
    }
    // Yes/No boxes, with or without Cancel, never get Cancel here: the answer is Yes or No.
    return yes ? PromptAnswer::kYes : PromptAnswer::kNo;
}

QString AnswerText(PromptAnswer answer) {
    switch (answer) {
        case PromptAnswer::kOk:
            return QStringLiteral("确定");
        case PromptAnswer::kCancel:
            return QStringLiteral("取消");
        case PromptAnswer::kYes:
            return QStringLiteral("是");
        case PromptAnswer::kNo:
            break;
    }
    return QStringLiteral("否");
}

}  // namespace

PromptAnswer StderrPrompt::Show(const QString& text, const QString& caption, PromptButtons buttons,
                                PromptIcon /*icon*/) {
    const PromptAnswer answer = AutomaticAnswer(buttons, yes_);
    QString out = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    // CR LF pairs become LF so the output uses one kind of break. The final newline keeps the
    // answer line on a line of its own.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!out.endsWith(u'\n')) out += u'\n';
    if (buttons != PromptButtons::kOk) out += QStringLiteral("→ ") + AnswerText(answer) + u'\n';
    std::fputs(out.toUtf8().constData(), out_);
    std::fflush(out_);
    return answer;
}

}  // namespace quorvan
