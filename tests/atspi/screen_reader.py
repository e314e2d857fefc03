#!/usr/bin/python3
"""What a screen reader reads of the running program, over AT-SPI.

The real program runs on a private Xvfb display with Qt's accessibility bridge on, in the
D-Bus session this script is started in (dbus-run-session), and the checks read it through
the accessibility bus as Orca does (libatspi): names, descriptions, roles, states and where
each object lies on the screen. One case a run:

    dbus-run-session -- python3 screen_reader.py --program BUILD/poroneka CASE

Every wait is a bounded poll, and the program and the display are killed on every way out,
this script's own death included.
"""

import argparse
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError) as missing:
    sys.exit(f"libatspi is not reachable from {sys.executable} ({missing}): "
             "it needs python3-gi and gir1.2-atspi-2.0 (scripts/packages.sh)")

# The action's own name, not the one in the player's language; its newer name clashes with
# the object's own get_name in these bindings.
warnings.filterwarnings("ignore", category=DeprecationWarning, message=r".*get_action_name")

CAPTION = "ＶＥＬＭ３\u3000by 夕凪堂 / 作 みなせ かい"
CAPTION_EN = "VELM3 by Yuunagi-dou / created by Kai Minase"
SEEK, GIVE = "求める", "与える"
SUBTITLE_EN = {SEEK: "Seek", GIVE: "Give"}

# The program's own messages, as the player's language gives them.
MESSAGES = {
    "en": {
        "left": "Under Ōzora's picture, on the left",
        "right": "Under Ageha's picture, on the right",
        "join": "{}. {}",
    },
    "ja": {
        "left": "左側、大空の絵の下",
        "right": "右側、アゲハの絵の下",
        "join": "{}。{}",
    },
}
LOCALES = {"en": "C", "ja": "ja_JP.UTF-8"}

# The first box of the left story: chance gives one of two lines.
FIRST_BOX = {
    "大空「寂しい」": "Ōzora: “I’m lonely.”",
    "大空「わからない」": "Ōzora: “I don’t know.”",
}

DEADLINE_SECONDS = 30


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(what, probe, seconds=20.0):
    """Calls probe until it gives something true, for at most the given time."""
    end = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < end:
        try:
            found = probe()
            if found:
                return found
        except GLib.Error as error:  # an object gone while it was read
            last_error = error
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}" + (f" (last error: {last_error})" if last_error else ""))


