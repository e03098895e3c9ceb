// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/tc_rapport.h"

#include "deck/module1.h"
#include "deck/spreads.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/text.h"
#include "platform/printing/window_printing.h"
#include "platform/speech/spoken_text.h"
#include "reports/report_columns.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The columns left to right: positions 0, 1 and 2, then the Identifier.
struct ColumnPlace {
    const char* heading;
    int left;
};
// The left edges step by 2520 twips, a 2295 column plus a 225 gap: 120, 2640, 5160, 7680. The last
// column therefore ends at 9975, inside the 10125-twip client width.
constexpr ColumnPlace kColumns[4] = {
    {"Label1", 120},
    {"Label2", 2640},
    {"Label3", 5160},
    {"Label4", 7680},
};
// The fourth and rightmost column is the Identifier; every other index is a card position.
constexpr int kIdentifierColumn = 3;
// Descriptions run from 1080 to 1080 + 4135 = 5215 twips, above the print button's top at 5640.
constexpr int kDescriptionHeight = 4135;

} // namespace

TCRapport::TCRapport()
    : Form("TCRapport", platform::Frame::Titled, QSize(10125, 6390))
{
    using platform::indexedName;
    setWindowTitle(QStringLiteral("Three Card Reading Report"));
    platform::setBackColor(this, platform::kGrey);

    // The headings are collected here and handed to Label1 to Label4 only after the loop, in
    // column order.
    std::array<QLabel*, 4> headings{};
    for (int i = 0; i < 4; ++i) {
        const ColumnPlace& place = kColumns[i];
        const bool identifier = i == kIdentifierColumn;
        // Card columns get names indexed by their position, while the Identifier's labels keep
        // their fixed names.
        const reports::ColumnNames names{
            place.heading,
            identifier ? QStringLiteral("SignLabel") : indexedName("CardNameLabel", i),
            identifier ? QStringLiteral("SignDescriptionLabel") : indexedName("DescriptionLabel", i),
        };
        // The title is looked up in kThreeCardTitles only for card columns, so index 3 is never
        // read from that table.
        const reports::Column column =
            reports::addColumn(this, names,
                               identifier ? QStringLiteral("Identifier")
                                          : platform::text(deck::kThreeCardTitles[std::size_t(i)]),
                               place.left, kDescriptionHeight);
        const auto at = static_cast<std::size_t>(i);
        headings[at] = column.heading;
        if (identifier) {
            SignLabel = column.name;
            SignDescriptionLabel = column.description;
        } else {
            // Only columns 0 to 2 reach this branch, so they fill names_ and descriptions_ slot by
            // slot. The Identifier goes to its own members instead.
            names_[at] = column.name;
            descriptions_[at] = column.description;
        }
    }
    Label1 = headings[0];
    Label2 = headings[1];
    Label3 = headings[2];
    Label4 = headings[3];

    Command1 = reports::addPrintButton(this, {1920, 5640, 6135, 375});
    // The stops follow the spoken order: the three card descriptions left to right, then the
    // Identifier's.
    reports::addReadingStops(Command1,
                             {descriptions_[0], descriptions_[1], descriptions_[2], SignDescriptionLabel});
    connect(Command1, &QPushButton::clicked, this, &TCRapport::Command1_Click);
}

void TCRapport::Form_Load()
{
    using namespace Module1;
    centre();
    // Whatever spread was drawn last, this report covers positions 0 to 2.
    LastPosition = deck::kThreeCardPositions - 1;
    for (int i = 0; i <= LastPosition; ++i)
        CardNameLabel(i)->setText(platform::text(CardNames[static_cast<std::size_t>(i)]));
    SignLabel->setText(platform::text(SignName));
    // Each CardInfo call is followed at once by reading CardDescription, keeping each description
    // with its own card.
    for (int i = 0; i <= LastPosition; ++i) {
        CardInfo(DrawnCards[static_cast<std::size_t>(i)]);
        DescriptionLabel(i)->setText(platform::text(CardDescription));
    }
    SignDescriptionLabel->setText(platform::text(SignDescription));
}

QString TCRapport::openingWords() const
{
    // Column by column, left to right, as the report reads.
    const std::array<QLabel*, deck::kThreeCardPositions> headings{Label1, Label2, Label3};
    QStringList columns;
    for (int i = 0; i < deck::kThreeCardPositions; ++i)
        columns << reports::spoken({headings[std::size_t(i)], CardNameLabel(i), DescriptionLabel(i)});
    columns << reports::spoken({Label4, SignLabel, SignDescriptionLabel});
    // The Identifier is said last because its column is the rightmost one.
    return platform::sentences(columns);
}

void TCRapport::Command1_Click()
{
    platform::printWindow(this);
}
