// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about.h"

#include "cards/image_list.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/picture_box.h"
#include "platform/speech/spoken_text.h"

#include <QLabel>
#include <QPushButton>

About::About()
    : Form("About", platform::Frame::FixedDialog, QSize(4530, 2115))
{
    using namespace platform;
    using cards::windowPicture;
    using cards::WindowPicture;
    setWindowTitle(QStringLiteral("About Veltrano"));
    setBackColor(this, kButtonFace);

    const LabelStyle plain{kButtonFace, kButtonText, kDefaultFont};
    // A picture has no text of its own, so it is given an accessible name for the screen reader.
    Picture1 = addPictureBox(this, "Picture1", {240, 240, 520, 520}, kButtonFace);
    Picture1->setPicture(windowPicture(WindowPicture::Icon));
    Picture1->setAccessibleName(QStringLiteral("Veltrano"));
    Label1 = addLabel(this, "Label1", "Veltrano  Version " VELTRANO_VERSION, {960, 240, 3495, 255}, plain);
    Label2 = addLabel(this, "Label2", "For Windows 95/98 and Windows NT", {960, 480, 3615, 375}, plain);
    Label3 = addLabel(this, "Label3", "Made by the Veltrano team", {960, 960, 3495, 375}, plain);
    Command1 = addButton(this, "Command1", "OK", {2160, 1560, 615, 375}, kDefaultFont);
    Label4 = addLabel(this, "Label4", "https://veltrano.example.org", {960, 1200, 3495, 255}, plain);

    // The picture and every label are chained along with OK, so Tab passes through each line of
    // text. The last label follows OK even though it sits above it.
    chainTabOrder({Picture1, Label1, Label2, Label3, Command1, Label4});

    connect(Command1, &QPushButton::clicked, this, &About::Command1_Click);
}

void About::Form_Load()
{
    centre();
}

QString About::openingWords() const
{
    // A frame's labels are not read by themselves.
    return platform::sentences({Label1->text(), Label2->text(), Label3->text(), Label4->text()});
}

void About::Command1_Click()
{
    // Hiding rather than closing keeps the window as it is, so it reopens where the user left it.
    hide();
}
