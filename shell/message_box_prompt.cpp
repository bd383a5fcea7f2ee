#include "shell/message_box_prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

int CaptionWidth(const QString& caption) {
    // The window manager draws the caption in its own font, usually bold and larger than the
    // desktop's, between the window's icon and its three buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    constexpr int kIconAndButtons = 160;
    return QFontMetrics(font).horizontalAdvance(caption) + kIconAndButtons;
}

PromptAnswer MessageBoxPrompt::Show(const QString& text, const QString& caption, PromptButtons buttons,
                                    PromptIcon icon) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(IconOf(icon), caption.isEmpty() ? shell_text::AppName() : caption, shown,
                    ButtonsOf(buttons), owner_.data());
    box.setTextFormat(Qt::PlainText);
    // A box sizes itself to its text: a short text would cut the caption to "...". A spacer as wide
    // as the caption across the box's layout keeps the caption whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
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
