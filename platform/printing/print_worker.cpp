// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_worker_p.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThread>

namespace platform {
namespace {

// How long a handed-over job is watched: long enough for a printer that
// fails at once to say so, short enough to let a slow one print unwatched.
constexpr int kFollowMs = 15000;
constexpr int kFollowStepMs = 300;
constexpr int kPdfDpi = 1200;

// The default printer and the print system that reaches its queue.
struct Queue {
    const print_system::PrintSystem* system = nullptr;
    print_system::Printer printer;
};

// The page as a PDF document, on the paper given, into `file`.
bool writePdf(const PrintedPage& page, const QPageLayout& layout, QTemporaryFile& file)
{
    if (!file.open())
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(page.window);
    // The program names itself when it starts.
    writer.setCreator(QCoreApplication::applicationName());
    writer.setResolution(kPdfDpi);
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter starts at the top left of the printable area.
    const QRectF printable(QPointF(), layout.paintRect(QPageLayout::Inch).size());
    const QRectF place = placeOnPaper(page.inches, printable);
    // A picture plays at its own physical size on any device: scaled only to fit.
    const double fit = place.width() / page.inches.width();
    painter.scale(fit, fit);
    painter.drawPicture(0, 0, page.picture);
    const bool written = painter.end();
    file.close();
    return written;
}

// Whether any of the jobs failed while they were watched. A queue that stops
// after it took our job, where it was running before, stopped on an error
// (a backend that failed): that fails the job too.
bool jobsFailed(const PrintRun& run, const Queue& queue, const std::vector<int>& jobs)
{
    const QDeadlineTimer until(kFollowMs);
    while (!until.hasExpired() && !run.abandoned) {
        bool waiting = false;
        for (int job : jobs) {
            const print_system::JobState state = queue.system->jobState(queue.printer.name, job);
            if (state == print_system::JobState::Failed)
                return true;
            waiting = waiting || state != print_system::JobState::Printed;
        }
        if (!waiting)
            return false;
        if (!queue.printer.paused && queue.system->queueState(queue.printer.name).paused)
            return true;
        QThread::msleep(kFollowStepMs);
    }
    return false;
}

// Takes back every job of ours that has not printed.
void cancelUnfinished(const Queue& queue, const std::vector<int>& jobs)
{
    for (int job : jobs) {
        if (queue.system->jobState(queue.printer.name, job) != print_system::JobState::Printed)
            queue.system->cancel(queue.printer.name, job);
    }
}

PrintResult handOver(PrintRun& run, const Queue& queue, std::vector<int>& jobs)
{
    for (const PrintedPage& page : run.pages) {
        QTemporaryFile file;
        if (!writePdf(page, queue.printer.paper, file))
            return PrintResult::Failed;
        if (run.abandoned)
            return PrintResult::NoAnswer;
        const int job = queue.system->submit(queue.printer.name, file.fileName(), page.window);
        if (job == 0)
            return PrintResult::Failed;
        jobs.push_back(job);
    }
    return PrintResult::Printed;
}

} // namespace

void printInThisThread(PrintRun& run, const print_system::PrintSystem* system)
{
    // No print system: the print module could not be loaded. Without a
    // printer there is nothing to hand over. Either way, if the print was
    // abandoned meanwhile, it was told already.
    const Queue queue{system, system ? system->defaultPrinter() : print_system::Printer()};
    if (!system || queue.printer.name.isEmpty()) {
        if (!run.abandoned)
            run.handedOver(system ? PrintResult::NoPrinter : PrintResult::Failed);
        return;
    }
    std::vector<int> jobs;
    const PrintResult result = handOver(run, queue, jobs);
    if (run.abandoned) {
        // The user was told it failed: it must not print after all.
        cancelUnfinished(queue, jobs);
        return;
    }
    if (result != PrintResult::Printed)
        cancelUnfinished(queue, jobs); // the pages before the one that failed
    run.handedOver(result);
    if (result != PrintResult::Printed)
        return;
    const bool failed = jobsFailed(run, queue, jobs);
    // Given up on meanwhile, it was told as failed: it must not print either.
    if (failed || run.abandoned)
        cancelUnfinished(queue, jobs);
    if (failed && !run.abandoned)
        run.failedLater();
}

} // namespace platform
