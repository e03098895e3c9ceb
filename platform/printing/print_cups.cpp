// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the one part of the program that links Qt's print
// support and the CUPS library. The program loads it with QPluginLoader at
// its first print.
#include "print_system_p.h"

#include <QByteArray>
#include <QObject>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace platform::print_system {
namespace {

struct CloseConnection {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;

// A connection of our own to the scheduler, so that a mute scheduler ends a
// request after the time limit instead of after CUPS's own minutes.
Connection connectToScheduler()
{
    constexpr int kConnectMs = 5000;
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs, nullptr);
    if (http)
        httpSetTimeout(http, kAnswerSeconds, nullptr, nullptr);
    return Connection(http);
}

QByteArray queueName(const QString& printer)
{
    return printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

} // namespace

class CupsPrintSystem : public QObject, public PrintSystem {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELTRANO_PRINT_SYSTEM_IID)
    Q_INTERFACES(platform::print_system::PrintSystem)

public:
    Printer defaultPrinter() const override;
    QueueState queueState(const QString& printer) const override;
    int submit(const QString& printer, const QString& file, const QString& title) const override;
    JobState jobState(const QString& printer, int job) const override;
    void cancel(const QString& printer, int job) const override;
};

Printer CupsPrintSystem::defaultPrinter() const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    const QueueState queue = queueState(info.printerName());
    // Asked for by name: a printer starts on the locale's paper, not its own.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(info.defaultPageSize());
    printer.setPageOrientation(queue.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The printable area is what the printer can reach, not Qt's own margins.
    QPageLayout paper = printer.pageLayout();
    paper.setMargins(paper.minimumMargins());
    return {info.printerName(), paper, queue.paused};
}

QueueState CupsPrintSystem::queueState(const QString& printer) const
{
    const Connection http = connectToScheduler();
    if (!http)
        return {};
    cups_dest_t* dest = cupsGetNamedDest(http.get(), queueName(printer).constData(), nullptr);
    if (!dest)
        return {};
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* orientation = cupsGetOption("orientation-requested", dest->num_options, dest->options);
    QueueState answer;
    answer.known = true;
    answer.paused = state && qstrcmp(state, "5") == 0;                // IPP_PSTATE_STOPPED
    answer.landscape = orientation && qstrcmp(orientation, "4") == 0; // IPP_ORIENT_LANDSCAPE
    cupsFreeDests(1, dest);
    return answer;
}

int CupsPrintSystem::submit(const QString& printer, const QString& file, const QString& title) const
{
    const Connection http = connectToScheduler();
    if (!http)
        return 0;
    return cupsPrintFile2(http.get(), queueName(printer).constData(), file.toLocal8Bit().constData(),
                          title.toUtf8().constData(), 0, nullptr);
}

JobState CupsPrintSystem::jobState(const QString& printer, int job) const
{
    const Connection http = connectToScheduler();
    if (!http)
        return JobState::Unknown;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, queueName(printer).constData(), 0, CUPS_WHICHJOBS_ALL);
    // A queue that is no longer there took the job with it: failed, not
    // unknown, or the job would be waited for as if it might still print.
    if (count < 0)
        return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? JobState::Failed : JobState::Unknown;
    JobState answer = JobState::Failed; // gone without a trace
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id != job)
            continue;
        switch (jobs[i].state) {
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_PROCESSING:
            answer = JobState::Waiting;
            break;
        case IPP_JSTATE_COMPLETED:
            answer = JobState::Printed;
            break;
        case IPP_JSTATE_STOPPED:
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            answer = JobState::Failed;
            break;
        }
    }
    cupsFreeJobs(count, jobs);
    return answer;
}

void CupsPrintSystem::cancel(const QString& printer, int job) const
{
    if (const Connection http = connectToScheduler())
        cupsCancelJob2(http.get(), queueName(printer).constData(), job, 0);
}

} // namespace platform::print_system

#include "print_cups.moc"
