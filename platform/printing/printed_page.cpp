// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printing/printed_page.h"

#include "platform/forms/geometry.h"

#include <QPainter>

#include <algorithm>

namespace platform {

QImage PrintedPage::image(double dpi) const
{
    // The picture was recorded in window pixels, so it is scaled by dots per screen pixel: at 96
    // pixels to the inch, 300 dpi gives 3.125.
    const double scale = dpi / qreal(kScreenDpi);
    QImage result((inches * dpi).toSize(), QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    return result;
}

QRectF placeOnPaper(QSizeF page, const QRectF& printable)
{
    // Capping at 1 means the page is never enlarged, and the smaller ratio keeps its proportions:
    // 8×12 in on 7.5×10 in gives min(1, 0.9375, 0.833), which is 6.67×10 in.
    const double fit = std::min({1.0, printable.width() / page.width(), printable.height() / page.height()});
    return {printable.topLeft(), page * fit};
}

} // namespace platform
