/*
 * Show records each call before answering, so Calls and Texts list boxes with only an OK button as
 * well as questions. Texts copies the recorded texts out in call order.
 */
#include "platform/scripted_prompt.h"

namespace quorvan {

std::vector<QString> ScriptedPrompt::Texts() const {
    std::vector<QString> texts;
    texts.reserve(calls_.size());
    for (const Call& call : calls_) texts.push_back(call.text);
    return texts;
}

PromptAnswer ScriptedPrompt::Show(const QString& text, const QString& caption, PromptButtons buttons,
                                  PromptIcon icon) {
    calls_.push_back(Call{text, caption, buttons, icon});
    if (buttons == PromptButtons::kOk) return PromptAnswer::kOk;
    if (queue_.empty()) return default_;
    const PromptAnswer answer = queue_.front();
    queue_.pop_front();
    return answer;
}

}  // namespace quorvan
