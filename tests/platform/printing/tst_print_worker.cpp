// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_worker_p.h"

#include <QPageSize>
#include <QPainter>
#include <QtTest>

#include <map>
#include <optional>
#include <set>

using platform::PrintResult;
using namespace platform::print_system;

namespace {

// A print system with one queue of its own, scripted row by row: no
// scheduler, no thread, the worker run in the test's own thread.
class FakePrintSystem : public PrintSystem {
public:
    // The script.
    bool hasPrinter = true;
    bool pausedAtStart = false;
    bool pausesOnTakingAJob = false;     // stops once it has a job, as on a failing backend
    int refusesFromJob = 0;              // the n-th submission and those after it refused; 0: none
    int printsAfterAsks = 1;             // a job prints once asked about this often; 0: never
    int vanishesAfterAsks = 0;           // a job leaves the queue without a trace once asked this often
    bool givenUpWhileSubmitting = false; // the GUI thread's time limit runs out during a submission

    // The run's flag that the GUI thread sets when it gives up.
    std::atomic<bool>* abandoned = nullptr;

    // What the worker did.
    mutable QList<int> submitted;
    mutable QList<int> cancelled;

    Printer defaultPrinter() const override
    {
        if (!hasPrinter)
            return {};
        return {QStringLiteral("fake"), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}),
                pausedAtStart};
    }

    QueueState queueState(const QString&) const override { return {true, pausedAtStart || paused_, false}; }

    int submit(const QString& printer, const QString& file, const QString&) const override
    {
        if (printer != QLatin1String("fake") || !QFileInfo(file).size())
            return 0;
        if (givenUpWhileSubmitting)
            *abandoned = true;
        const int job = int(submitted.size()) + 1;
        if (refusesFromJob && job >= refusesFromJob)
            return 0;
        submitted << job;
        queue_.insert(job);
        paused_ = paused_ || pausesOnTakingAJob;
        return job;
    }

    JobState jobState(const QString&, int job) const override
    {
        const int asked = ++asks_[job];
        if (vanishesAfterAsks && asked > vanishesAfterAsks)
            queue_.erase(job);
        if (!queue_.count(job) || cancelled.contains(job))
            return JobState::Failed; // as the print system says of a job gone without a trace
        if (printsAfterAsks && asked >= printsAfterAsks)
            return JobState::Printed;
        return JobState::Waiting;
    }

    void cancel(const QString&, int job) const override { cancelled << job; }

private:
    mutable bool paused_ = false;
    mutable std::set<int> queue_;
    mutable std::map<int, int> asks_;
};

platform::PrintedPage samplePage(const QString& window)
{
    platform::PrintedPage page{window, QPicture(), QSizeF(3, 2)};
    QPainter painter(&page.picture);
    painter.fillRect(QRect(0, 0, 288, 192), Qt::darkBlue);
    painter.end();
    return page;
}

// What the worker reported, in the order it did.
struct Reports {
    std::optional<PrintResult> handedOver;
    bool failedLater = false;
};

} // namespace

Q_DECLARE_METATYPE(std::function<void(FakePrintSystem&)>)

