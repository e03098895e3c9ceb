// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/oc_rapport.h"

#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/text.h"
#include "platform/printing/window_printing.h"
#include "platform/speech/spoken_text.h"
#include "reports/report_columns.h"

#include <QLabel>
#include <QPushButton>

// Both columns share one description height, so their descriptions end on the same line. The card
// column starts at 2760 twips: that is 2520 twips right of the Identifier at 240, which is the
// column width of 2295 plus a 225 gap.
OCRapport::OCRapport()
    : Form("OCRapport", platform::Frame::Titled, QSize(5295, 5670))
{
    setWindowTitle(QStringLiteral("One Card Reading Report"));
    platform::setBackColor(this, platform::kButtonFace);

    // Each description starts at 1080 twips, so it ends at 1080 + 3930 = 5010, just above the
    // print button's top at 5160.
    constexpr int kDescriptionHeight = 3930;
    const reports::Column identifier = reports::addColumn(
        this, {"Label4", "SignLabel", "SignDescriptionLabel"}, "Identifier", 240, kDescriptionHeight);
    Label4 = identifier.heading;
    SignLabel = identifier.name;
    SignDescriptionLabel = identifier.description;

    const reports::Column card =
        reports::addColumn(this, {"Label1", "Label2", "OCLabel"}, "One Card", 2760, kDescriptionHeight);
    Label1 = card.heading;
    Label2 = card.name;
    OCLabel = card.description;

    Command1 = reports::addPrintButton(this, {1320, 5160, 2655, 375});
    // Tab runs from the print button to the Identifier's description and then the card's. This is
    // the same order openingWords says them in.
    reports::addReadingStops(Command1, {SignDescriptionLabel, OCLabel});
    connect(Command1, &QPushButton::clicked, this, &OCRapport::Command1_Click);
}

void OCRapport::Form_Load()
{
    using namespace Module1;
    centre();
    Label2->setText(platform::text(CardNames[0]));
    SignLabel->setText(platform::text(SignName));
    // CardInfo is called with the one drawn card before CardDescription is read, so the
    // description shown belongs to position 0.
    CardInfo(DrawnCards[0]);
    OCLabel->setText(platform::text(CardDescription));
    SignDescriptionLabel->setText(platform::text(SignDescription));
}

QString OCRapport::openingWords() const
{
    // The Identifier is said first and the card second, matching the columns from left to right.
    return platform::sentences({reports::spoken({Label4, SignLabel, SignDescriptionLabel}),
                                reports::spoken({Label1, Label2, OCLabel})});
}

void OCRapport::Command1_Click()
{
    platform::printWindow(this);
}
