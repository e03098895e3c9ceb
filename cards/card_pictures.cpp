// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_pictures.h"

#include "cards/image_list.h"
#include "deck/card_catalogue.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text.h"

namespace cards {
namespace {

// For paper: the card at the best resolution there is.
QPixmap finestPicture(int imageNumber)
{
    // Always asks for the high-resolution picture, whatever the screen's ratio; the list keeps it
    // apart from the screen's set.
    return imageList().finestImage(imageNumber);
}

} // namespace

QString pictureName(int imageNumber)
{
    // The Fool and the card back are named here; numbers from 1 up to but not including kCardCount
    // take the card's drawName, and anything else gets an empty name.
    if (imageNumber == deck::kFoolImage)
        return QStringLiteral("Fool");
    if (imageNumber == deck::kCardBackImage)
        return QStringLiteral("Card back");
    if (imageNumber >= 1 && imageNumber < deck::kCardCount)
        return platform::text(deck::cardRow(static_cast<std::int16_t>(imageNumber)).drawName);
    return {};
}

void showCard(platform::PictureBox* box, int imageNumber)
{
    // A number outside 1 to kImageCount, such as 0, shows the card back instead.
    if (imageNumber < 1 || imageNumber > deck::kImageCount)
        imageNumber = deck::kCardBackImage;
    box->showImage(imageNumber, imageList().image(imageNumber), finestPicture, pictureName(imageNumber));
}

QPixmap cardBack()
{
    return imageList().image(deck::kCardBackImage);
}

} // namespace cards
