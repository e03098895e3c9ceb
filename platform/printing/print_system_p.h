// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QtPlugin>

// Everything a print asks of the machine: which printer is the default and
// on what paper, the state of its queue, handing a document over as a job
// whose number we keep, and that job's fate. Qt's print support answers the
// first, the CUPS library the rest (what Qt's does not tell). Neither is of
// any use before the first print, and the CUPS library brings TLS, Kerberos
// and service discovery with it, so both live in a module of their own
// (print_cups), loaded at the first print: a run that never prints never
// pays for them. This is all the program and the module share.
//
// Each call waits for the scheduler at most kAnswerSeconds for each answer,
// but may still take longer where the scheduler trickles; call them off the
// GUI thread.
namespace platform::print_system {

inline constexpr double kAnswerSeconds = 10.0;

// What the queue of a printer named as Qt names it ("queue" or
// "queue/instance") says of itself; `known` is false when it could not be
// asked.
struct QueueState {
    bool known = false;
    bool paused = false;    // stopped: it takes jobs and holds them
    bool landscape = false; // its default orientation
};

// The default printer, as its queue has it.
struct Printer {
    QString name;        // as Qt names it; empty when there is no default printer
    QPageLayout paper;   // its own default paper and orientation, the margins the least it can print to
    bool paused = false; // its queue stopped when asked
};

// Failed: refused, stopped, cancelled or aborted, or gone from the queue
// without a trace; Unknown: the print system could not be asked.
enum class JobState { Waiting, Printed, Failed, Unknown };

// Stateless: one instance serves every thread at once.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    virtual Printer defaultPrinter() const = 0;

    virtual QueueState queueState(const QString& printer) const = 0;

    // Hands a PDF file to the printer's queue as one job with this title: the
    // job's number, or 0 when the queue refused it or could not be reached.
    virtual int submit(const QString& printer, const QString& file, const QString& title) const = 0;

    virtual JobState jobState(const QString& printer, int job) const = 0;

    // Takes the job out of the queue, whatever it has printed so far.
    virtual void cancel(const QString& printer, int job) const = 0;
};

} // namespace platform::print_system

// The version goes up whenever the class above changes: a module left over
// from another version is then refused, not called through the wrong table.
#define VELTRANO_PRINT_SYSTEM_IID "io.github.veltrano.PrintSystem/2"
Q_DECLARE_INTERFACE(platform::print_system::PrintSystem, VELTRANO_PRINT_SYSTEM_IID)
