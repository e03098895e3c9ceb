// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program_start.h"

#include "cards/resources.h"
#include "platform/forms/exit_question.h"
#include "platform/forms/navigation.h"
#include "platform/forms/registry.h"
#include "shell/exit_confirmation.h"
#include "shell/main_menu.h"
#include "shell/omvelis_form.h"

#include <QApplication>

namespace shell {

void startProgram()
{
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRANO_VERSION));
    // The installed desktop entry's id, so that a Wayland compositor and the
    // task bar find its name and icon for the windows.
    QApplication::setDesktopFileName(QStringLiteral("io.github.veltrano.Veltrano"));
    cards::initResources();
    installProgramHooks();

    platform::form<OmvelisForm>().show();
}

void installProgramHooks()
{
    platform::setMainMenu([] { platform::form<MainMenu>().show(); });
    platform::setExitQuestion(confirmExit);
}

} // namespace shell
