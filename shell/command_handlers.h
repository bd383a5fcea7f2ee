#pragma once
// What the forms and dialogs of the other subsystems give the shell: for a form command, how to build
// its view on the document (and, when the form has a frame class of its own, its frame) and what its
// initial update does; for a dialog command, how to run it. A form or dialog row of the command table
// shows in the ribbon only once it is registered here.

#include <QWidget>
#include <functional>
#include <map>
#include <utility>

namespace quorvan {

class CCourseDoc;
class CChildFrame;
struct CommandRow;

struct FormBinding {
    // Builds the form's view on the document (the frame then owns it).
    std::function<QWidget*(CCourseDoc& doc)> createView;
    // Builds the frame; a plain CChildFrame when not given.
    std::function<CChildFrame*()> createFrame;
    // Run once the new frame shows maximised: the view's initial update.
    std::function<void(QWidget* view)> initialUpdate;
};

// The binding of a form whose view `View` is built by `create(doc)`, in a plain frame, with the view's
// own InitialUpdate as its initial update.
template <class View, class Create>
FormBinding BindFormWith(Create create) {
    return FormBinding{std::move(create), nullptr,
                       [](QWidget* view) { static_cast<View*>(view)->InitialUpdate(); }};
}

// The same with the view built as `View(doc, args...)`, the arguments given here copied into the binding.
template <class View, class... Args>
FormBinding BindForm(Args... args) {
    return BindFormWith<View>([args...](CCourseDoc& doc) { return new View(doc, args...); });
}

// Runs a modal dialog over the main window; its result is not looked at.
using DialogRunner = std::function<void(QWidget* parent)>;

class CommandHandlers {
  public:
    void RegisterForm(int commandId, FormBinding binding);
    void RegisterDialog(int commandId, DialogRunner runner);

    // Null when the command has no form or dialog registered.
    const FormBinding* Form(int commandId) const;
    const DialogRunner* Dialog(int commandId) const;

    // Whether the row does something: the shell's own commands always, a form or dialog once registered.
    // The web view has no ribbon button and is never offered.
    bool IsOffered(const CommandRow& row) const;

  private:
    std::map<int, FormBinding> forms_;
    std::map<int, DialogRunner> dialogs_;
};

}  // namespace quorvan
