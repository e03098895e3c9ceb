// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/geometry.h"

#include <cmath>

namespace platform {

int twipsToPixels(double twips)
{
    // Rounds to the nearest pixel, halves away from zero: 22 twips are 1.47 pixels, giving 1; 23
    // twips are 1.53, giving 2.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double pixelsToTwips(int pixels)
{
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded on its own, so the right edge may not equal the rounded sum of Left
    // and Width.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace platform
