// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace platform {

class Notice;

// What a window says to a screen reader while the keyboard focus stays where
// it is, in speech and on a braille display.
//
// From Qt 6.8 on, a text goes out as an announcement, which screen readers
// speak and flash in braille as they are.
//
// Qt 6.4 has no announcement event, and screen readers drop the name changes
// of labels and of the focused button. What they do read at once, whatever
// has the focus, is a notice that appears in a status bar. So each window
// that speaks gets a status bar that exists for assistive technology alone
// (not a widget: nothing on screen, nothing to tab to or click), whose notice
// reappears with each text. The words stand in a line (a label) inside the
// notice, not in the notice's own name: Orca speaks a notice's name and its
// labels alike, but builds its braille flash from the labels alone, leaving
// out any that repeat the name.
//
// Texts said in quick succession (a key held down or pressed in a burst) are
// gathered: only the last is said, once the window has been quiet for a
// moment. A text still waiting when the window is hidden is dropped.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The window's announcer, made on first use.
    static Announcer& of(QWidget* window);

    void say(const QString& text);

    // The last text: said, or waiting to be.
    QString text() const { return text_; }

    // How long the window must be quiet before its last text is said.
    static constexpr int kQuietMs = 120;

signals:
    // A screen reader has been told `text`.
    void said(const QString& text);

private:
    explicit Announcer(QWidget* window);
    void sayNow();

    Notice* notice_ = nullptr; // without an announcement event only
    QString text_;
    QTimer quiet_;
};

// Has the window say `text` (see Announcer); any widget stands for its window.
void say(QWidget* window, const QString& text);

} // namespace platform
