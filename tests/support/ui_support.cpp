// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_support.h"

#include "deck/module1.h"
#include "platform/forms/registry.h"
#include "readings/celtic_cross.h"
#include "readings/one_card.h"
#include "readings/significateur.h"
#include "readings/three_cards.h"
#include "reports/cc_print_pages.h"
#include "reports/cc_rapport.h"
#include "reports/oc_rapport.h"
#include "reports/tc_rapport.h"
#include "shell/about.h"
#include "shell/document_windows.h"
#include "shell/main_menu.h"
#include "shell/omvelis_form.h"
#include "shell/program_start.h"

#include <QTest>
#include <map>

namespace uitest {

// Windows go first, then the reading state is reset, then the program hooks are installed again,
// so every case starts from the same state.
void freshProgram()
{
    freshWindows();
    deck::resetReadingState();
    shell::installProgramHooks();
}

namespace {

// Creates T's form through the registry if needed and returns it as a plain widget, so a single
// function-pointer type serves every class in window().
template <class T> QWidget* made()
{
    return &platform::form<T>();
}

} // namespace

// The table is built once and maps each name to its opener; calling the opener creates the window
// without showing it. Unknown names warn and return null.
QWidget* window(const QString& name)
{
    using Opener = QWidget* (*)();
    static const std::map<QString, Opener> openers = {
        {"OmvelisForm", made<OmvelisForm>},
        {"Significateur", made<Significateur>},
        {"MainMenu", made<MainMenu>},
        {"OneCard", made<OneCard>},
        {"ThreeCards", made<ThreeCards>},
        {"CelticCross", made<CelticCross>},
        {"OCRapport", made<OCRapport>},
        {"TCRapport", made<TCRapport>},
        {"CCRapport", made<CCRapport>},
        {"CCPrintAll", made<CCPrintAll>},
        {"CCPrintAll2", made<CCPrintAll2>},
        {"CCPrintAll3", made<CCPrintAll3>},
        {"About", made<About>},
        {"LectureDesc", made<LectureDesc>},
        {"HistoireDesc", made<HistoireDesc>},
        {"CartesDesc", made<CartesDesc>},
    };
    const auto found = openers.find(name);
    if (found == openers.end()) {
        qWarning("no window %s", qPrintable(name));
        return nullptr;
    }
    return found->second();
}

// Shows the menu and waits for it to become active. On timeout it only warns and still returns the
// menu, so a later step is where the test fails.
MainMenu& shownMenu()
{
    MainMenu& menu = platform::form<MainMenu>();
    menu.show();
    if (!QTest::qWaitForWindowActive(&menu))
        qWarning("the main menu never became active");
    return menu;
}

} // namespace uitest
