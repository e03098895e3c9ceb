// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace platform {

// The words last said. A screen reader reads them as the notice's name when
// it hears that the notice has appeared.
class Notice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString words;
};

namespace {

// The status bar and its notice as assistive technology sees them. Neither
// has a place on screen. A notice inside a status bar is read without the
// word "notification" before it.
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

class StatusBarAccessible : public Unseen {
public:
    using Unseen::Unseen;

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(notice()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == notice() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    Notice* notice() const { return object()->findChild<Notice*>(); }
};

class NoticeAccessible : public Unseen {
public:
    using Unseen::Unseen;

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const Notice*>(object())->words : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
};

QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new StatusBarAccessible(announcer);
    if (auto* notice = qobject_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

Announcer& Announcer::of(QWidget* window)
{
    static const bool described = (QAccessible::installFactory(describe), true);
    (void)described;
    window = window->window();
    if (auto* existing = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new Announcer(window);
}

Announcer::Announcer(QWidget* window)
    : QObject(window)
    , notice_(new Notice(this))
{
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
    if (text_.isEmpty() || !static_cast<QWidget*>(parent())->isVisible())
        return;
    notice_->words = text_;
    // A screen reader that keeps what it was told of an object (Orca 48)
    // would say the notice's last words again: it is told they changed.
    QAccessibleEvent renamed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent appeared(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit said(text_);
}

void say(QWidget* window, const QString& text)
{
    Announcer::of(window).say(text);
}

} // namespace platform

#include "announcer.moc"
