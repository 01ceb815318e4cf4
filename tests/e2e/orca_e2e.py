#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The OxilC developers
"""Proves with Orca itself that a result is spoken: starts Orca with speech-dispatcher's dummy
output module and a debug log, starts oxilc, presses 1 2 + 3 = through AT-SPI while the focus
stays where it is, and reads in Orca's log that it spoke 15 after the last key.

Run inside with_accessibility_bus.sh. Usage: orca_e2e.py <oxilc> <artifact folder>
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_e2e import application, fail, press, readout, wait_for  # noqa: E402

# Orca writes its debug log through a buffer that it does not flush when it is ended; opening
# every file line-buffered keeps each line as it is written. Orca also refuses to start while any
# other Orca of the same user runs, on whatever display and bus; this one has a session of its
# own, so a test run beside another (another build's, another worktree's) still gets its Orca:
# its start script runs with that one check taken out.
ORCA_SCRIPT = "/usr/bin/orca"
OTHER_ORCAS_CHECK = "if otherOrcas():"
ORCA = ("import builtins, functools, sys; "
        "builtins.open = functools.partial(builtins.open, buffering=1); "
        f"sys.argv = [{ORCA_SCRIPT!r}, '--debug-file=' + sys.argv[1]]; "
        f"source = open({ORCA_SCRIPT!r}).read().replace({OTHER_ORCAS_CHECK!r}, 'if False:'); "
        f"exec(compile(source, {ORCA_SCRIPT!r}, 'exec'))")


def check_orca_script():
    """Fails unless Orca's start script holds the check that ORCA takes out, once: another Orca
    version may have moved it, and this Orca would then give way to any other."""
    with open(ORCA_SCRIPT) as script:
        found = script.read().count(OTHER_ORCAS_CHECK)
    if found != 1:
        fail(f"{ORCA_SCRIPT} holds {OTHER_ORCAS_CHECK!r} {found} times, not once: "
             "the way this test starts Orca beside another needs mending")


def spoken(log, since):
    with open(log, errors="replace") as lines:
        return [line.split("SPEECH OUTPUT: ", 1)[1].strip()
                for line in lines.readlines()[since:] if "SPEECH OUTPUT: " in line]


def line_count(log):
    with open(log, errors="replace") as lines:
        return len(lines.readlines())


def start_orca(log):
    """Starts Orca with speech-dispatcher's dummy output and its debug log in `log`, in a home of
    its own, and waits until it has said that it is on."""
    # A log left by an earlier run would answer the waits below before this Orca has written.
    if os.path.exists(log):
        os.remove(log)
    check_orca_script()
    home = tempfile.mkdtemp()
    speechd = os.path.join(home, ".config", "speech-dispatcher")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA, log], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("Orca", lambda: True if os.path.exists(log)
                 and any("Screen reader on" in s for s in spoken(log, 0)) else None, 60)
    except BaseException:
        stop_orca(orca)
        raise
    return orca


def stop_orca(orca):
    orca.terminate()
    try:
        orca.wait(10)
    except subprocess.TimeoutExpired:
        orca.kill()


def main():
    oxilc, artifacts = sys.argv[1], sys.argv[2]
    os.makedirs(artifacts, exist_ok=True)
    log = os.path.join(artifacts, "orca-debug.log")
    orca = None
    program = None
    try:
        orca = start_orca(log)
        program = subprocess.Popen([oxilc])
        app = wait_for("OxilC in the accessibility tree", application, 40)
        for key in ["1", "2", "Plus", "3"]:
            press(app, key)
        before = line_count(log)
        press(app, "Equals")
        if readout(app) != "15":
            fail(f"1 2 + 3 = reads {readout(app)!r}")
        said = wait_for("Orca saying 15",
                        lambda: next((s for s in spoken(log, before) if "15" in s), None), 20)
        print(f"after 1 2 + 3 = Orca said {said}")
        print("PASS: Orca speaks the result while the focus stays on the keys")
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        if orca is not None:
            stop_orca(orca)


if __name__ == "__main__":
    main()
