// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/colours.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// Dynamic properties keep the raw values as given, so they can be resolved again against a new
// palette.
constexpr const char* kBackColorProperty = "vbBackColor";
constexpr const char* kForeColorProperty = "vbForeColor";

struct SystemColour {
    std::uint32_t value;
    QPalette::ColorRole role;
};

// System values with a palette role of their own; any other system value resolves to
// QPalette::Window in toColor.
constexpr SystemColour kSystemColours[] = {
    {kWindowBackground, QPalette::Base},
    {kWindowText, QPalette::Text},
    {kButtonFace, QPalette::Button},
    {kButtonText, QPalette::ButtonText},
};

// The top bit marks a system colour: kButtonFace 0x8000000F is one, kRed 0x000000FF is not.
bool isSystem(std::uint32_t value)
{
    return (value & 0x80000000u) != 0;
}

// WCAG relative luminance: each sRGB channel in 0..1 is linearised, then weighted, so black gives
// 0 and white gives 1.
double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// Black or white, whichever reads better on `partner`.
QColor contrasting(const QColor& partner)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Ties go to black; on white, black scores 21 and white 1, so black is chosen.
    return contrastRatio(partner, black) >= contrastRatio(partner, white) ? black : white;
}

QColor toColor(std::uint32_t value, const QPalette& system)
{
    if (isSystem(value)) {
        for (const SystemColour& colour : kSystemColours) {
            if (colour.value == value)
                return system.color(colour.role);
        }
        return system.color(QPalette::Window);
    }
    // Fixed values unpack as 0x00BBGGRR, red from the low byte: kYellow 0x0000FFFF gives
    // QColor(255, 255, 0). Bits 24 to 30 are dropped by the masks.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColourPair resolvePair(std::uint32_t back, std::uint32_t fore, const QPalette& system)
{
    ColourPair pair{toColor(back, system), toColor(fore, system)};
    // A readable pair is kept as resolved. Otherwise the fore colour gives way if it is a system
    // one, else the back colour if that is; two fixed colours come back unchanged. Example: back
    // kWhite, fore kWindowText under a palette with light text gives a ratio below 3, so the fore
    // becomes black.
    if (contrastRatio(pair.back, pair.fore) >= kReadableContrast)
        return pair;
    if (isSystem(fore))
        pair.fore = contrasting(pair.back);
    else if (isSystem(back))
        pair.back = contrasting(pair.fore);
    return pair;
}

} // namespace

