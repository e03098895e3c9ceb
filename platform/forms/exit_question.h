// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace platform {

class Form;

// The question whether to end the program, asked by a window's red square
// and when the window manager closes a window without a caption. Its words
// and what Yes does are the program's own: the shell installs the question
// when the program starts, and until then nothing is asked. It is handed the
// window's own wording (Form::exitPrompt), empty where the window has none.
using ExitQuestion = std::function<void(const QString& prompt)>;
void setExitQuestion(ExitQuestion ask);

// Asks the installed question, worded for `window`.
void askExit(const Form& window);

} // namespace platform
