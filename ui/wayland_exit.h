// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

namespace oxilc {

// Ends the program with `status` once its event loop has returned. Works round Qt before 6.8 on
// Wayland (seen with Qt 6.4.2 and Sway 1.7 on Debian 12, about one exit in sixteen; not with Qt
// 6.8 and Sway 1.10): the display's destructor waits for Qt's Wayland event thread, which waits
// in wl_display_read_events for a read that the main thread prepared and never made, so the
// window is gone but the program never ends. The program keeps nothing that needs tearing down
// at exit (it writes no file), so there it ends at once, without the platform's teardown;
// elsewhere, and with later Qt, it returns and the program ends as usual. Acts once, at exit.
// Delete this when no supported Qt has the fault.
void endOnWaylandWithoutTeardown(int status);

} // namespace oxilc
