// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "platform/forms/accessibility.h"
#include "platform/forms/colours.h"

#include <QtTest>

using uitest::ControlLooks;
using uitest::kNotGiven;

namespace {

// Fonts are written as family, point size, then bold and italic in that order. The composed
// kSansBoldItalic therefore reads "MS Sans Serif 8.25 bold italic".
const QString kSans = "MS Sans Serif 8.25";
const QString kSansBold = kSans + " bold";
const QString kSansBoldItalic = kSansBold + " italic";
const QString kSansPrint = "MS Sans Serif 9.75 bold";
const QString kHeading = "Times New Roman 12 bold";
const QString kReportName = "Times New Roman 9.75 bold";
const QString kDescription = "Times New Roman 9.75";
// kNone is a default-constructed QString; it fills the caption slot of pictures, panels, text
// boxes and the red squares.
const QString kNone;

// Adds one data row named from the window and the control, for example "MainMenu LectureCmd". It
// must run inside controls_data after the two columns are declared.
void row(const char* window, const ControlLooks& looks)
{
    QTest::addRow("%s %s", window, qPrintable(looks.control)) << QString(window) << looks;
}

void startUpAndMenu()
{
    using namespace platform;
    // The three start pictures stand 1200 twips apart, at lefts 1000, 2200 and 3400. Each is 1130
    // wide, so 70 twips lie between neighbours.
    for (int i : {0, 1, 2}) {
        row("OmvelisForm", {QStringLiteral("Picture1(%1)").arg(i),
                            kNone,
                            {1000 + 1200 * i, 1440, 1130, 2000},
                            0x00C0FFC0,
                            kNotGiven,
                            {},
                            false});
    }
    // The banner picture is checked by the name Picture1(4); index 3 has no row on this form.
    row("OmvelisForm", {"Picture1(4)", kNone, {600, 0, 6135, 1455}, kBlack, kNotGiven, {}, false});
    row("OmvelisForm", {"EnterButton",
                        "Enter",
                        {5400, 2040, 1215, 855},
                        kNotGiven,
                        kNotGiven,
                        "Times New Roman 15.75 bold",
                        false});
    row("OmvelisForm", {"OmvelisFormLabel1",
                        kNone,
                        {240, 4080, 6735, 1095},
                        kBlack,
                        kYellow,
                        "Times New Roman 11.25 bold",
                        false});
    // The red square is a 135-twip box in each window. Only its place changes from window to
    // window, and its first colour slot is kRed in every row.
    row("OmvelisForm", {"PanicButton", kNone, {6720, 5160, 135, 135}, kRed, kNotGiven, {}, false});

    row("MainMenu", {"Picture1", kNone, {960, 120, 6855, 1335}, kBlack, kNotGiven, {}, false});
    row("MainMenu", {"PanicButton", kNone, {7200, 6480, 135, 135}, kRed, kNotGiven, {}, false});
    // Every menu button leaves both colour slots unset and the final flag false; only name,
    // caption, rectangle and font vary.
    const auto button = [](const char* name, const char* caption, QRect twips, const QString& font) {
        row("MainMenu", {name, caption, twips, kNotGiven, kNotGiven, font, false});
    };
    // The upper row is bold at top 1560 and the lower row regular at top 4200. Both rows step 1800
    // twips, at 1200, 3000 and 4800, so the 1695-wide buttons stand 105 apart.
    button("LectureCmd", "Readings", {1200, 1560, 1695, 2535}, kSansBold);
    button("HistoireCmd", "History of Tarot", {3000, 1560, 1695, 2535}, kSansBold);
    button("CartesCmd", "The Cards", {4800, 1560, 1695, 2535}, kSansBold);
    button("Lecture1Cmd", "One Card Reading", {1200, 4200, 1695, 2535}, kSans);
    button("Lecture3Cmd", "Three Card Reading", {3000, 4200, 1695, 2535}, kSans);
    button("CC_Cmd", "Celtic Cross Reading", {4800, 4200, 1695, 2535}, kSans);
    // Info and Exit are 855-twip squares at the same height, 4920, in opposite corners: left 6600
    // and left 240.
    button("AideCmd", "Info", {6600, 4920, 855, 855}, kSansBold);
    button("SortirCmd", "Exit", {240, 4920, 855, 855}, kSansBold);

    // The About rows set no colour or font, only place and caption.
    row("About", {"Picture1", kNone, {240, 240, 520, 520}, kNotGiven, kNotGiven, {}, false});
    row("About", {"Label1", "Veltrano  Version 1.0", {960, 240, 3495, 255}, kNotGiven, kNotGiven, {}, false});
    row("About", {"Label2",
                  "For Windows 95/98 and Windows NT",
                  {960, 480, 3615, 375},
                  kNotGiven,
                  kNotGiven,
                  {},
                  false});
    row("About",
        {"Label3", "Made by the Veltrano team", {960, 960, 3495, 375}, kNotGiven, kNotGiven, {}, false});
    row("About", {"Command1", "OK", {2160, 1560, 615, 375}, kNotGiven, kNotGiven, {}, false});
    row("About",
        {"Label4", "https://veltrano.example.org", {960, 1200, 3495, 255}, kNotGiven, kNotGiven, {}, false});
}

void identifierWindow()
{
    using namespace platform;
    // The identifier window's two stepping buttons share one Times New Roman face, smaller than
    // kHeading.
    const QString times = "Times New Roman 8.25 bold";
    row("Significateur", {"SignPic", kNone, {840, 120, 1170, 2055}, kNotGiven, kNotGiven, {}, false});
    row("Significateur", {"BackCom", "Back", {2160, 480, 975, 615}, kNotGiven, kNotGiven, times, false});
    row("Significateur",
        {"ForwardCom", "Next Card", {2160, 1200, 975, 615}, kNotGiven, kNotGiven, times, false});
    // Text1 and SignNameLabel take black and white in their colour slots and the kHeading font.
    // SignNameLabel's caption is given as an empty string, and its flag is true.
    row("Significateur", {"Text1", kNone, {240, 2760, 6135, 2175}, kBlack, kWhite, kHeading, false});
    row("Significateur", {"ChooseCom",
                          "Click here to choose the Identifier on the left.......",
                          {3480, 600, 2895, 1095},
                          kNotGiven,
                          kNotGiven,
                          kHeading,
                          false});
    row("Significateur", {"SignNameLabel", "", {0, 2280, 2895, 375}, kBlack, kWhite, kHeading, true});
    row("Significateur", {"PanicButton", kNone, {6360, 5040, 135, 135}, kRed, kNotGiven, {}, false});
}

void smallSpreads()
{
    using namespace platform;
    // OneCard and ThreeCards place Picture1(3), Label2 and SignLabel at the same spots with the
    // same looks, so one loop writes those rows for both.
    for (const char* window : {"OneCard", "ThreeCards"}) {
        row(window,
            {"Picture1(3)", kNone, {360, 480, 1170, 2055}, kWindowBackground, kWindowText, {}, false});
        row(window, {"Label2", "Identifier", {360, 120, 1215, 375}, kBlack, kRed, kSansBoldItalic, true});
        // Both windows expect the identifier caption "The Tower", the same one CelticCross expects
        // below.
        row(window, {"SignLabel", "The Tower", {360, 2520, 2655, 375}, kBlack, kRed, kSans, false});
    }
    row("OneCard",
        {"Picture1(0)", kNone, {4080, 480, 1170, 2055}, kWindowBackground, kWindowText, {}, false});
    row("OneCard", {"PanicButton", kNone, {5280, 120, 135, 135}, kRed, kNotGiven, {}, false});
    row("OneCard", {"OneCardLabel(0)", "Label1", {4080, 2520, 1170, 375}, kBlack, kRed, kSans, false});
    const char* const captions[] = {"Pick Your Cards", "Main Menu", "Reading Report"};
    // Command1 to Command3 sit at tops 600, 1200 and 1800, 600 twips apart. OneCard's column
    // starts at left 1800 and ThreeCards' at 2040.
    for (int i = 0; i < 3; ++i) {
        const QString command = QStringLiteral("Command%1").arg(i + 1);
        row("OneCard",
            {command, captions[i], {1800, 600 * (i + 1), 2055, 615}, kNotGiven, kNotGiven, kSansBold, false});
        row("ThreeCards",
            {command, captions[i], {2040, 600 * (i + 1), 2055, 615}, kNotGiven, kNotGiven, kSansBold, false});
    }

    for (int i = 0; i < 3; ++i) {
        // Each card slot is 1170 wide plus a 150 gap, so the lefts are 360, 1680 and 3000. The
        // names sit under them at top 5160, just below slots that span 3000 to 5055.
        const int left = 360 + i * (1170 + 150);
        row("ThreeCards", {QStringLiteral("Picture1(%1)").arg(i),
                           kNone,
                           {left, 3000, 1170, 2055},
                           kWindowBackground,
                           kWindowText,
                           {},
                           false});
        row("ThreeCards", {QStringLiteral("Label1(%1)").arg(i),
                           "Label1",
                           {left, 5160, 1170, 375},
                           kBlack,
                           kRed,
                           kSans,
                           false});
    }
    row("ThreeCards", {"PanicButton", kNone, {4440, 5280, 135, 135}, kRed, kNotGiven, {}, false});
}

void celticCross()
{
    using namespace platform;
    // Position, slot's left and top, name's left and top.
    const int places[10][4] = {{1680, 2160, 5400, 600}, {2400, 2160, 5400, 960},  {2040, 4320, 5400, 1440},
                               {360, 2160, 4080, 720},  {2040, 0, 5400, 120},     {3720, 2160, 6720, 720},
                               {7920, 0, 9240, 720},    {7920, 2040, 9240, 2880}, {7920, 4080, 9240, 4800},
                               {7920, 6120, 9240, 6960}};
    // Each places row holds one position: at[0] and at[1] place the card slot, and at[2] and at[3]
    // place its name label. Position 0, for example, has its slot at 1680, 2160 and its name at
    // 5400, 600.
    for (int i = 0; i < 10; ++i) {
        const int* at = places[i];
        row("CelticCross", {QStringLiteral("Picture1(%1)").arg(i),
                            kNone,
                            {at[0], at[1], 1170, 2055},
                            kWindowBackground,
                            kWindowText,
                            {},
                            false});
        // Names are 1215 wide, 45 more than the 1170-wide slots, and use kDarkRed where the small
        // spreads use kRed.
        row("CelticCross", {QStringLiteral("Label1(%1)").arg(i),
                            "Label1",
                            {at[2], at[3], 1215, 375},
                            kBlack,
                            kDarkRed,
                            kSans,
                            false});
    }
    // The red square sits at the bottom right, at 10200, 7680.
    row("CelticCross", {"PanicButton", kNone, {10200, 7680, 135, 135}, kRed, kNotGiven, {}, false});
    row("CelticCross", {"CCSignPicture", kNone, {4080, 6000, 1170, 2055}, kNotGiven, kNotGiven, {}, false});
    row("CelticCross", {"SignLabel", "The Tower", {4080, 5520, 1215, 375}, kBlack, kRed, kSans, false});
    // The identifier is stacked: SignLabel2 at top 5160, SignLabel at 5520 and the picture at
    // 6000.
    row("CelticCross",
        {"SignLabel2", "Identifier", {4080, 5160, 1215, 375}, kBlack, kRed, kSansBoldItalic, true});
    const char* const captions[] = {"Pick Your Cards", "Main Menu", "Reading Report"};
    for (int i = 0; i < 3; ++i) {
        // The three commands form a column at left 5520, at tops 6120, 6720 and 7320.
        row("CelticCross", {QStringLiteral("Command%1").arg(i + 1),
                            captions[i],
                            {5520, 6120 + 600 * i, 2055, 615},
                            kNotGiven,
                            kNotGiven,
                            kSansBold,
                            false});
    }
}

void smallReports()
{
    using namespace platform;
    // filled, like kNone, is a default-constructed QString; here it is the caption of the name and
    // description labels.
    const QString filled;
    // OCRapport has two columns, the identifier at left 240 and the card at 2760. Each has a
    // heading at top 120, a name at 600 and a description from 1080 down, 3930 tall.
    row("OCRapport",
        {"Label4", "Identifier", {240, 120, 2295, 375}, kButtonFace, kButtonText, kHeading, true});
    row("OCRapport", {"SignLabel", filled, {240, 600, 2295, 375}, kBlack, kWhite, kReportName, true});
    row("OCRapport", {"SignDescriptionLabel",
                      filled,
                      {240, 1080, 2295, 3930},
                      kButtonFace,
                      kButtonText,
                      kDescription,
                      false});
    row("OCRapport",
        {"Label1", "One Card", {2760, 120, 2295, 375}, kButtonFace, kButtonText, kHeading, true});
    row("OCRapport", {"Label2", filled, {2760, 600, 2295, 375}, kBlack, kWhite, kReportName, true});
    row("OCRapport",
        {"OCLabel", filled, {2760, 1080, 2295, 3930}, kButtonFace, kButtonText, kDescription, false});
    row("OCRapport",
        {"Command1", "Print Report", {1320, 5160, 2655, 375}, kNotGiven, kNotGiven, kSansPrint, false});

    // Left to right: positions 0, 1, 2, then the Identifier.
    struct Column {
        const char* heading;
        const char* title;
        int left;
        QString name;
        QString description;
    };
    // The lefts step by 2520, the 2295 width plus 225: 120, 2640, 5160 and 7680.
    const Column columns[] = {
        {"Label1", "Present Situation", 120, "CardNameLabel(0)", "DescriptionLabel(0)"},
        {"Label2", "The Past", 2640, "CardNameLabel(1)", "DescriptionLabel(1)"},
        {"Label3", "The Future", 5160, "CardNameLabel(2)", "DescriptionLabel(2)"},
        {"Label4", "Identifier", 7680, "SignLabel", "SignDescriptionLabel"},
    };
    // Three rows per column give 12 in all. Descriptions here are 4135 tall, against 3930 on
    // OCRapport.
    for (const Column& column : columns) {
        row("TCRapport", {column.heading,
                          column.title,
                          {column.left, 120, 2295, 375},
                          kButtonFace,
                          kButtonText,
                          kHeading,
                          true});
        row("TCRapport",
            {column.name, filled, {column.left, 600, 2295, 375}, kBlack, kWhite, kReportName, true});
        row("TCRapport", {column.description,
                          filled,
                          {column.left, 1080, 2295, 4135},
                          kButtonFace,
                          kButtonText,
                          kDescription,
                          false});
    }
    // The print button runs 6135 twips from left 1920, below the columns at top 5640.
    row("TCRapport",
        {"Command1", "Print Report", {1920, 5640, 6135, 375}, kNotGiven, kNotGiven, kSansPrint, false});
}

void celticReport()
{
    using namespace platform;
    const QString filled;
    // SSPanel1, 5295 by 5535, is the only CCRapport control with kGrey in its first colour slot.
    row("CCRapport", {"SSPanel1", kNone, {0, 120, 5295, 5535}, kGrey, kNotGiven, {}, false});
    row("CCRapport", {"Label14", "Highlighted Card", {5640, 0, 1170, 495}, kBlack, kWhite, kSansBold, true});
    row("CCRapport", {"Label13", "Identifier Card", {7680, 0, 1170, 495}, kBlack, kWhite, kSansBold, true});
    row("CCRapport", {"Picture2", kNone, {5640, 480, 1170, 2055}, kNotGiven, kNotGiven, {}, false});
    // UpCom and DownCom are square 615-twip buttons with an empty-string caption. They are stacked
    // 720 twips apart, in the gap between the two pictures.
    row("CCRapport", {"UpCom", "", {6960, 600, 615, 615}, kNotGiven, kNotGiven, {}, false});
    row("CCRapport", {"DownCom", "", {6960, 1320, 615, 615}, kNotGiven, kNotGiven, {}, false});
    row("CCRapport", {"Picture1", kNone, {7680, 480, 1170, 2055}, kNotGiven, kNotGiven, {}, false});
    row("CCRapport", {"CardNameLabel", filled, {5640, 2520, 1170, 375}, kNotGiven, kNotGiven, kSans, false});
    row("CCRapport", {"SignLabel", filled, {7680, 2520, 1215, 375}, kNotGiven, kNotGiven, kSans, false});
    // Text1 is 3255 wide from 5640, ending at 8895, the right edge of SignLabel above it.
    row("CCRapport", {"Text1", kNone, {5640, 2880, 3255, 2775}, kNotGiven, kNotGiven, kSans, false});
    row("CCRapport", {"PrintCommand1",
                      "Print Full Report",
                      {1320, 5760, 6495, 495},
                      kNotGiven,
                      kNotGiven,
                      kSansPrint,
                      false});

    // Inside the panel. The diagram's number boxes and the titles change
    // colour with the highlighted position, so their colours are left out.
    row("CCRapport", {"Label11", "Card Placement", {600, 120, 2055, 255}, kBlack, kWhite, kSansBold, true});
    // These are the boxes for positions 1 to 10, at index 0 to 9. Upright boxes are 495 by 855;
    // box 2, at index 1, lies across at 855 by 495.
    const QRect boxes[10] = {{960, 2280, 495, 855},  {840, 2520, 855, 495},  {960, 3360, 495, 855},
                             {120, 2280, 495, 855},  {960, 1200, 495, 855},  {1800, 2280, 495, 855},
                             {2520, 3720, 495, 855}, {2520, 2760, 495, 855}, {2520, 1800, 495, 855},
                             {2520, 840, 495, 855}};
    // Captions are matched exactly, spacing and spelling included, so these strings must stay as
    // the window writes them.
    const char* const titles[10] = {"1 - Main Reason",    "2 -Offsetting Card",
                                    "3 - Past Occurence", "4 - Present Situation",
                                    "5 - Direction",      "6 - Immediate Possibilities",
                                    "7 - Common Purpose", "8 - Atmosphere",
                                    "9 - Expectations",   "10 - Final Result"};
    // Titles step 360 from 720 to 2520, then jump to 3360. The jump leaves room for Label12 at top
    // 2880.
    const int titleTops[10] = {720, 1080, 1440, 1800, 2160, 2520, 3360, 3720, 4080, 4440};
    for (int i = 0; i < 10; ++i) {
        // Index 0 gives Label1 with caption "1" and Rep1. Only index 3, box 4, has its second
        // colour slot given, as kBlack.
        const QString number = QString::number(i + 1);
        row("CCRapport",
            {"Label" + number, number, boxes[i], kNotGiven, i == 3 ? kBlack : kNotGiven, kSans, true});
        row("CCRapport",
            {"Rep" + number, titles[i], {3240, titleTops[i], 1935, 375}, kNotGiven, kNotGiven, kSans, false});
    }
    // RepresentationLabel heads the title column at the same left, 3240, as the ten Rep rows.
    row("CCRapport", {"RepresentationLabel",
                      "Significance of the Cards",
                      {3240, 120, 1935, 495},
                      kBlack,
                      kWhite,
                      kSansBold,
                      true});
    row("CCRapport",
        {"Label12", "  **********", {3240, 2880, 1935, 495}, kBlack, kWhite, "MS Sans Serif 18", false});
}

void printPages()
{
    using namespace platform;
    const QString filled;
    // name is the font of the ten Label1 rows across both pages.
    const QString name = "Times New Roman 11.25 bold";
    // These are the tops per page and slot. On CCPrintAll each text sits 360 below its label and
    // the labels are 1800 apart. On CCPrintAll2 the gap between labels grows to 1920 after the
    // first.
    const int labelTops[2][5] = {{0, 1800, 3600, 5400, 7200}, {0, 1800, 3720, 5640, 7560}};
    const int textTops[2][5] = {{360, 2160, 3960, 5760, 7560}, {360, 2280, 4200, 6120, 7920}};
    const char* const pages[2] = {"CCPrintAll", "CCPrintAll2"};
    const QString pageFonts[2] = {"Times New Roman 9.75", "Times New Roman 8.25"};
    // 2 pages by 5 slots by two controls give 20 rows, named like "CCPrintAll2 Text1(4)".
    for (int page = 0; page < 2; ++page) {
        for (int slot = 0; slot < 5; ++slot) {
            row(pages[page], {QStringLiteral("Label1(%1)").arg(slot),
                              filled,
                              {120, labelTops[page][slot], 3255, 375},
                              kNotGiven,
                              kNotGiven,
                              name,
                              false});
            row(pages[page], {QStringLiteral("Text1(%1)").arg(slot),
                              filled,
                              {120, textTops[page][slot], 10815, 1215},
                              kNotGiven,
                              kNotGiven,
                              pageFonts[page],
                              false});
        }
    }
    const QString title = "Times New Roman 18 bold";
    const QString pageFont = "Times New Roman 8.25";
    // CCPrintAll3 holds the titles and the identifier; each of its labels takes kWhite in the
    // first colour slot.
    row("CCPrintAll3", {"Title1Label", "Veltrano", {0, 120, 2775, 495}, kWhite, kNotGiven, title, true});
    row("CCPrintAll3", {"Title2Label",
                        "Reading Report  - Celtic Cross",
                        {5280, 120, 5655, 495},
                        kWhite,
                        kNotGiven,
                        title,
                        true});
    row("CCPrintAll3",
        {"SignLabel2", "Identifier", {5040, 1920, 1215, 375}, kWhite, kBlack, kSansBoldItalic, true});
    row("CCPrintAll3", {"CCSignPicture", kNone, {5040, 2280, 1170, 2055}, kNotGiven, kNotGiven, {}, false});
    row("CCPrintAll3", {"SignLabel", filled, {5040, 4320, 1215, 375}, kWhite, kBlack, pageFont, false});
    row("CCPrintAll3", {"Text1", kNone, {3120, 4920, 5055, 2295}, kNotGiven, kNotGiven, pageFont, false});
}

} // namespace

