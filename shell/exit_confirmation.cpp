// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/exit_confirmation.h"

#include "platform/forms/message_box.h"
#include "platform/forms/program.h"

namespace shell {

void confirmExit(const QString& prompt)
{
    using platform::Answer;
    // An empty prompt falls back to kExitPrompt. The title is the same whichever prompt is used.
    const Answer answer = platform::messageBox(prompt.isEmpty() ? QString::fromLatin1(kExitPrompt) : prompt,
                                               platform::Buttons::YesNoCancel, QStringLiteral("Exit???"));
    // No and Cancel are not told apart: only Yes is tested.
    if (answer == Answer::Yes)
        platform::endProgram();
}

} // namespace shell
