// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The One Card and Three Card reports are built of the same columns: a
// heading, a name in white on black under it, and a description below that.

#include "platform/forms/controls.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace reports {

// Object names of a column's three labels.
struct ColumnNames {
    QString heading;
    QString name;
    QString description;
};

struct Column {
    QLabel* heading;
    QLabel* name;
    QLabel* description;
};

// A column at `left` twips whose description label is `descriptionHeight` twips high.
Column addColumn(QWidget* report, const ColumnNames& names, const QString& title, int left,
                 int descriptionHeight);

// "Print Report": the one control of a report that takes the keyboard focus
// (but for the stops below).
QPushButton* addPrintButton(QWidget* report, platform::Twips place);

// While a screen reader listens, Tab goes from the print button on to the
// descriptions, in the order given (the order they are said in), for a
// braille reader to read them at their own pace; see platform::stopForReading.
// The print button keeps the focus a report opens with.
void addReadingStops(QPushButton* print, const QList<QLabel*>& descriptions);

// What a column says to a screen reader: its heading, name and description.
QString spoken(const Column& column);

} // namespace reports
