// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

namespace oxilc {

// Ends the program with `status` once its event loop has returned, when it runs on Wayland; a
// build with LeakSanitizer runs its leak check first, as it would have at exit, and ends with
// the sanitizer's status where that finds a leak. Works round Qt's Wayland teardown, which can
// wait for ever on every Qt through 6.11 (seen with Qt 6.4.2 and Sway 1.7 about one exit in
// sixteen, with Qt 6.8.2 and Sway 3 exits in 790): the display's destructor waits for the event
// thread of the windows' frame callbacks, which waits in wl_display_read_events for a read that
// the main thread prepared and never made, so the window is gone but the program never ends.
// The program keeps nothing that needs tearing down at exit (it writes no file), so there it
// ends at once, without the platform's teardown; elsewhere it returns and the program ends as
// usual. Acts once, at exit. Delete this when no supported Qt has the fault.
void endOnWaylandWithoutTeardown(int status);

} // namespace oxilc
