// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"

#include "platform/forms/accessibility.h"
#include "platform/forms/centering.h"
#include "platform/forms/colours.h"
#include "platform/forms/exit_question.h"
#include "platform/forms/geometry.h"
#include "platform/forms/registry.h"
#include "platform/speech/announcer.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

namespace platform {

CloseRequest closeRequestFor(Frame frame)
{
    switch (frame) {
    case Frame::Titled:
    case Frame::TitledNoMinimise:
        return CloseRequest::Close;
    case Frame::NoTitleBar:
        return CloseRequest::AskExit;
    case Frame::FixedDialog:
        return CloseRequest::Hide;
    case Frame::None:
        return CloseRequest::Ignore;
    }
    return CloseRequest::Ignore;
}

Form::Form(const char* name, Frame frame, QSize clientTwips)
    : QWidget(nullptr, windowFlagsFor(frame))
    , frame_(frame)
{
    installAccessibility();
    watchWindowFrames();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    const QSize client(twipsToPixels(clientTwips.width()), twipsToPixels(clientTwips.height()));
    if (frame == Frame::FixedDialog)
        setFixedSize(client);
    else
        resize(client);
}

Form::~Form()
{
    forgetForm(this);
}

void Form::load()
{
    Form_Load();
}

void Form::centre()
{
    placeCentred(expectedFrame(*this, frame_));
    placing_ = true;
    awaited_.reset();
}

void Form::placeCentred(const QMargins& frame)
{
    const QRect whole = screen()->geometry();
    const auto toTwips = [](int pixels) { return static_cast<float>(pixelsToTwips(pixels)); };
    const QSize outer = size().grownBy(frame);
    const float left = centredOffset(toTwips(whole.width()), toTwips(outer.width()));
    const float top = centredOffset(toTwips(whole.height()), toTwips(outer.height()));
    // Left and top in one move: a window manager takes a coordinate left out
    // of a move from its own idea of where the frame stands, and mutter 48's
    // counts the invisible border round its frame.
    moveFrame(*this, QPoint(whole.x() + twipsToPixels(left), whole.y() + twipsToPixels(top)));

    centredFor_ = frame;
}

void Form::frameTold(const FrameEvent& told)
{
    if (told.kind() == FrameEvent::Kind::HintsChanged) {
        placing_ = true;
        awaited_ = told.margins();
        return;
    }
    const QMargins drawn = *told.margins();
    // A frame other than the one awaited was drawn for the hints before.
    if (!placing_ || (awaited_ && drawn != *awaited_))
        return;
    placing_ = false;
    awaited_.reset();
    if (drawn != centredFor_)
        placeCentred(drawn);
}

bool Form::event(QEvent* event)
{
    if (event->type() == FrameEvent::eventType()) {
        frameTold(static_cast<const FrameEvent&>(*event));
        return true;
    }
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        Form_Activate();
        // After activation, so that they follow what the screen reader says
        // of the window and its focus rather than being cut short by it.
        if (openingWordsDue_)
            sayOpeningWords();
        return handled;
    }
    return QWidget::event(event);
}

void Form::sayOpeningWords()
{
    openingWordsDue_ = !isActiveWindow();
    if (openingWordsDue_)
        return;
    const QString words = openingWords();
    if (!words.isEmpty())
        say(this, words);
}

void Form::showEvent(QShowEvent* event)
{
    // Before the window is mapped: the window manager reads the hints then.
    if (!event->spontaneous()) {
        applyFrameHints(*this, frame_);
        sayOpeningWords();
    }
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Ask for activation so that Form_Activate also runs where no window
    // manager hands out focus by itself.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow())
            activateWindow();
    });
}

void Form::closeEvent(QCloseEvent* event)
{
    const CloseRequest request = closeRequestFor(frame_);
    if (request != CloseRequest::Close) {
        event->ignore();
        if (request == CloseRequest::AskExit)
            askExit(*this);
        else if (request == CloseRequest::Hide)
            hide();
        return;
    }
    QWidget::closeEvent(event);
    // Closed through its close box: the next use makes a new window, even
    // before this one is deleted.
    if (event->isAccepted())
        forgetForm(this);
}

void showInFront(QWidget& window)
{
    if (auto* form = qobject_cast<Form*>(&window))
        form->sayOpeningWords();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace platform