QColor toColor(std::uint32_t value)
{
    return toColor(value, QApplication::palette());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The added 0.05 keeps the ratio finite for black: black on white gives (1 + 0.05) / (0 +
    // 0.05) = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourPair resolvePair(std::uint32_t back, std::uint32_t fore)
{
    return resolvePair(back, fore, QApplication::palette());
}

namespace {

// The palette role a widget fills its background with. Only that role is
// set, so that a window's back colour does not leak into its buttons.
QPalette::ColorRole backgroundRole(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return QPalette::Button;
    if (qobject_cast<const QAbstractScrollArea*>(widget))
        return QPalette::Base;
    return QPalette::Window;
}

QPalette::ColorRole foregroundRole(const QWidget* widget)
{
    if (qobject_cast<const QAbstractButton*>(widget))
        return QPalette::ButtonText;
    if (qobject_cast<const QAbstractScrollArea*>(widget))
        return QPalette::Text;
    return QPalette::WindowText;
}

std::optional<std::uint32_t> stored(const QWidget* widget, const char* property)
{
    const QVariant value = widget->property(property);
    if (!value.isValid())
        return std::nullopt;
    // std::nullopt means the property was never set.
    return value.value<std::uint32_t>();
}

bool isColoured(const QWidget* widget)
{
    // Only widgets given a colour through setBackColor or setForeColor are recoloured; others keep
    // the palette they inherit.
    return widget->property(kBackColorProperty).isValid() || widget->property(kForeColorProperty).isValid();
}

// Puts a widget's colours into its palette from the values it was given,
// system colours as `system` has them.
void applyColours(QWidget* widget, const QPalette& system)
{
    const std::optional<std::uint32_t> back = stored(widget, kBackColorProperty);
    const std::optional<std::uint32_t> fore = stored(widget, kForeColorProperty);
    // Starts from the widget's own palette, so roles not set here stay. With both values the pair
    // is resolved together so contrast can be enforced; with one, the other role is left alone.
    QPalette palette = widget->palette();
    if (back && fore) {
        const ColourPair pair = resolvePair(*back, *fore, system);
        palette.setColor(backgroundRole(widget), pair.back);
        palette.setColor(foregroundRole(widget), pair.fore);
    } else if (back) {
        palette.setColor(backgroundRole(widget), toColor(*back, system));
    } else if (fore) {
        palette.setColor(foregroundRole(widget), toColor(*fore, system));
    }
    widget->setPalette(palette);
}

void applyColours(QWidget* widget)
{
    applyColours(widget, QApplication::palette());
}

// The window and every coloured widget in it, with system colours from `system`.
void colourTree(QWidget* window, const QPalette& system)
{
    if (isColoured(window))
        applyColours(window, system);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (isColoured(widget))
            applyColours(widget, system);
    }
}

bool isDark(const QPalette& palette)
{
    // A scheme counts as dark when its base fill is darker than its text.
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

// Resolves every coloured widget afresh when the application's palette
// changes (a theme switch on the desktop, or setPalette), before the
// widgets themselves hear of it.
class PaletteFollower : public QObject {
public:
    static constexpr const char* kName = "PaletteFollower";

    explicit PaletteFollower(QObject* application)
        : QObject(application)
    {
        setObjectName(QLatin1String(kName));
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the application's own palette change counts; returning false lets the event still
        // reach the widgets afterwards.
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange) {
            for (QWidget* widget : QApplication::allWidgets()) {
                if (isColoured(widget))
                    applyColours(widget);
            }
        }
        return false;
    }
};

void followPalette()
{
    QCoreApplication* application = QCoreApplication::instance();
    // The object name marks the single follower, so repeated setBackColor calls add no second
    // filter; without an application instance nothing follows.
    if (application &&
        !application->findChild<QObject*>(QLatin1String(PaletteFollower::kName), Qt::FindDirectChildrenOnly))
        new PaletteFollower(application);
}

} // namespace

void setBackColor(QWidget* widget, std::uint32_t value)
{
    followPalette();
    widget->setProperty(kBackColorProperty, QVariant::fromValue(value));
    // Auto fill makes the widget paint its background role, so the back colour shows on widgets
    // that otherwise leave it unpainted.
    widget->setAutoFillBackground(true);
    applyColours(widget);
}

void setForeColor(QWidget* widget, std::uint32_t value)
{
    followPalette();
    widget->setProperty(kForeColorProperty, QVariant::fromValue(value));
    applyColours(widget);
}

void withPaperColours(QWidget* window, const std::function<void()>& draw)
{
    const QPalette desktop = QApplication::palette();
    // A light desktop already suits paper, so drawing goes ahead without recolouring.
    if (!isDark(desktop)) {
        draw();
        return;
    }
    // Controls without colours of their own take theirs from the window.
    const QPalette paper = QApplication::style()->standardPalette();
    const QPalette own = window->palette();
    window->setPalette(paper);
    // System colours of every coloured widget are resolved against the paper palette, then against
    // the desktop's again after drawing, together with the window's own palette.
    colourTree(window, paper);
    draw();
    window->setPalette(own);
    colourTree(window, desktop);
}

std::uint32_t backColor(const QWidget* widget)
{
    // A widget never given a back colour reads as kButtonFace.
    return stored(widget, kBackColorProperty).value_or(kButtonFace);
}

} // namespace platform
