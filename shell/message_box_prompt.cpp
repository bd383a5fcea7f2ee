#include "shell/message_box_prompt.h"

#include <QMessageBox>

#include "shell/shell_texts.h"

namespace quorvan {

namespace {

QMessageBox::Icon IconOf(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::kInformation:
            return QMessageBox::Information;
        case PromptIcon::kWarning:
            return QMessageBox::Warning;
        case PromptIcon::kError:
            return QMessageBox::Critical;
        case PromptIcon::kQuestion:
            return QMessageBox::Question;
        case PromptIcon::kNone:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::kOkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::kYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::kYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::kOk:
            break;
    }
    return QMessageBox::Ok;
}

// The answer of a box closed without a button (Esc or the caption's close button): Cancel where the box
// has one, No for a Yes/No question, OK for a message.
PromptAnswer EscapeAnswer(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::kYesNo:
            return PromptAnswer::kNo;
        case PromptButtons::kOk:
            return PromptAnswer::kOk;
        default:
            return PromptAnswer::kCancel;
    }
}

}  // namespace

PromptAnswer MessageBoxPrompt::Show(const QString& text, const QString& caption, PromptButtons buttons,
                                    PromptIcon icon) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconOf(icon), caption.isEmpty() ? shell_text::AppName() : caption, shown,
                    ButtonsOf(buttons), owner_.data());
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return PromptAnswer::kOk;
        case QMessageBox::Yes:
            return PromptAnswer::kYes;
        case QMessageBox::No:
            return PromptAnswer::kNo;
        case QMessageBox::Cancel:
            return PromptAnswer::kCancel;
        default:
            return EscapeAnswer(buttons);
    }
}

}  // namespace quorvan
