// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#include "ui/result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace oxilc {

namespace {

// Every announcer is a notification to assistive tools.
QAccessibleInterface* notificationFactory(const QString& className, QObject* object)
{
    // Qt asks this factory about every object it needs an accessibility interface for; only an
    // announcer widget gets the notification role, and nullptr leaves every other object to Qt's
    // usual interfaces.
    if (className == QLatin1String("oxilc::ResultAnnouncer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ResultAnnouncer::ResultAnnouncer(QWidget* parent) : QWidget(parent)
{
    // A function-local static initializes once per process, so the factory is installed once
    // however many announcers are made.
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    static_cast<void>(installed);
    setObjectName(QStringLiteral("ResultAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void ResultAnnouncer::announce(const QString& text)
{
    setAccessibleName(text);
    // The name is set first, so the screen reader reads the new result from the notification that
    // appears.
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

} // namespace oxilc
