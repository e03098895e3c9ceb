// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/registry.h"
#include "platform/forms/text.h"
#include "platform/printing/window_printing.h"
#include "reports/oc_rapport.h"
#include "reports/tc_rapport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Any name other than "OCRapport" yields the TCRapport form, so only these two names are
// meaningful here; the form is looked up among existing ones, and most tests check the result
// before using it.
QWidget* report(const QString& name)
{
    if (name == "OCRapport")
        return platform::existingForm<OCRapport>();
    return platform::existingForm<TCRapport>();
}

// The clicks that open a report from its spread window.
QString opener(const QString& name)
{
    // These are step strings for uitest::play: the spread digit opens that spread's window and "r"
    // opens its report. Print tests insert 'p' at index 1, so "3r" becomes "3pr" and the report
    // shows a dealt reading.
    return name == "OCRapport" ? "1r" : "3r";
}

QString cardDescription(int card)
{
    // The card number is narrowed to std::int16_t before the catalogue lookup. Only card 0 is
    // passed here, the card every position holds before it is dealt.
    return platform::text(deck::cardRow(std::int16_t(card)).description);
}

QStringList labelTexts(QWidget* window)
{
    // Each label becomes "objectName=text", in findChildren order, so two snapshots of the same
    // window compare equal only if no label's text changed.
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->objectName() + '=' + label->text();
    return texts;
}

// Pixels clearly darker than the button's face: its caption.
int darkPixels(const QImage& image)
{
    // qGray gives 0 to 255, so below 100 means clearly dark on a light button face. A count above
    // 20 shows the caption reached the printed image.
    int dark = 0;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column)
            dark += qGray(image.pixel(column, row)) < 100;
    }
    return dark;
}

} // namespace

class TestReadingReports : public QObject {
    Q_OBJECT

private slots:
    // Every test and data row starts from the main menu, so the step strings always begin in the
    // same place.
    void init() { uitest::startAtMainMenu(); }
    // The print tests install sinks that capture their locals by reference. Clearing the sink
    // stops a later print from writing into variables of a test that has returned.
    void cleanup() { platform::setPageSink({}); }

