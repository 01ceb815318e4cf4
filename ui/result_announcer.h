// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QWidget>

namespace oxilc {

// Speaks a result through a screen reader without taking the focus or showing anything. The
// readout never has the focus, and screen readers speak name changes of the focused object
// only; what they do speak at once, wherever the focus is, is a notification that appears. So
// this zero-sized widget stands in the accessibility tree as a notification whose name is the
// latest result, and appears anew with each one.
class ResultAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncer(QWidget* parent);

    // Makes `text` the notification's name and raises its appearance.
    void announce(const QString& text);
};

} // namespace oxilc
