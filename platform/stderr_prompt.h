#pragma once
// The Prompt of the command line: prints the caption and the text to standard error and answers every
// question itself, "No" (Cancel for OK/Cancel), or "Yes" (OK) when the command was given --yes.

#include <cstdio>

#include "platform/prompt.h"

namespace quorvan {

class StderrPrompt : public Prompt {
  public:
    explicit StderrPrompt(bool yes = false, std::FILE* out = stderr) : yes_(yes), out_(out) {}

    PromptAnswer Show(const QString& text, const QString& caption, PromptButtons buttons,
                      PromptIcon icon) override;

  private:
    bool yes_;
    std::FILE* out_ = nullptr;
};

}  // namespace quorvan
