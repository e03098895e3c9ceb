// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/controls.h"

#include "platform/forms/colours.h"
#include "platform/forms/exit_question.h"
#include "platform/forms/form.h"
#include "platform/forms/geometry.h"
#include "platform/forms/keyboard.h"
#include "platform/forms/picture_box.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolButton>

namespace platform {
namespace {

QRect pixels(const Twips& place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

// Names and places a widget of any type and hands back the same typed pointer for further setup.
template <class W> W* placed(W* widget, const QString& name, const Twips& place)
{
    widget->setObjectName(name);
    widget->setGeometry(pixels(place));
    return widget;
}

// A push button whose caption wraps onto several lines when it is wider
// than the button, as long captions on these layouts expect.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The caption is taken out of the option so the style draws only the bevel; it is then
        // drawn with word wrap inside the contents rectangle. Left in, the style would draw it a
        // second time on one line.
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                             QPalette::ButtonText);
        // Drawn last, so the frame sits above the caption.
        drawFocusFrame(painter, *this);
    }
};

// A button with a picture above its caption, its focus as plain to see as
// on the text buttons.
class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The style paints the button first, then the focus frame goes on top.
        QToolButton::paintEvent(event);
        QPainter painter(this);
        drawFocusFrame(painter, *this);
    }
};

} // namespace

QString indexedName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, Twips place,
                 const LabelStyle& style)
{
    auto* label = placed(new QLabel(text, parent), name, place);
    label->setWordWrap(true);
    // AlignTop is always added, so wrapped text starts at the top whatever horizontal alignment
    // the style asks for.
    label->setAlignment(style.alignment | Qt::AlignTop);
    label->setFont(makeFont(style.font));
    // Both colours go through setBackColor and setForeColor, so the label keeps its values and
    // follows palette changes.
    setBackColor(label, style.back);
    setForeColor(label, style.fore);
    return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, Twips place,
                       const FontSpec& font)
{
    auto* button = placed(new CaptionButton(text, parent), name, place);
    button->setFont(makeFont(font));
    // Auto-default off: focus does not turn the button into a default button, and Return is left
    // to pressOnReturn.
    button->setAutoDefault(false);
    pressOnReturn(button);
    return button;
}

QToolButton* addPictureButton(QWidget* parent, const QString& name, const QString& text, const QPixmap& face,
                              Twips place, const FontSpec& font)
{
    auto* button = placed(new PictureButton(parent), name, place);
    button->setText(text);
    button->setIcon(QIcon(face));
    // The icon is shown at the pixmap's device-independent size, so a high-DPI picture is not
    // drawn at double size.
    button->setIconSize(face.deviceIndependentSize().toSize());
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(makeFont(font));
    // Takes focus by Tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
    pressOnReturn(button);
    return button;
}

PictureBox* addPictureBox(QWidget* parent, const QString& name, Twips place, std::uint32_t back)
{
    auto* box = placed(new PictureBox(parent), name, place);
    setBackColor(box, back);
    return box;
}

QPlainTextEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, Twips place,
                           std::uint32_t back, std::uint32_t fore, const FontSpec& font)
{
    auto* box = placed(new QPlainTextEdit(text, parent), name, place);
    box->setReadOnly(true);
    // Read-only but selectable by keyboard, so a keyboard user can move through the text.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFont(makeFont(font));
    // Text that fits the box shows whole: no scroll bars, and no more margin
    // than a thin one inside the frame. Longer text still scrolls by keyboard
    // and wheel.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A one-pixel document margin in place of the default.
    box->document()->setDocumentMargin(1);
    setBackColor(box, back);
    setForeColor(box, fore);
    return box;
}

void chainTabOrder(const QList<QWidget*>& order)
{
    QWidget* previous = nullptr;
    // Each widget after the first is put after its predecessor; a list of zero or one widgets sets
    // nothing.
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

PanicSquare::PanicSquare(QWidget* parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("PanicButton"));
    setAccessibleName(QStringLiteral("End the program"));
    setToolTip(QStringLiteral("End the program"));
    // Reached by Tab only, not by click.
    setFocusPolicy(Qt::TabFocus);
    setBackColor(this, kRed);
    pressOnReturn(this);
}

void PanicSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Filled red directly rather than from the palette, so the square stays red under any theme;
    // the dotted white outline appears only while it has focus.
    painter.fillRect(rect(), toColor(kRed));
    if (hasFocus()) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // Shrunk by one pixel on the right and bottom so the one-pixel outline lies inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

PanicSquare* addPanicSquare(Form* window, int left, int top)
{
    auto* square = new PanicSquare(window);
    // A fixed square of 135 twips a side, placed at left and top in twips.
    square->setGeometry(twipsRect(left, top, 135, 135));
    // The window is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(square, &QAbstractButton::clicked, window, [window] { askExit(*window); });
    return square;
}

} // namespace platform
