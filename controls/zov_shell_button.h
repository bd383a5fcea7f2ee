#pragma once
// Gradient buttons that hand a target to the desktop when clicked. CZovShellButton opens a web or mail
// link (through the current Opener); zov_button_shell_path, the variant under the main window's
// timetable path, opens the file manager at the folder of a file and takes its colours from the form
// background.

#include <cstdint>

#include "controls/hover_state_button.h"

namespace quorvan {

// The colours of one state: gradient light → a over the top, a → b below; the text colour.
struct ShellButtonColors {
    int32_t light = 0;
    int32_t a = 0;
    int32_t b = 0;
    int32_t text = 0;

    bool operator==(const ShellButtonColors&) const = default;
};
// State 0: a = a0, b = b0; states 1 and 2: a = Lighten(a0, 0.4), b = Lighten(b0, 0.8); state 3: both the
// disabled fill. light = Lighten(a, 0.4) in states 0 and 3, Lighten(a, 0.8) in 1 and 2. The text colour
// is textColor, or disabledText in state 3.
ShellButtonColors ShellButtonColorsFor(int state, int32_t a0, int32_t b0, int32_t textColor,
                                       int32_t disabledText);
// The shell button's base colour (102, 136, 0).
inline constexpr int32_t kShellButtonBase = 0x008866;
// The path button's text colour: the 32-bit value of the first form colour times 4 (as a colour).
int32_t ShellPathTextColor(int32_t formColor1);

class CZovShellButton : public HoverStateButton {
    Q_OBJECT

  public:
    explicit CZovShellButton(QWidget* parent = nullptr);
    explicit CZovShellButton(const QString& text, QWidget* parent = nullptr);

    // What a click opens.
    void SetTarget(const QString& target) { target_ = target; }
    const QString& Target() const { return target_; }

    // Run when the left button is released over the button: state 1, then the target is opened.
    virtual void OpenTarget();
    // Run when the left button goes down: state 2.
    virtual void ShowPressed();

  protected:
    virtual ShellButtonColors ColorsFor(int state) const;

    void OnLeftPress() override { ShowPressed(); }
    void OnLeftRelease() override { OpenTarget(); }
    void paintEvent(QPaintEvent* event) override;

  private:
    QString target_;
};

class zov_button_shell_path : public CZovShellButton {
    Q_OBJECT

  public:
    explicit zov_button_shell_path(QWidget* parent = nullptr);
    explicit zov_button_shell_path(const QString& text, QWidget* parent = nullptr);

    // Opens the file manager at the target file's folder.
    void OpenTarget() override;

  protected:
    ShellButtonColors ColorsFor(int state) const override;
};

}  // namespace quorvan
