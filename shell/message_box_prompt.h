#pragma once
// The Prompt of the desktop program: a modal QMessageBox with the text, the caption (the application's
// name when empty), the buttons and the icon asked for, owned by a given window (the main window once
// it exists). Line breaks written "\r\n" show as one line break. The box is at least as wide as its
// caption needs, so the title bar never cuts it.

#include <QPointer>
#include <QWidget>

#include "platform/prompt.h"

namespace quorvan {

// The width a window needs to show `caption` whole in its title bar.
int CaptionWidth(const QString& caption);

class MessageBoxPrompt : public Prompt {
  public:
    explicit MessageBoxPrompt(QWidget* owner = nullptr) : owner_(owner) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }
    QWidget* Owner() const { return owner_; }

    PromptAnswer Show(const QString& text, const QString& caption, PromptButtons buttons,
                      PromptIcon icon) override;

  private:
    QPointer<QWidget> owner_;
};

}  // namespace quorvan
