// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

namespace oxilc {

// How the window reaches a Wayland desktop. Qt 6.4 draws its own title bar where the compositor
// leaves decorations to the client (Weston, GNOME), and that title bar offers minimize and
// maximize on a fixed-size window, cuts its title short and ends the program with a protocol
// error when maximize is clicked. So, unless the user has chosen a platform (QT_QPA_PLATFORM),
// the window goes through XWayland, where the compositor frames it by the window's own hints,
// whenever the compositor draws no decorations itself and XWayland is there; with server-side
// decorations (KDE, Sway) or without XWayland it stays a native Wayland window. A compositor that
// does not take the connection and answer within a second counts as one without decorations. A
// connection that the compositor handed the program (WAYLAND_SOCKET) is left to Qt untouched,
// and the window is a native Wayland window on it. Outside Wayland nothing changes. Must run
// before the application object is made.
void choosePlatform();

} // namespace oxilc
