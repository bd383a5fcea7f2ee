#pragma once
// A Prompt for tests: records every call and answers questions from a queue of scripted answers, then
// with a default answer once the queue is empty. A box with only an OK button answers kOk and takes
// nothing from the queue.

#include <deque>
#include <vector>

#include "platform/prompt.h"

namespace quorvan {

class ScriptedPrompt : public Prompt {
  public:
    struct Call {
        QString text;
        QString caption;
        PromptButtons buttons = PromptButtons::kOk;
        PromptIcon icon = PromptIcon::kNone;
    };

    explicit ScriptedPrompt(PromptAnswer defaultAnswer = PromptAnswer::kNo) : default_(defaultAnswer) {}

    // Answers for the next questions, in order.
    void Queue(PromptAnswer answer) { queue_.push_back(answer); }
    void SetDefaultAnswer(PromptAnswer answer) { default_ = answer; }

    const std::vector<Call>& Calls() const { return calls_; }
    // The texts shown, in order.
    std::vector<QString> Texts() const;
    // Answers still queued.
    int Pending() const { return static_cast<int>(queue_.size()); }
    void Clear() { calls_.clear(); }

    PromptAnswer Show(const QString& text, const QString& caption, PromptButtons buttons,
                      PromptIcon icon) override;

  private:
    std::vector<Call> calls_;
    std::deque<PromptAnswer> queue_;
    PromptAnswer default_;
};

}  // namespace quorvan