class TestPrintWorker : public QObject {
    Q_OBJECT

private slots:
    // What the user is told comes from what the worker reports: the result
    // of handing the pages over (a failure told at once), and later, a job
    // that failed after all (told then). A print given up on by the GUI
    // thread was told already: the worker reports nothing and takes back
    // what it handed over.
    void tellsWhatBecameOfThePrint_data()
    {
        using Script = std::function<void(FakePrintSystem&)>;
        QTest::addColumn<int>("pages");
        QTest::addColumn<Script>("script");
        QTest::addColumn<int>("handedOver"); // -1: not reported
        QTest::addColumn<bool>("failedLater");
        QTest::addColumn<QList<int>>("submitted");
        QTest::addColumn<QList<int>>("cancelled");
        constexpr int kNone = -1;
        const int printed = int(PrintResult::Printed);
        const int failed = int(PrintResult::Failed);

        QTest::newRow("printed") << 2 << Script([](FakePrintSystem&) {}) << printed << false
                                 << QList<int>{1, 2} << QList<int>{};
        QTest::newRow("held by a queue paused before, then printed") << 1 << Script([](FakePrintSystem& s) {
            s.pausedAtStart = true;
            s.printsAfterAsks = 3;
        }) << printed << false << QList<int>{1} << QList<int>{};
        QTest::newRow("job vanishes from the queue") << 2 << Script([](FakePrintSystem& s) {
            s.printsAfterAsks = 0;
            s.vanishesAfterAsks = 1;
        }) << printed << true << QList<int>{1, 2} << QList<int>{1, 2};
        QTest::newRow("queue pauses after taking a job") << 1 << Script([](FakePrintSystem& s) {
            s.pausesOnTakingAJob = true;
            s.printsAfterAsks = 0;
        }) << printed << true << QList<int>{1} << QList<int>{1};
        QTest::newRow("second page refused") << 3 << Script([](FakePrintSystem& s) {
            s.refusesFromJob = 2;
            s.printsAfterAsks = 0;
        }) << failed << false << QList<int>{1}
                                             << QList<int>{1};
        QTest::newRow("no default printer")
            << 1 << Script([](FakePrintSystem& s) { s.hasPrinter = false; }) << int(PrintResult::NoPrinter)
            << false << QList<int>{} << QList<int>{};
        const Script givenUp = [](FakePrintSystem& s) {
            s.givenUpWhileSubmitting = true;
            s.printsAfterAsks = 0;
        };
        QTest::newRow("abandoned while the first of two pages is submitted")
            << 2 << givenUp << kNone << false << QList<int>{1} << QList<int>{1};
        QTest::newRow("abandoned while the only page is submitted")
            << 1 << givenUp << kNone << false << QList<int>{1} << QList<int>{1};
    }

    void tellsWhatBecameOfThePrint()
    {
        QFETCH(int, pages);
        QFETCH(std::function<void(FakePrintSystem&)>, script);
        QFETCH(int, handedOver);
        QFETCH(bool, failedLater);
        QFETCH(QList<int>, submitted);
        QFETCH(QList<int>, cancelled);

        platform::PrintRun run;
        for (int i = 0; i < pages; ++i)
            run.pages.push_back(samplePage(QStringLiteral("Page%1").arg(i + 1)));
        Reports reports;
        run.handedOver = [&](PrintResult result) {
            QVERIFY2(!reports.handedOver, "the hand-over reported twice");
            reports.handedOver = result;
        };
        run.failedLater = [&] {
            QVERIFY2(reports.handedOver == PrintResult::Printed,
                     "a later failure of pages never handed over");
            QVERIFY2(!reports.failedLater, "the later failure reported twice");
            reports.failedLater = true;
        };
        FakePrintSystem system;
        system.abandoned = &run.abandoned;
        script(system);

        platform::printInThisThread(run, &system);

        QCOMPARE(reports.handedOver ? int(*reports.handedOver) : -1, handedOver);
        QCOMPARE(reports.failedLater, failedLater);
        QCOMPARE(system.submitted, submitted);
        QCOMPARE(system.cancelled, cancelled);
    }

    // Without its print module the program has no print system to ask: the
    // print fails, as any other refusal does.
    void withoutAPrintSystemThePrintFails()
    {
        platform::PrintRun run;
        run.pages.push_back(samplePage(QStringLiteral("Page")));
        std::optional<PrintResult> told;
        run.handedOver = [&](PrintResult result) { told = result; };
        run.failedLater = [] { QFAIL("a later failure without a print system"); };
        platform::printInThisThread(run, nullptr);
        QCOMPARE(told, std::optional<PrintResult>(PrintResult::Failed));
    }
};

QTEST_MAIN(TestPrintWorker)
#include "tst_print_worker.moc"