def die_with_parent():
    """In a child: killed when this script dies, however it dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Session:
    """A private display and the program on it, in a folder of its own."""

    def __init__(self, program, args, language):
        self.program = program
        self.args = args
        self.language = language
        self.folder = None
        self.xvfb = None
        self.process = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="poroneka-atspi-")
        try:
            self._start_display()
            self._start_bus()
            self._start_program()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for child in (self.process, self.xvfb):
            if child and child.poll() is None:
                child.kill()
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def _start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write)
        number = b""
        end = time.monotonic() + 15
        os.set_blocking(read, False)
        while not number.endswith(b"\n") and time.monotonic() < end:
            try:
                chunk = os.read(read, 16)
                if not chunk:
                    break
                number += chunk
            except BlockingIOError:
                time.sleep(0.02)
        os.close(read)
        check(number.strip().isdigit(), "Xvfb did not start")
        self.display = ":" + number.strip().decode()

    def _start_bus(self):
        """The accessibility bus of this session, up before the program starts (Qt's bridge
        joins a bus that is there). Its launcher, started by the session bus, puts its socket
        in the runtime folder (without one, in a fixed place every session shares) and marks
        the bus on the display's root window: this session's own, for both."""
        self.runtime = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime, 0o700)
        os.environ.update({"DISPLAY": self.display, "XDG_RUNTIME_DIR": self.runtime})
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "UpdateActivationEnvironment",
                          GLib.Variant("(a{ss})", ({"DISPLAY": self.display, "XDG_RUNTIME_DIR": self.runtime},)),
                          None, Gio.DBusCallFlags.NONE, 5000, None)
        Atspi.get_desktop(0).get_child_count()

    def _start_program(self):
        # A copy of the program with its files: nothing of the build's own play count is
        # touched, and no player's own subtitles are found.
        source = os.path.dirname(os.path.abspath(self.program))
        home = os.path.join(self.folder, "poroneka")
        os.mkdir(home)
        shutil.copy2(self.program, home)
        for part in ("cg", "dat", "lang"):
            shutil.copytree(os.path.join(source, part), os.path.join(home, part))
        env = dict(os.environ)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.update({
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "LANG": LOCALES[self.language],
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_RUNTIME_DIR": self.runtime,
        })
        self.process = subprocess.Popen(
            [os.path.join(home, os.path.basename(self.program))] + self.args,
            env=env, stdin=subprocess.DEVNULL, preexec_fn=die_with_parent)

    def application(self):
        """The program as the accessibility bus lists it."""
        def find():
            check(self.process.poll() is None, f"the program ended with {self.process.returncode}")
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app and app.get_process_id() == self.process.pid:
                    return app
            return None
        return poll("the program on the accessibility bus", find)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def showing(node):
    states = node.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def extents(node):
    return node.get_extents(Atspi.CoordType.SCREEN)


def main_frame(app):
    def find():
        for child in children(app):
            if child.get_role() == Atspi.Role.FRAME and child.get_name() == CAPTION and showing(child):
                buttons = [b for b in descendants(child) if b.get_role() == Atspi.Role.PUSH_BUTTON]
                if len(buttons) >= 4:
                    return child
        return None
    return poll("the main window with its buttons", find)


def picture(frame):
    """The one image a screen reader hears of: the hidden ones beyond the window's edge have
    no name."""
    named = [n for n in descendants(frame) if n.get_role() == Atspi.Role.IMAGE and n.get_name()]
    check(len(named) == 1, f"one named picture, not {[n.get_name() for n in named]}")
    return named[0]


def under_picture(frame):
    """The buttons beneath the picture, each with the side it stands on."""
    pic = extents(picture(frame))
    centre = pic.x + pic.width / 2
    found = []
    for b in descendants(frame):
        if b.get_role() != Atspi.Role.PUSH_BUTTON:
            continue
        box = extents(b)
        if box.y >= pic.y + pic.height and box.x >= pic.x and box.x + box.width <= pic.x + pic.width:
            found.append((b, "left" if box.x + box.width / 2 < centre else "right", box))
    return found


def the_buttons(program, args, language):
    subtitled = "--subtitles=en" in args
    words = MESSAGES[language]
    with Session(program, args, language) as session:
        frame = main_frame(session.application())
        buttons = under_picture(frame)
        seen = sorted((box.y, box.x, b.get_name(), side) for b, side, box in buttons)
        check([(name, side) for _, _, name, side in seen] ==
              [(SEEK, "left"), (SEEK, "right"), (GIVE, "left"), (GIVE, "right")],
              f"two rows of 求める and 与える under the picture, not {seen}")
        for b, side, _ in buttons:
            name = b.get_name()
            where = words[side]
            expected = words["join"].format(SUBTITLE_EN[name], where) if subtitled else where
            description = b.get_description()
            check(description == expected, f"{name} on the {side}: description {description!r}, not {expected!r}")
            check(showing(b), f"{name} on the {side} is not showing")
            check(b.get_state_set().contains(Atspi.StateType.FOCUSABLE), f"{name} on the {side} takes no focus")
        # Each of the four is told apart from the others by what a screen reader says of it.
        heard = {(b.get_name(), b.get_description()) for b, _, _ in buttons}
        check(len(heard) == 4, f"buttons read alike: {sorted(heard)}")


def the_window(program, args, language):
    subtitled = "--subtitles=en" in args
    with Session(program, args, language) as session:
        app = session.application()
        frame = main_frame(app)
        check(frame.get_name() == CAPTION, f"the window is named {frame.get_name()!r}")
        expected = CAPTION_EN if subtitled else ""
        check(frame.get_description() == expected,
              f"the window's description is {frame.get_description()!r}, not {expected!r}")
        if subtitled:
            # Read once: the line beneath the title bar is not heard again as a label.
            again = [n.get_name() for n in descendants(frame) if showing(n) and CAPTION_EN in (n.get_name() or "")]
            check(not again, f"the caption's English is read again by {again}")


def the_picture(program, args, language):
    gentle = "--gentle" in args
    with Session(program, args, language) as session:
        frame = main_frame(session.application())
        pic = picture(frame)
        name = pic.get_name()
        check(showing(pic), "the picture is not showing")
        box = extents(pic)
        check(box.width > 0 and box.height > 0, f"the picture has no place on the screen: {box.width}x{box.height}")
        flicker = "flicker" if language == "en" else "点滅"
        check((flicker in name) != gentle,
              f"{'gentle' if gentle else 'flashing'} play, and the picture is named {name!r}")
        if language == "en":
            check("Ōzora" in name and "Ageha" in name, f"the names are not romanised in {name!r}")
            japanese = [c for c in name if ord(c) >= 0x3000]
            check(not japanese, f"Japanese left unmarked in the English {name!r}: {japanese}")
        else:
            check("大空" in name and "アゲハ" in name, f"the names are not in {name!r}")


def press(button):
    """Presses as a screen reader does, and waits until the button is up again: Qt's press
    holds the button down for a moment, and a second press meanwhile would be the same click."""
    actions = [button.get_action_name(i) for i in range(button.get_n_actions())]
    check("Press" in actions, f"{button.get_name()} cannot be pressed: {actions}")
    check(button.do_action(actions.index("Press")), f"{button.get_name()} would not be pressed")
    poll(f"{button.get_name()} to come up", lambda: not button.get_state_set().contains(Atspi.StateType.PRESSED))


def a_box(program, args, language):
    subtitled = "--subtitles=en" in args
    with Session(program, args, language) as session:
        app = session.application()
        app.set_cache_mask(Atspi.Cache.NONE)  # each state read afresh from the program
        frame = main_frame(app)
        buttons = {(b.get_name(), side): b for b, side, _ in under_picture(frame)}
        # The left story's first box: Seek on the right twice, then Seek on the left.
        press(buttons[(SEEK, "right")])
        press(buttons[(SEEK, "right")])
        press(buttons[(SEEK, "left")])

        def box():
            for child in children(app):
                if child is not frame and child.get_role() in (Atspi.Role.DIALOG, Atspi.Role.ALERT) and showing(child):
                    if any(n.get_name() for n in descendants(child) if n.get_role() == Atspi.Role.LABEL):
                        return child
            return None
        dialog = poll("the first box", box)
        heard = [n for n in descendants(dialog) if showing(n) and n.get_name()]
        texts = [n for n in heard if any(line in n.get_name() for line in FIRST_BOX)]
        check(len(texts) == 1, f"the box's text is heard {len(texts)} times: {[n.get_name() for n in heard]}")
        name = texts[0].get_name()
        line = next(line for line in FIRST_BOX if line in name)
        expected = line + "\n" + FIRST_BOX[line] if subtitled else line
        check(name == expected, f"the box's text reads {name!r}, not {expected!r}")
        if subtitled:
            again = [n.get_name() for n in heard if FIRST_BOX[line] in n.get_name()]
            check(len(again) == 1, f"the subtitle is heard {len(again)} times: {again}")
        check(any(n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "OK" for n in heard),
              f"no OK in the box: {[n.get_name() for n in heard]}")


CHECKS = {
    "buttons": the_buttons,
    "window": the_window,
    "picture": the_picture,
    "box": a_box,
}


def on_deadline(*_):
    raise Failure(f"the case took more than {DEADLINE_SECONDS} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--language", choices=sorted(LOCALES), default="en")
    parser.add_argument("check", choices=sorted(CHECKS))
    parser.add_argument("options", nargs="*", help="the program's options")
    args = parser.parse_args()
    case = f"{args.check} ({args.language} {' '.join(args.options)})"
    # A hung call on the bus gives up rather than waits for D-Bus's 25 s.
    Atspi.set_timeout(5000, 10000)
    signal.signal(signal.SIGALRM, on_deadline)
    signal.alarm(DEADLINE_SECONDS)
    try:
        check(os.environ.get("DBUS_SESSION_BUS_ADDRESS"), "no D-Bus session: run this under dbus-run-session")
        CHECKS[args.check](args.program, args.options, args.language)
    except Failure as failure:
        print(f"FAILED {case}: {failure}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAILED {case}: on the bus: {error.message}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
    print(f"passed {case}")
    return 0

if __name__ == "__main__":
    sys.exit(main())