    // Other _data functions reuse this to run a test once per report.
    void reports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("OCRapport") << "OCRapport";
        QTest::newRow("TCRapport") << "TCRapport";
    }

    // Ordinary titled windows in the middle of the screen; only Print Report
    // takes the keyboard, and resizing moves nothing.
    void windows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("clientTwips");
        QTest::addColumn<uint>("back");
        QTest::newRow("OCRapport") << "OCRapport"
                                   << "One Card Reading Report" << QSize(5295, 5670)
                                   << uint(platform::kButtonFace);
        QTest::newRow("TCRapport") << "TCRapport"
                                   << "Three Card Reading Report" << QSize(10125, 6390)
                                   << uint(platform::kGrey);
    }

    void windows()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, clientTwips);
        QFETCH(uint, back);
        QVERIFY(uitest::play(opener(name)));
        QWidget* window = report(name);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->size(), clientTwips / 15);
        QCOMPARE(platform::backColor(window), std::uint32_t(back));
        const Qt::WindowFlags flags = window->windowFlags();
        // A title bar is present either through an explicit title hint, or because the flags were
        // not customised and so keep the default decorations.
        QVERIFY(flags & Qt::WindowTitleHint || !(flags & Qt::CustomizeWindowHint));
        // The frame centre may be off the screen centre by one pixel either way, which absorbs
        // rounding when the frame has an odd width or height.
        const QPoint middle = window->screen()->geometry().center();
        QVERIFY(qAbs(window->frameGeometry().center().x() - middle.x()) <= 1);
        QVERIFY(qAbs(window->frameGeometry().center().y() - middle.y()) <= 1);

        // Every child's geometry is recorded, the window is doubled in size, and the list must be
        // unchanged. A layout that stretched or moved controls would fail this.
        QList<QRect> places;
        for (const QWidget* control : window->findChildren<QWidget*>())
            places << control->geometry();
        window->resize(window->size() * 2);
        QList<QRect> placesAfter;
        for (const QWidget* control : window->findChildren<QWidget*>())
            placesAfter << control->geometry();
        QCOMPARE(placesAfter, places);
    }

    // Before any deal the names are empty and each description is that of
    // card 0, which every position still holds.
    void beforeAnyDeal_data() { reports_data(); }
    void beforeAnyDeal()
    {
        QFETCH(QString, name);
        QVERIFY(uitest::play(opener(name)));
        QWidget* window = report(name);
        QVERIFY(window && window->isVisible());
        // Positions run from 0 to the last, so a last position of 2 gives three entries.
        const int positions = uitest::lastPositionOf(name) + 1;
        // Each list ends with one extra entry after the positions: the name "The Tower" and the
        // module's sign description. Before a deal, every position name is empty and every
        // description is card 0's.
        const uitest::ReportText expected{QStringList(positions, QString()) << "The Tower",
                                          QStringList(positions, cardDescription(0))
                                              << QString::fromStdString(Module1::SignDescription)};
        QCOMPARE(uitest::reportShows(window), expected);
        QVERIFY(!Module1::SignDescription.empty());
        // Opening the report has set the module's last position to the one this report covers.
        QCOMPARE(int(Module1::LastPosition), uitest::lastPositionOf(name));

        // The descriptions wrap within their width.
        auto* description = window->findChild<QLabel*>("SignDescriptionLabel");
        QVERIFY(description->wordWrap());
        // The required height at the current width is more than four text lines, which is possible
        // only if the text breaks across lines.
        QVERIFY(description->heightForWidth(description->width()) > 4 * description->fontMetrics().height());
    }

    // A report reads positions 0 to its last, whatever spread filled them.
    void cardsOfTheOtherSpread_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("emptyNames");
        QTest::newRow("Three Card report after a One Card deal") << "TCRapport"
                                                                 << "1pm3r" << QStringList{"", ""};
        QTest::newRow("One Card report after a Three Card deal") << "OCRapport"
                                                                 << "3pm1r" << QStringList();
    }

    // "1pm3r" deals a One Card spread, returns to the main menu, then opens the Three Card report.
    // Only position 0 is then dealt, so positions 1 and 2 keep empty names and card 0's
    // description.
    void cardsOfTheOtherSpread()
    {
        QFETCH(QString, name);
        QFETCH(QString, steps);
        QFETCH(QStringList, emptyNames);
        QVERIFY(uitest::play(steps));
        const uitest::ReportText shown = uitest::reportShows(report(name));
        QCOMPARE(shown, uitest::expectedReport(uitest::lastPositionOf(name)));
        QCOMPARE(shown.names[0], QString::fromStdString(Module1::CardNames[0]));
        QVERIFY(!shown.names[0].isEmpty());
        // Positions a One Card deal leaves alone: no name, card 0's description.
        QCOMPARE(shown.names.mid(1, emptyNames.size()), emptyNames);
        QCOMPARE(shown.descriptions.mid(1, emptyNames.size()),
                 QStringList(emptyNames.size(), cardDescription(0)));
        // The Three Card report covers positions 0 to 2 and says so.
        QCOMPARE(int(Module1::LastPosition), 2);
    }

    // Shown again, a report keeps the reading it was made with; closed with
    // its close box and opened again, it shows the reading of that moment.
    void fillOnceRefillAfterClosing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("newDeal");
        QTest::newRow("OCRapport") << "OCRapport"
                                   << "1pr"
                                   << "m3m1p";
        QTest::newRow("TCRapport") << "TCRapport"
                                   << "3pr"
                                   << "m1m3p";
    }

    void fillOnceRefillAfterClosing()
    {
        QFETCH(QString, name);
        QFETCH(QString, first);
        QFETCH(QString, newDeal);
        // The expected readings are built from the reading state at the moment they are taken, so
        // their order against the play calls matters.
        const int last = uitest::lastPositionOf(name);
        QVERIFY(uitest::play(first));
        QPointer<QWidget> window = report(name);
        const uitest::ReportText firstReading = uitest::expectedReport(last);
        QCOMPARE(uitest::reportShows(window), firstReading);

        // The new deal goes through the other spread and back: "m3m1p" returns to the menu, opens
        // the Three Card spread, returns, reopens the One Card spread and deals.
        QVERIFY(uitest::play(newDeal));
        const uitest::ReportText newReading = uitest::expectedReport(last);
        // If the draw repeated the first names, keeping and refilling would look the same, so the
        // test stops here instead of passing for the wrong reason.
        QVERIFY2(newReading.names != firstReading.names, "the draw repeated the first reading");

        // A second "r" while the report is open must return the same form, still showing the first
        // reading.
        QVERIFY(uitest::play("r"));
        QCOMPARE(report(name), window.data());
        QVERIFY(window->isVisible());
        QCOMPARE(uitest::reportShows(window), firstReading);

        // Closing and reopening must give a different form, filled with the new deal.
        QVERIFY(window->close());
        QVERIFY(uitest::play("r"));
        QWidget* reopened = report(name);
        QVERIFY(reopened != window.data() && reopened->isVisible());
        QCOMPARE(uitest::reportShows(reopened), newReading);
    }

    // Main Menu of the Three Card window makes the report if it was never
    // opened: filled from the reading state of that moment, and kept hidden.
    void threeCardMenuMakesTheReportHidden()
    {
        // Resetting to 0 proves that "3m" itself sets the last position to 2.
        Module1::LastPosition = 0;
        QVERIFY(uitest::play("3m"));
        auto* window = platform::existingForm<TCRapport>();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(uitest::visibleWindows(), QStringList{"MainMenu"});
        QCOMPARE(int(Module1::LastPosition), 2);
        const uitest::ReportText beforeTheDeal = uitest::expectedReport(2);
        QCOMPARE(uitest::reportShows(window), beforeTheDeal);

        // The deal comes after the hidden report was filled. Showing it must not refill it, so it
        // still shows the pre-deal reading with an empty first name, although DealCount is 1.
        QVERIFY(uitest::play("3pr"));
        QCOMPARE(Module1::DealCount, std::int16_t(1));
        QCOMPARE(platform::existingForm<TCRapport>(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(uitest::reportShows(window), beforeTheDeal);
        QCOMPARE(uitest::reportShows(window).names.first(), QString());
    }

    // Reading Report brings back a report the user had minimised.
    void minimisedReportComesBack_data() { reports_data(); }
    void minimisedReportComesBack()
    {
        QFETCH(QString, name);
        QVERIFY(uitest::play(opener(name)));
        QWidget* window = report(name);
        // Minimising keeps the window visible in Qt's sense, so only isMinimized() can show that
        // "r" restored it.
        window->showMinimized();
        QVERIFY(uitest::play("r"));
        QCOMPARE(report(name), window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
    }

    // The page is the window at its own size, Print Report button and all.
    void printedPage_data() { reports_data(); }
    void printedPage()
    {
        QFETCH(QString, name);
        QList<platform::PrintedPage> pages;
        // The sink keeps each page and reports success, so nothing reaches a real printer.
        platform::setPageSink([&](const platform::PrintedPage& page) {
            pages << page;
            return platform::PrintResult::Printed;
        });
        QVERIFY(uitest::play(opener(name).insert(1, 'p')));
        QWidget* window = report(name);
        const QRect place = window->geometry();
        const QStringList texts = labelTexts(window);

        // Command1 is the Print Report button.
        window->findChild<QPushButton*>("Command1")->click();

        QCOMPARE(pages.size(), 1);
        const platform::PrintedPage& page = pages.first();
        QCOMPARE(page.window, name);
        // The page size is the window's pixel size at 96 per inch: a 353-pixel-wide window gives
        // about 3.68 inches.
        QCOMPARE(page.inches, QSizeF(window->width() / 96.0, window->height() / 96.0));
        const QImage screen = window->grab().toImage();
        // The page is scaled to the grabbed window's size so the two images can be compared pixel
        // for pixel.
        const QImage paper =
            page.image().scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double difference = uitest::meanDifference(paper, screen);
        QVERIFY2(difference < 8, qPrintable(QString::number(difference)));

        const QRect button = window->findChild<QPushButton*>("Command1")->geometry();
        const QImage printedButton = paper.copy(button);
        // The button area gets a looser limit than the whole page, and it must also contain a dark
        // caption.
        QVERIFY(uitest::meanDifference(printedButton, screen.copy(button)) < 12);
        QVERIFY(darkPixels(printedButton) > 20);

        // Printing must leave the window shown, in place, and with the same label texts.
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), place);
        QCOMPARE(labelTexts(window), texts);
    }

    void printTwiceGivesTwoSamePages_data() { reports_data(); }
    void printTwiceGivesTwoSamePages()
    {
        QFETCH(QString, name);
        QList<QImage> pages;
        // Both pages are rendered with the same argument, 96, so identical prints give equal
        // images.
        platform::setPageSink([&](const platform::PrintedPage& page) {
            pages << page.image(96);
            return platform::PrintResult::Printed;
        });
        QVERIFY(uitest::play(opener(name).insert(1, 'p')));
        auto* print = report(name)->findChild<QPushButton*>("Command1");
        print->click();
        print->click();
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0] == pages[1]);
    }

    // Without a printer the user is told so, and that is all.
    void noPrinter_data() { reports_data(); }
    void noPrinter()
    {
        QFETCH(QString, name);
        int attempts = 0;
        // The sink counts calls and reports that no printer exists.
        platform::setPageSink([&](const platform::PrintedPage&) {
            ++attempts;
            return platform::PrintResult::NoPrinter;
        });
        QVERIFY(uitest::play(opener(name).insert(1, 'p')));
        QWidget* window = report(name);
        const QRect place = window->geometry();
        const QStringList texts = labelTexts(window);
        // These snapshots let the test show that a failed print changes nothing except asking the
        // question.
        const QStringList onScreen = uitest::visibleWindows();
        const uitest::DealState state = uitest::dealState();

        uitest::Question question;
        // The answer is arranged before the click because the question is asked while the click is
        // being handled.
        uitest::answerNextQuestion(question, Qt::Key_Return);
        window->findChild<QPushButton*>("Command1")->click();

        QVERIFY(question.asked);
        QCOMPARE(question.text, QString("The report could not be printed: no printer is available."));
        // A single attempt: the failure is reported, not retried.
        QCOMPARE(attempts, 1);
        QCOMPARE(report(name), window);
        QCOMPARE(uitest::visibleWindows(), onScreen);
        QCOMPARE(window->geometry(), place);
        QCOMPARE(labelTexts(window), texts);
        QCOMPARE(uitest::dealState(), state);
    }
};

// QTEST_MAIN builds main, which runs every slot with init before and cleanup after each data row.
QTEST_MAIN(TestReadingReports)
#include "tst_reading_reports.moc"
