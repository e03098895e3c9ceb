// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by every test that shows windows: a clean slate between cases,
// answers to the modal questions the program asks, and what is on screen.
// It knows only the toolkit layer; ui_support adds the program's own windows.

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QAbstractButton;
class QImage;
class QMessageBox;
class QPalette;
class QWidget;

namespace uitest {

// A button's text as the user reads it, without its mnemonic ("&Yes").
QString plain(QString text);

// Every window gone, and the event loops able to run again.
void freshWindows();

// What a modal question showed before it was answered.
struct Question {
    QString title;
    QString text;
    QStringList buttons; // in their order, mnemonics stripped
    QString defaultButton;
    bool hasIcon = true;
    bool asked = false;
};

// A question's buttons in the order the user sees them, left to right.
QList<QAbstractButton*> buttonsLeftToRight(const QMessageBox* box);
// What `box` shows, as a Question that has been asked.
Question questionShown(const QMessageBox* box);

// Answers the next modal question by pressing a key (Qt::Key_Return,
// Qt::Key_Escape) or clicking the button with the given text ("No").
void answerNextQuestion(Question& seen, int key);
void answerNextQuestion(Question& seen, const QString& buttonText);

// Runs `action` inside an event loop: 0 if it ended the program, -1 if the
// program was still running when it returned.
int runUntilProgramEnds(const std::function<void()>& action);

// The keyboard order of a window's own controls, by object name.
QStringList focusChain(QWidget* window);

// The windows on screen, by object name, sorted.
QStringList visibleWindows();

// A layout's rectangle, given in twips, as the pixels it covers on screen.
QRect pixels(const QRect& twips);

// Mean difference per colour channel of two images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b);

// A dark scheme as desktop themes make them: light text on dark grey.
QPalette darkPalette();

// How one control of a layout looks. A null text, kNotGiven as a colour and an
// empty font mean that the layout leaves it at the toolkit's default.
inline constexpr std::uint32_t kNotGiven = 0xFFFFFFFF;
struct ControlLooks {
    QString control;
    QString text;
    QRect twips;
    std::uint32_t back;
    std::uint32_t fore;
    QString font;
    bool centred;
};
// Compares a control of `window` with how it should look; an empty string when
// they agree, else what differs.
QString lookDifference(QWidget* window, const ControlLooks& looks);

} // namespace uitest

Q_DECLARE_METATYPE(uitest::ControlLooks)