// Every window's controls where the layout puts them, with their texts,
// colours, fonts and alignment, and the order the Tab key visits them in.
class TestWindowLayouts : public QObject {
    Q_OBJECT

private slots:
    // Before every row, init returns the program to the main menu through uitest::startAtMainMenu.
    // Each row therefore starts from that state, not from what the last row left.
    void init() { uitest::startAtMainMenu(); }

    // Adds the rows of every window to one table; row() builds each row's tag from the window and
    // the control.
    void controls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<ControlLooks>("looks");
        startUpAndMenu();
        identifierWindow();
        smallSpreads();
        celticCross();
        smallReports();
        celticReport();
        printPages();
    }

    void controls()
    {
        QFETCH(QString, window);
        QFETCH(ControlLooks, looks);
        // If uitest::window has nothing for the name, QVERIFY ends the row before show() would
        // touch a null pointer.
        QWidget* shown = uitest::window(window);
        QVERIFY(shown);
        // Every window is shown before it is measured, the print pages too, though the program
        // itself never shows them.
        shown->show();
        // lookDifference gives an empty string on a match; otherwise its text becomes the failure
        // message.
        const QString difference = uitest::lookDifference(shown, looks);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // This local row hides the namespace one. It takes a window and its expected focus order,
        // and tags the row by the window name alone.
        const auto row = [](const char* window, const QStringList& order) {
            QTest::newRow(window) << QString(window) << order;
        };
        row("MainMenu", {"Picture1", "PanicButton", "LectureCmd", "HistoireCmd", "CartesCmd", "Lecture1Cmd",
                         "Lecture3Cmd", "CC_Cmd", "AideCmd", "SortirCmd"});
        row("Significateur", {"SignPic", "BackCom", "ForwardCom", "Text1", "ChooseCom", "PanicButton"});
        // The three commands are visited in reverse, Command3 first, here and in ThreeCards, while
        // CelticCross visits them Command1 first.
        row("OneCard", {"Picture1(3)", "Picture1(0)", "PanicButton", "Command3", "Command2", "Command1"});
        row("ThreeCards", {"Picture1(0)", "Picture1(1)", "Picture1(2)", "Picture1(3)", "PanicButton",
                           "Command3", "Command2", "Command1"});
        QStringList celtic;
        for (int i = 0; i < 10; ++i)
            celtic << QStringLiteral("Picture1(%1)").arg(i);
        // operator<< appends to celtic and returns it. The list passed therefore holds the ten
        // pictures and then five more names, 15 in all.
        row("CelticCross", celtic << "PanicButton"
                                  << "CCSignPicture"
                                  << "Command1"
                                  << "Command2"
                                  << "Command3");
        // While no screen reader listens, the reports stop only at the print button.
        row("OCRapport", {"Command1"});
        row("TCRapport", {"Command1"});
        row("About", {"Picture1", "Command1"});
        row("LectureDesc", {"RichTextBox1"});
        row("HistoireDesc", {"RichTextBox1"});
        // Of the description windows, only CartesDesc has a second stop, its picture.
        row("CartesDesc", {"RichTextBox1", "Picture1"});
    }

    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget* shown = uitest::window(window);
        QVERIFY(shown);
        shown->show();
        // The whole chain is compared, its order and its length both.
        QCOMPARE(uitest::focusChain(shown), order);
    }

    // While a screen reader listens, Tab goes on from a report's print
    // button to its descriptions, in the order they are said, for a braille
    // reader to read at their own pace; the print button keeps the focus the
    // report opens with. Without one, the order above comes back.
    void tabOrderWithAScreenReader_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // On OCRapport the identifier's description, at left 240, comes before the card's at 2760.
        QTest::newRow("OCRapport") << "OCRapport"
                                   << QStringList{"Command1", "SignDescriptionLabel", "OCLabel"};
        // TCRapport reads positions 0 to 2 left to right and the identifier last, matching the
        // column order in smallReports.
        QTest::newRow("TCRapport") << "TCRapport"
                                   << QStringList{"Command1", "DescriptionLabel(0)", "DescriptionLabel(1)",
                                                  "DescriptionLabel(2)", "SignDescriptionLabel"};
    }
    void tabOrderWithAScreenReader()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget* shown = uitest::window(window);
        QVERIFY(shown);
        shown->show();
        // With reading stops on, the expected chain goes on from Command1 to the description
        // labels.
        platform::setReadingStops(shown, true);
        // The chain from the window on: its first control has the focus the
        // window opens with.
        QCOMPARE(uitest::focusChain(shown), order);

        platform::setReadingStops(shown, false);
        // Turning the stops off must give back the single stop that tabOrder checks.
        QCOMPARE(uitest::focusChain(shown), QStringList{"Command1"});
        shown->hide();
    }
};

QTEST_MAIN(TestWindowLayouts)
#include "tst_window_layouts.moc"
