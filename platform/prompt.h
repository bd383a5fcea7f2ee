#pragma once
// How code without a window tells the user something or asks a question: a text, a caption, a set of
// buttons and an icon, answered with the button chosen. The program shows a message box, the command
// line prints to standard error, tests answer from a script.

#include <QString>

namespace quorvan {

enum class PromptButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
// kWarning is also the exclamation icon; kError the stop sign.
enum class PromptIcon { kNone, kInformation, kWarning, kError, kQuestion };
enum class PromptAnswer { kOk, kCancel, kYes, kNo };

class Prompt {
  public:
    virtual ~Prompt() = default;

    // Shows the text under the caption (empty: the program's name) and returns the button chosen.
    virtual PromptAnswer Show(const QString& text, const QString& caption, PromptButtons buttons,
                              PromptIcon icon) = 0;

    // A message with an OK button.
    void Message(const QString& text, const QString& caption, PromptIcon icon = PromptIcon::kInformation) {
        Show(text, caption, PromptButtons::kOk, icon);
    }
    // A question; Yes/No unless other buttons are given.
    PromptAnswer Question(const QString& text, const QString& caption,
                          PromptButtons buttons = PromptButtons::kYesNo,
                          PromptIcon icon = PromptIcon::kQuestion) {
        return Show(text, caption, buttons, icon);
    }
};

}  // namespace quorvan
