// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace platform {

// The words last said, held by the notice's one line.
class Notice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString words;
};

// The line inside the notice: a screen reader speaks it when the notice
// appears, and puts it on the braille line.
class NoticeLine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// The status bar, its notice and the notice's line as assistive technology
// sees them. None has a place on screen. A notice inside a status bar is
// read without the word "notification" before it.
class Unseen : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override { return {}; }
};

// An unseen object with one child of type Child.
template <typename Child, QAccessible::Role kRole> class UnseenHolder : public Unseen {
public:
    using Unseen::Unseen;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(held()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == held() ? 0 : -1;
    }
    // No name: the line says it, and a name would hide the line's braille.
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return kRole; }

private:
    Child* held() const { return object()->template findChild<Child*>(); }
};

using StatusBarAccessible = UnseenHolder<Notice, QAccessible::StatusBar>;
using NoticeAccessible = UnseenHolder<NoticeLine, QAccessible::Notification>;

class NoticeLineAccessible : public Unseen {
public:
    using Unseen::Unseen;

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const Notice*>(object()->parent())->words : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new StatusBarAccessible(announcer);
    if (auto* notice = qobject_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    if (auto* line = qobject_cast<NoticeLine*>(object))
        return new NoticeLineAccessible(line);
    return nullptr;
}

} // namespace

#endif

Announcer& Announcer::of(QWidget* window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    static const bool described = (QAccessible::installFactory(describe), true);
    (void)described;
#endif
    window = window->window();
    if (auto* existing = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new Announcer(window);
}

Announcer::Announcer(QWidget* window)
    : QObject(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    notice_ = new Notice(this);
    new NoticeLine(notice_);
#endif
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &Announcer::sayNow);
}

void Announcer::say(const QString& text)
{
    text_ = text;
    quiet_.start();
}

void Announcer::sayNow()
{
    auto* window = static_cast<QWidget*>(parent());
    if (text_.isEmpty() || !window->isVisible())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window, text_);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
#else
    notice_->words = text_;
    // A reader that keeps the line's name must hear that it changed.
    QAccessibleEvent renamed(notice_->findChild<NoticeLine*>(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent appeared(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
#endif
    emit said(text_);
}

void say(QWidget* window, const QString& text)
{
    Announcer::of(window).say(text);
}

} // namespace platform

#include "announcer.moc"
