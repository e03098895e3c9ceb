// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/frames/window_frame.h"

#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform {

// What a close request does to a window, by its frame. Only a close box
// closes; a window without one still gets requests from the window manager
// (Alt+F4, a taskbar), which must neither end the program unasked nor leave
// the user without a window.
enum class CloseRequest {
    Close,   // the close box: the window goes and is made anew next time
    AskExit, // no caption: the exit question, as the red square asks it
    Hide,    // a dialog without a control box: as its own button does
    Ignore,  // the print pages: nothing closes them
};
CloseRequest closeRequestFor(Frame frame);

// The base of every window: one class per window, one instance per class
// (see registry.h). Form_Load runs once, right after construction and before
// the window is first shown; Form_Activate runs each time it becomes active.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const char* name, Frame frame, QSize clientTwips);
    ~Form() override;

    // Runs Form_Load; the registry calls it once, right after construction.
    void load();

    // Places the window in the middle of the whole screen: Left, then Top,
    // from the outer size, in single-precision twips, without clamping. The
    // outer size is the window's with the frame the window manager draws; a
    // window whose frame is known only once it is shown moves once to its
    // place when the frame is drawn.
    void centre();

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    // How the exit question is worded for this window (see exit_question.h);
    // empty leaves the question its usual words.
    virtual QString exitPrompt() const { return {}; }

    // What a screen reader says each time the window opens, after it has
    // named the window and the control with the focus: the window's content,
    // which it would not read by itself. Empty says nothing.
    virtual QString openingWords() const { return {}; }

    // Says the opening words once the window is active: it has just been
    // shown, or brought to the front for the user.
    void sayOpeningWords();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeCentred(const QMargins& frame);
    void frameTold(const FrameEvent& told);

    Frame frame_;
    QMargins centredFor_; // the frame the last centring counted with
    // Centred before its frame was drawn: the first frame drawn settles
    // the place; one the window manager said it will draw, if it said.
    bool placing_ = false;
    std::optional<QMargins> awaited_;
    bool shownOnce_ = false;
    bool openingWordsDue_ = false;
};

// Shows a window; one that is open already, perhaps behind others or
// minimised, comes to the front as it is, with its place and contents.
void showInFront(QWidget& window);

} // namespace platform
