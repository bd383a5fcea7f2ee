/*
 * Builds one warning box from the access-error prefix, the failure's source, a space and its
 * description, under the access-error caption.
 */
#include "shell/users/presenters/access_error.h"

#include "platform/prompt.h"
#include "shell/users/presenters/users_texts.h"

namespace quorvan {

void ShowAccessError(Prompt& prompt, const QString& source, const QString& description) {
    prompt.Message(users_text::AccessErrorPrefix() + source + u' ' + description,
                   users_text::AccessErrorCaption(), PromptIcon::kWarning);
}

}  // namespace quorvan
