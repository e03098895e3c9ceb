// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/forms/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class PanicSquare;
class PictureBox;
} // namespace platform

// Where the user browses the Major Arcana and chooses the Identifier, the
// card that stands for them in every reading of the run.
class Significateur : public platform::Form {
    Q_OBJECT

public:
    Significateur();

    void Form_Load() override;
    QString openingWords() const override;

    void ForwardCom_Click();
    void BackCom_Click();
    void ChooseCom_Click();

    platform::PictureBox* SignPic;
    QPushButton* BackCom;
    QPushButton* ForwardCom;
    QPlainTextEdit* Text1;
    QPushButton* ChooseCom;
    QLabel* SignNameLabel;
    platform::PanicSquare* PanicButton;

private:
    // Moves `step` cards through the Major Arcana (past either end, back to
    // the first) and shows the card there with its name and keywords.
    void browseMajorArcana(int step);

    bool cardShown_ = false;
};
