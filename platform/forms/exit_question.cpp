// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/exit_question.h"

#include "platform/forms/form.h"

#include <utility>

namespace platform {
namespace {

ExitQuestion& question()
{
    // Made on first use and empty until setExitQuestion, so askExit does nothing before then.
    static ExitQuestion ask;
    return ask;
}

} // namespace

void setExitQuestion(ExitQuestion ask)
{
    question() = std::move(ask);
}

void askExit(const Form& window)
{
    if (question())
        question()(window.exitPrompt());
}

} // namespace platform
