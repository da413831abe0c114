#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the built program on a real X server, as a person meets it.

Each case starts its own Xvfb (on a free display it picks with -displayfd), the openbox window
manager and a private PulseAudio server whose only output is a null sink, copies the program with
its asset folders into a temporary program folder, and drives it with real X key and mouse events
(xdotool). Windows are read with xwininfo and xprop, the screen with ImageMagick's import, the
entry boxes through the X primary selection (xclip), sound through one continuous recording of
the null sink's monitor (parec). Every server is started here and ended here by its process id,
also when a case fails or the run is interrupted.

Usage: desktop.py --program PATH --identity ui/identity.h CASE
"""

import argparse
import array
import csv
import ctypes
import glob
import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TWIPS_PER_PIXEL = 15
ASSET_FOLDERS = ["sonidos", "numerosgifs", "numerosgifscor", "numerosgifsmal",
                 "numerosgifsenunciado", "numerosgifssolucion", "idioma"]
RATE = 44100  # recording: mono, 16-bit little endian


_libc = ctypes.CDLL(None, use_errno=True)


def _end_with_parent():
    # PR_SET_PDEATHSIG: a server outlives no driver, even one killed without its clean-up.
    _libc.prctl(1, signal.SIGTERM)


class Failure(Exception):
    pass


class WindowGone(Failure):
    """The window was destroyed between being listed and being asked about."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, condition, timeout=20.0, interval=0.05):
    """Polls condition() until it returns something true; that value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def twips_to_pixels(twips):
    return int(twips / TWIPS_PER_PIXEL)


# Window layout in twips, from the window design.
BOARD_FRAME = (120, 840, 11175, 6015)  # Picture2: left, top, width, height
BOARD_DESIGN = (120, 120, 10815, 5655)  # Picture1 inside the frame, before the grid trims it
CELL = 600
COMMAND2_LEFT = 7320
COMMAND1_LEFT = {0: 120, 1: 840, 2: 1560, 3: 8880, 4: 8160}
BUTTON_SIZE = 735
TEXT1 = (2280, 2775)  # left, width; top 0, height 735
TEXT2 = (5280, 1935)
PALETTE_LEFT, PALETTE_STEP, PALETTE_TOP, PALETTE_WIDTH, PALETTE_HEIGHT = 480, 960, 6840, 975, 1095
FOCUS_BLUE = (0x30, 0x70, 0xD0)  # the focus border of a picture button
PRAISE_BLUE = (0, 0, 255)  # the result window of a division without a wrong digit
TOOLTIP_BASE = (0xFF, 0xFF, 0xDC)  # inside a tooltip's border


def board_origin():
    """The board's top-left corner in the main window's client area, pixels."""
    left, top, width, height = BOARD_DESIGN
    rows = height // CELL
    columns = width // CELL
    frame_w = twips_to_pixels(BOARD_FRAME[2]) * TWIPS_PER_PIXEL
    frame_h = twips_to_pixels(BOARD_FRAME[3]) * TWIPS_PER_PIXEL
    x = twips_to_pixels(BOARD_FRAME[0]) + twips_to_pixels((frame_w - columns * CELL) // 2)
    y = twips_to_pixels(BOARD_FRAME[1]) + twips_to_pixels((frame_h - rows * CELL) // 2)
    return x, y


def cell_centre(row, column):
    x, y = board_origin()
    size = twips_to_pixels(CELL)
    return x + column * size + size // 2, y + row * size + size // 2


def palette_centre(digit):
    return (twips_to_pixels(PALETTE_LEFT + PALETTE_STEP * digit + PALETTE_WIDTH // 2),
            twips_to_pixels(PALETTE_TOP + PALETTE_HEIGHT // 2))


def button_centre(left):
    return twips_to_pixels(left + BUTTON_SIZE // 2), twips_to_pixels(BUTTON_SIZE // 2)


def centring(screen, outer, raise_twips=0):
    """Where the design centres a window of this outer size, pixels (may be fractional)."""
    difference = round((screen - outer) * TWIPS_PER_PIXEL)
    return int(difference / 2) / TWIPS_PER_PIXEL - raise_twips / TWIPS_PER_PIXEL


class Desktop:
    """Xvfb, openbox, a private PulseAudio server and the program, all ended on exit."""

    def __init__(self, program, modules=(), width=1280, height=1024, env=None,
                 accessibility=False):
        self.program = program
        self.accessibility = accessibility
        self.bus_address = None
        self.modules = list(modules)
        self.width, self.height = width, height
        self.extra_env = env or {}
        self.processes = []
        self.tmp = tempfile.mkdtemp(prefix="repartix-desktop-")
        self.display = None
        self.app = None
        self.recording_path = None

    # -- start and end -------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start_x()
            self._start_window_manager()
            self._start_sound_server()
            if self.accessibility:
                self._start_accessibility()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        # Last started, first ended; each by its own process id.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _spawn(self, args, env, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(args, env=env, preexec_fn=_end_with_parent, **kwargs)
        self.processes.append(process)
        return process

    def base_env(self):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.path("home"),
            "XDG_RUNTIME_DIR": self.path("run"),
            "XDG_CONFIG_HOME": self.path("home/.config"),
            "XDG_DATA_HOME": self.path("home/.local/share"),
            "PULSE_RUNTIME_PATH": self.path("run/pulse"),
            "PULSE_SERVER": "unix:" + self.path("run/pulse/native"),
            "LANG": "C.UTF-8",
            # No session bus but our own: nothing may autolaunch a bus daemon that would outlive
            # the case.
            "DBUS_SESSION_BUS_ADDRESS": self.bus_address or "unix:path=" + self.path("no-bus"),
        }
        if self.display:
            env["DISPLAY"] = self.display
        return env

    def path(self, relative):
        full = os.path.join(self.tmp, relative)
        return full

    def _start_x(self):
        for folder in ("home/.config", "home/.local/share", "run/pulse"):
            os.makedirs(self.path(folder), exist_ok=True)
        os.chmod(self.path("run"), 0o700)
        read_end, write_end = os.pipe()
        try:
            self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                         f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-noreset"],
                        self.base_env(), pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                check(time.monotonic() < deadline, "Xvfb did not report its display")
                chunk = os.read(read_end, 16)
                check(chunk, "Xvfb ended before it reported its display")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()

    def _start_window_manager(self):
        self._spawn(["openbox", "--sm-disable"], self.base_env())
        # openbox announces itself on the root window once it manages windows.
        wait_for("openbox to manage the screen",
                 lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.run(
                     ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check_rc=False))

    def _start_sound_server(self):
        config = self.path("pulse.pa")
        with open(config, "w") as f:
            f.write(f"load-module module-native-protocol-unix auth-anonymous=1 "
                    f"socket={self.path('run/pulse/native')}\n"
                    # Without rewinds: a sink that rewinds to mix a new stream in sooner renders
                    # again what its monitor has already recorded, and the recording would
                    # miss the first milliseconds of every cue.
                    "load-module module-null-sink sink_name=recorder rate=44100 channels=2 "
                    "norewinds=1\n"
                    "set-default-sink recorder\n")
        # Not --system: a private daemon of this user (root too in CI), with no module that
        # needs hardware and nothing that lets it end on its own.
        self._spawn(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                     "--use-pid-file=no", "--system=no", "-n", "-F", config,
                     "--log-target=stderr"], self.base_env(),
                    stderr=open(self.path("pulseaudio.log"), "w"))
        wait_for("the PulseAudio server",
                 lambda: "recorder" in self.run(["pactl", "info"], check_rc=False))

    def _start_accessibility(self):
        """A private session bus with nothing to activate, and on it AT-SPI's own bus (its
        launcher starts the bus daemon and, on demand, the registry): what a desktop session
        gives a screen reader."""
        socket = self.path("run/session-bus")
        config = self.path("session-bus.conf")
        with open(config, "w") as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
                    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                    f"<busconfig><type>session</type><listen>unix:path={socket}</listen>"
                    "<auth>EXTERNAL</auth><policy context=\"default\">"
                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                    "<allow own=\"*\"/></policy></busconfig>\n")
        self._spawn(["dbus-daemon", "--config-file", config, "--nofork", "--nopidfile"],
                    self.base_env())
        wait_for("the session bus", lambda: os.path.exists(socket))
        self.bus_address = "unix:path=" + socket
        self._spawn([atspi_bus_launcher(), "--launch-immediately"], self.base_env())
        wait_for("AT-SPI's bus", lambda: "unix:" in self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], check_rc=False))

    def start_reader(self):
        """The AT-SPI client, listening from now on."""
        reader = AtspiReader(self)
        self.processes.append(reader.process)
        return reader

    def start_orca(self):
        """Orca with its speech sent to a dummy voice through a private speech-dispatcher, and
        its debug log, where every utterance is written, in a file; returns the log's path."""
        speech = self.path("speech")
        os.makedirs(speech)
        with open(os.path.join(speech, "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "pulse"\n')
        socket = self.path("run/speechd.sock")
        env = self.base_env()
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self._spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--socket-path", socket,
                     "--config-dir", speech, "--log-dir", speech], env)
        wait_for("speech-dispatcher", lambda: os.path.exists(socket))
        log = self.path("orca.log")
        # Orca opens its debug log with Python's default buffering: a spoken line could wait
        # there until kilobytes more came. A start-up hook opens that one file line by line.
        hook = self.path("orca-hook")
        os.makedirs(hook)
        with open(os.path.join(hook, "sitecustomize.py"), "w") as f:
            f.write(ORCA_LOG_HOOK)
        env["PYTHONPATH"] = hook
        env["REPARTIX_ORCA_LOG"] = log
        self._spawn(["orca", "--debug-file", log], env)
        wait_for("Orca to speak", lambda: "SPEECH OUTPUT" in read_text(log), timeout=60)
        return log

    # -- the program ---------------------------------------------------------------------

    def install_program(self, change=None, name="programa"):
        """Copies the program and its asset folders into a fresh program folder."""
        source = os.path.dirname(os.path.abspath(self.program))
        folder = self.path(name)
        os.makedirs(folder)
        shutil.copy2(self.program, folder)
        for module in self.modules:
            shutil.copy2(module, folder)
        for asset in ASSET_FOLDERS:
            shutil.copytree(os.path.join(source, asset), os.path.join(folder, asset))
        if change:
            change(folder)
        return folder

    def start_program(self, folder=None, env=None, arguments=()):
        folder = folder or self.install_program()
        self.program_folder = folder
        program_env = self.base_env()
        program_env["QT_QPA_PLATFORM"] = "xcb"
        if self.accessibility:
            # As under a desktop whose screen reader is on, without asking the settings.
            program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program_env.update(self.extra_env)
        program_env.update(env or {})
        self.stderr_path = self.path("program.stderr")
        self.app = self._spawn([os.path.join(folder, os.path.basename(self.program)),
                                *arguments],
                               program_env, cwd=self.path("home"),
                               stderr=open(self.stderr_path, "w"))
        return self.app

    def make_locale(self, name):
        """Compiles the locale name (say "fr_FR") into the case's own folder, so that the
        machine's setup does not matter; the environment that puts it in effect."""
        locales = self.path("locales")
        os.makedirs(locales, exist_ok=True)
        self.run(["localedef", "-i", name, "-f", "UTF-8",
                  os.path.join(locales, name + ".UTF-8")], check_rc=False)
        check(os.path.isdir(os.path.join(locales, name + ".UTF-8")),
              f"localedef made {name}.UTF-8")
        return {"LANG": name + ".UTF-8", "LOCPATH": locales, "LANGUAGE": ""}

    def end_program(self):
        self.app.terminate()
        self.app.wait(timeout=10)
        self.processes.remove(self.app)

    def program_stderr(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    # -- X -------------------------------------------------------------------------------

    def run(self, args, check_rc=True, binary=False, input=None):
        result = subprocess.run(args, env=self.base_env(), capture_output=True, timeout=30,
                                input=input)
        if check_rc and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
        return result.stdout if binary else result.stdout.decode(errors="replace")

    def program_windows(self):
        """Visible top-level windows of the program, as X window ids."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                       check_rc=False)
        # xdotool lists a window destroyed during its search as visible (it reads the
        # attributes of a window that no longer exists), so each one is asked again.
        return [int(w) for w in out.split() if self.viewable(int(w))]

    def window_info(self, window):
        result = subprocess.run(["xwininfo", "-id", str(window)], env=self.base_env(),
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            raise WindowGone(f"window {window} is gone: "
                             f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def viewable(self, window):
        try:
            return "Map State: IsViewable" in self.window_info(window)
        except WindowGone:
            return False

    def window_name(self, window):
        out = self.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"],
                       check_rc=False)
        match = re.search(r'= "(.*)"\s*$', out, re.S)
        # xprop prints the UTF-8 text as it is, with quotes and backslashes escaped.
        return re.sub(r'\\(.)', r'\1', match.group(1)) if match else None

    def geometry(self, window):
        """Client area on the screen: x, y, width, height."""
        out = self.window_info(window)
        value = {key: int(re.search(rf"{key}:\s+(-?\d+)", out).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                             "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def frame_extents(self, window):
        out = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check_rc=False)
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in match.groups()) if match else None

    def outer(self, window):
        """The window with the window manager's frame: x, y, width, height."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = wait_for("the frame extents", lambda: self.frame_extents(window))
        return x - left, y - top, w + left + right, h + top + bottom

    def wait_for_window(self, what, predicate, timeout=20.0):
        def find():
            if self.app.poll() is not None:
                raise Failure(f"the program ended (exit code {self.app.returncode}) while "
                              f"waiting for {what}:\n{self.program_stderr()}")
            for window in self.program_windows():
                try:
                    if predicate(window):
                        return window
                except WindowGone:
                    continue
            return None
        return wait_for(what, find, timeout)

    def main_window(self):
        return self.wait_for_window(
            "the main window", lambda w: (self.window_name(w) or "").startswith("Repartix 2.0"))

    def title_window(self):
        # The only window before the click; it shows no caption.
        return self.wait_for_window(
            "the title window", lambda w: not (self.window_name(w) or "").startswith("Repartix 2.0"))

    def click(self, x, y, button=1):
        # No --sync: it waits for a pointer motion that never comes when the pointer is
        # already there. The server handles the move before the click all the same.
        self.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])

    def click_in(self, window, point, button=1):
        x, y, _, _ = self.geometry(window)
        self.click(x + point[0], y + point[1], button)

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])

    def screenshot(self):
        """The whole screen as (width, height, RGB bytes)."""
        data = self.run(["import", "-display", self.display, "-window", "root", "-depth", "8",
                         "rgb:-"], binary=True)
        check(len(data) == self.width * self.height * 3, "screenshot of unexpected size")
        return data

    def pixel(self, shot, x, y):
        i = (y * self.width + x) * 3
        return tuple(shot[i:i + 3])

    def save_screenshot(self, name):
        folder = os.environ.get("REPARTIX_DESKTOP_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.run(["import", "-display", self.display, "-window", "root",
                      os.path.join(folder, name + ".png")])

    def primary_selection(self):
        return self.run(["xclip", "-o", "-selection", "primary"], check_rc=False)

    # -- sound ---------------------------------------------------------------------------

    def start_recording(self):
        self.recording_path = self.path("recording.raw")
        self.recorder = self._spawn(
            ["parec", "--device=recorder.monitor", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=20", "--raw"],
            self.base_env(), stdout=open(self.recording_path, "wb"))
        wait_for("the recording to start", lambda: self.recorded_seconds() > 0.1)

    def recorded_seconds(self):
        return os.path.getsize(self.recording_path) / (2 * RATE)

    def peak(self, start, end):
        """The highest absolute sample between two recording times, 0..32768."""
        wait_for("the recording to reach the end of the window",
                 lambda: self.recorded_seconds() >= end, timeout=end - start + 20)
        with open(self.recording_path, "rb") as f:
            f.seek(int(start * RATE) * 2)
            samples = array.array("h")
            samples.frombytes(f.read(int((end - start) * RATE) * 2))
        if sys.byteorder != "little":
            samples.byteswap()
        return max((abs(s) for s in samples), default=0)


ORCA_LOG_HOOK = """import builtins
import os

_open = builtins.open
_log = os.environ["REPARTIX_ORCA_LOG"]


def _line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = _line_by_line
"""


def read_text(path):
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def atspi_bus_launcher():
    for folder in ("/usr/libexec", "/usr/lib/at-spi2-core"):
        launcher = os.path.join(folder, "at-spi-bus-launcher")
        if os.access(launcher, os.X_OK):
            return launcher
    return None


def atspi_python():
    """An interpreter that has pyatspi: this one, or the system's, where Debian puts it."""
    for candidate in (sys.executable, shutil.which("python3", path="/usr/bin:/bin")):
        if candidate and subprocess.run([candidate, "-c", "import pyatspi"],
                                        capture_output=True).returncode == 0:
            return candidate
    return None


class AtspiReader:
    """atspi_reader.py beside this file, run against the program; one answer per question."""

    def __init__(self, desktop):
        self.process = subprocess.Popen(
            [atspi_python(), os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                          "atspi_reader.py"), str(desktop.app.pid)],
            env=desktop.base_env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, preexec_fn=_end_with_parent)
        check(self._answer() == "ready", "the AT-SPI reader started")

    def _answer(self):
        ready, _, _ = select.select([self.process.stdout], [], [], 30)
        check(ready, "the AT-SPI reader answered within 30 s")
        line = self.process.stdout.readline()
        check(line, "the AT-SPI reader is still running")
        answer = json.loads(line)
        check(not (isinstance(answer, dict) and "error" in answer), f"the reader: {answer}")
        return answer

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self._answer()


# -- cases ---------------------------------------------------------------------------------

def wait_until_settled(desktop, window):
    """The window manager frames a window and the program places it, both after it is shown:
    waits until two looks in a row find the same place."""
    last = [None]

    def settled():
        now = desktop.outer(window)
        same = now == last[0]
        last[0] = now
        return same
    wait_for("the window to settle", settled, interval=0.2)


def start_to_main_window(desktop, **kwargs):
    desktop.start_program(**kwargs)
    return start_to_main_window_of_running(desktop)


def start_to_main_window_of_running(desktop):
    title = desktop.title_window()
    x, y, w, h = desktop.geometry(title)
    desktop.click(x + w // 2, y + h // 2)
    main = desktop.main_window()
    wait_for("the title window to close", lambda: title not in desktop.program_windows())
    wait_until_settled(desktop, main)
    # Keys typed before the window manager hands the main window the keyboard would be lost.
    wait_for("the keyboard focus on the main window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(main))
    return main


def case_caption_and_title_click(desktop, args):
    """The title window is the only window at start and a click on it leads to the main
    window, whose caption is exactly the design's."""
    identity = open(args.identity, encoding="utf-8").read()
    first = re.search(r'FirstContactAddress\[\] = "([^"]+)"', identity).group(1)
    second = re.search(r'SecondContactAddress\[\] = "([^"]+)"', identity).group(1)
    desktop.start_program()
    title = desktop.title_window()
    check(len(desktop.program_windows()) == 1, "only the title window is shown at start")
    x, y, w, h = desktop.geometry(title)
    desktop.click(x + w // 2, y + h // 2)
    main = desktop.main_window()
    wait_for("the title window to close", lambda: title not in desktop.program_windows())
    expected = f"Repartix 2.0 - {first} - {second}"
    name = desktop.window_name(main)
    check(name == expected, f"caption {name!r}, expected {expected!r}")
    wm_name = desktop.run(["xdotool", "getwindowname", str(main)]).rstrip("\n")
    check(wm_name == expected, f"WM_NAME {wm_name!r}, expected {expected!r}")
    print(f"caption: {name!r}")


def check_place(desktop, what, outer, raise_twips):
    x, y, w, h = outer
    want_x = centring(desktop.width, w)
    want_y = centring(desktop.height, h, raise_twips)
    print(f"{what}: outer {w}x{h} at ({x}, {y}); the design's place ({want_x:.2f}, {want_y:.2f})")
    check(abs(x - want_x) <= 1.5 and abs(y - want_y) <= 1.5,
          f"{what} at ({x}, {y}), expected ({want_x:.2f}, {want_y:.2f})")


def case_placement(desktop, args):
    """Both windows centred on their outer size, frames included; the main window lifted."""
    desktop.start_program()
    title = desktop.title_window()
    # The title window has no frame: its outer size is its client size.
    wait_until_settled(desktop, title)
    check_place(desktop, "title window", desktop.outer(title), 0)
    x, y, w, h = desktop.geometry(title)
    desktop.click(x + w // 2, y + h // 2)
    main = desktop.main_window()
    left, right, top, bottom = wait_for("the frame", lambda: desktop.frame_extents(main))
    check(top > 0, "openbox gives the main window a title bar")
    wait_until_settled(desktop, main)
    check_place(desktop, "main window", desktop.outer(main), 200)


def case_scale_factor_2(desktop, args):
    """At scale factor 2 on a 1920 x 1080 screen both windows stay where they can be grabbed."""
    desktop.start_program(env={"QT_SCALE_FACTOR": "2"})
    title = desktop.title_window()
    wait_until_settled(desktop, title)
    tx, ty, tw, th = desktop.outer(title)
    print(f"title window: outer {tw}x{th} at ({tx}, {ty})")
    check(tx >= 0 and ty >= 0 and tx + tw <= desktop.width and ty + th <= desktop.height,
          "the title window is on the screen")
    desktop.click(tx + tw // 2, ty + th // 2)
    main = desktop.main_window()
    wait_until_settled(desktop, main)
    x, y, w, h = desktop.outer(main)
    print(f"main window: outer {w}x{h} at ({x}, {y}) on {desktop.width}x{desktop.height}")
    check(y >= 0, f"the main window's title bar is above the screen (top {y})")
    check(x >= 0 and x + w <= desktop.width, "the main window fits across the screen")
    if h <= desktop.height:
        check(y + h <= desktop.height, "the main window's bottom is on the screen")
    cx, cy, cw, ch = desktop.geometry(main)
    check(cw == 2 * twips_to_pixels(11400) and ch == 2 * twips_to_pixels(7995),
          f"client area {cw}x{ch} is the design's size at scale 2")
    sharp_digit_at_scale_2(desktop, main)


def read_box(desktop, main, box):
    """The text of an entry box, through the primary selection: Home, then Shift+End."""
    left, width = box
    desktop.click_in(main, (twips_to_pixels(left + width // 2), twips_to_pixels(735 // 2)))
    desktop.key("Home", "shift+End")
    text = desktop.primary_selection()
    desktop.key("End")
    return text


def set_box(desktop, main, box, text):
    """Types the text into an emptied box with real keys."""
    left, width = box
    desktop.click_in(main, (twips_to_pixels(left + width // 2), twips_to_pixels(735 // 2)))
    # Delete, since a box of eight digits takes no Backspace.
    desktop.key("Home", *["Delete"] * 8)
    desktop.type_text(text)


def arrow_keys(start, end):
    """The arrow keys that take the board's cursor from the cell start to the cell end."""
    (row, column), (to_row, to_column) = start, end
    return (["Down"] * (to_row - row) + ["Up"] * (row - to_row)
            + ["Right"] * (to_column - column) + ["Left"] * (column - to_column))


def expect_box(desktop, main, box, expected, what):
    text = read_box(desktop, main, box)
    check(text == expected, f"{what}: the box reads {text!r}, expected {expected!r}")
    print(f"{what}: {text!r}")


def focused_button(desktop, main, left):
    """True when the picture button at this place shows its focus border."""
    shot = desktop.screenshot()
    x, y, _, _ = desktop.geometry(main)
    bx = x + twips_to_pixels(left)
    by = y + twips_to_pixels(BUTTON_SIZE) // 2
    return any(desktop.pixel(shot, bx + dx, by) == FOCUS_BLUE for dx in range(0, 3))


def case_keys(desktop, args):
    """Real keys in the entry boxes: digits, letters, Backspace, Delete, Home/End, Tab."""
    main = start_to_main_window(desktop)
    expect_box(desktop, main, TEXT1, "4", "dividend at start")

    set_box(desktop, main, TEXT1, "12a3b")
    expect_box(desktop, main, TEXT1, "123", "digits typed, letters refused")
    desktop.key("BackSpace")
    expect_box(desktop, main, TEXT1, "12", "Backspace")
    desktop.key("Home", "Delete")
    expect_box(desktop, main, TEXT1, "2", "Home, Delete")
    desktop.key("End")
    desktop.type_text("34567")
    desktop.key("Home")
    desktop.type_text("9")
    expect_box(desktop, main, TEXT1, "9234567", "Home, then a digit at the front")
    desktop.key("End")
    desktop.type_text("8")
    expect_box(desktop, main, TEXT1, "92345678", "eight digits")
    desktop.type_text("1")
    expect_box(desktop, main, TEXT1, "92345678", "eight digits take no ninth")
    desktop.key("BackSpace")
    expect_box(desktop, main, TEXT1, "9234567", "Backspace shortens eight digits")
    desktop.type_text("8")
    desktop.key("Home", "Delete", "Delete")
    expect_box(desktop, main, TEXT1, "345678", "eight digits shortened with Delete")
    desktop.key("Home", "Right", "Right", "Left", "Delete")
    expect_box(desktop, main, TEXT1, "35678", "arrows move the caret, Delete removes")

    # Tab moves the focus in the designed order and leaves a leading zero alone. A box that
    # takes the focus from Tab selects its text, so the next digit replaces it.
    set_box(desktop, main, TEXT1, "0")
    set_box(desktop, main, TEXT2, "3")
    desktop.click_in(main, (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), 20))
    desktop.key("Tab")
    desktop.type_text("5")
    expect_box(desktop, main, TEXT2, "5", "Tab from the dividend leads to the divisor")
    expect_box(desktop, main, TEXT1, "0", "Tab leaves a leading zero")
    desktop.click_in(main, (twips_to_pixels(TEXT2[0] + TEXT2[1] // 2), 20))
    desktop.key("Tab")
    wait_for("the start button to show the focus",
             lambda: focused_button(desktop, main, COMMAND2_LEFT), timeout=5)
    desktop.key("shift+Tab")
    desktop.type_text("7")
    expect_box(desktop, main, TEXT2, "7", "Shift+Tab from the start button leads to the divisor")
    desktop.key("shift+Tab")
    desktop.type_text("6")
    expect_box(desktop, main, TEXT1, "6", "Shift+Tab from the divisor leads to the dividend")
    # The browse buttons in their order on screen: the previous division, then the next.
    desktop.key("shift+Tab")
    wait_for("the next-division button to show the focus",
             lambda: focused_button(desktop, main, COMMAND1_LEFT[3]), timeout=5)
    desktop.key("shift+Tab")
    wait_for("the previous-division button to show the focus",
             lambda: focused_button(desktop, main, COMMAND1_LEFT[4]), timeout=5)
    desktop.key("Tab", "Tab")
    desktop.type_text("2")
    expect_box(desktop, main, TEXT1, "2", "Tab, Tab from the previous-division button")


def own_clipboard(desktop, text, selection="clipboard"):
    """Puts the text on the clipboard (or the primary selection, which the middle button
    pastes) with xclip, whose copy in the background serves it until another program takes it
    (or the X server ends)."""
    feeder = subprocess.Popen(["xclip", "-selection", selection, "-i"], env=desktop.base_env(),
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    feeder.communicate(text.encode(), timeout=30)
    check(feeder.returncode == 0, f"xclip took the {selection} selection")
    wait_for(f"the {selection} selection to hold the text",
             lambda: desktop.run(["xclip", "-o", "-selection", selection],
                                 check_rc=False) == text, timeout=10)


def case_editing_keys(desktop, args):
    """The editing keys of every desktop in the entry boxes: Ctrl+A, Ctrl+V, Ctrl+Z, Ctrl+X,
    Ctrl+C; a paste keeps only digits, eight at most."""
    main = start_to_main_window(desktop)
    expect_box(desktop, main, TEXT1, "4", "dividend at start")
    point = (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), twips_to_pixels(735 // 2))

    own_clipboard(desktop, "9876")
    desktop.click_in(main, point)
    desktop.key("ctrl+a", "ctrl+v")
    expect_box(desktop, main, TEXT1, "9876", "Ctrl+A, Ctrl+V: the pasted problem replaces the box")
    desktop.click_in(main, point)
    desktop.key("ctrl+z")
    expect_box(desktop, main, TEXT1, "4", "Ctrl+Z takes the paste back")
    desktop.click_in(main, point)
    desktop.key("End")
    desktop.type_text("5")
    desktop.key("ctrl+a")
    desktop.type_text("7")
    expect_box(desktop, main, TEXT1, "7", "Ctrl+A selects all: a digit then replaces it")

    own_clipboard(desktop, " 12.34\n")
    desktop.click_in(main, point)
    desktop.key("ctrl+a", "ctrl+v")
    expect_box(desktop, main, TEXT1, "1234", "a paste keeps only the digits")
    own_clipboard(desktop, "123456789")
    desktop.click_in(main, point)
    desktop.key("ctrl+a", "ctrl+v")
    expect_box(desktop, main, TEXT1, "1234", "a paste of nine digits is refused")

    desktop.click_in(main, point)
    desktop.key("ctrl+a", "ctrl+x")
    copied = desktop.run(["xclip", "-o", "-selection", "clipboard"], check_rc=False)
    check(copied == "1234", f"Ctrl+X put {copied!r} on the clipboard, expected '1234'")
    # An empty box cannot be read through the primary selection: a digit typed at its end
    # shows that nothing is left.
    desktop.key("End")
    desktop.type_text("5")
    expect_box(desktop, main, TEXT1, "5", "Ctrl+A, Ctrl+X empties the box")
    set_box(desktop, main, TEXT2, "")
    desktop.key("ctrl+v")
    expect_box(desktop, main, TEXT2, "1234", "what was cut pastes into the divisor box")
    desktop.click_in(main, (twips_to_pixels(TEXT2[0] + TEXT2[1] // 2), twips_to_pixels(735 // 2)))
    desktop.key("End", "BackSpace", "ctrl+a", "ctrl+c")
    copied = desktop.run(["xclip", "-o", "-selection", "clipboard"], check_rc=False)
    check(copied == "123", f"Ctrl+A, Ctrl+C copied {copied!r}, expected '123'")
    print(f"Ctrl+C copied {copied!r}")

    # The middle button pastes the primary selection where it is released: digits only too.
    set_box(desktop, main, TEXT2, "")
    own_clipboard(desktop, "x 7.5\n", selection="primary")
    desktop.click_in(main, (twips_to_pixels(TEXT2[0] + TEXT2[1] // 2), twips_to_pixels(735 // 2)),
                     button=2)
    expect_box(desktop, main, TEXT2, "75", "the middle button pastes only the digits")


# 1234 / 5: quotient 246, remainder 4; every expected digit as (row, column, digit).
DIVISION = ("1234", "5", [(1, 10, 2), (1, 11, 4), (1, 12, 6), (1, 1, 2), (1, 2, 3),
                          (2, 2, 3), (2, 3, 4), (3, 3, 4)])


def start_division(desktop):
    """The main window with DIVISION typed into its boxes and started: the window, the expected
    cells, and the window's place on the screen."""
    main = start_to_main_window(desktop)
    dividend, divisor, cells = DIVISION
    set_box(desktop, main, TEXT1, dividend)
    set_box(desktop, main, TEXT2, divisor)
    desktop.click_in(main, button_centre(COMMAND2_LEFT))
    x, y, _, _ = desktop.geometry(main)
    return main, cells, x, y


def park_pointer(desktop, x, y):
    """The mouse below the palette, off the board, so that no pointer image is drawn there."""
    px, py = palette_centre(9)
    desktop.run(["xdotool", "mousemove", str(x + px), str(y + py + 60)])


def case_division(desktop, args):
    """A whole division with real clicks, one wrong digit corrected; the result and picture."""
    main, cells, x, y = start_division(desktop)

    def cell_colour(row, column):
        # The pointer image carries the picked digit under the mouse: park it in a far cell.
        px, py = cell_centre(8, 17)
        desktop.run(["xdotool", "mousemove", str(x + px), str(y + py)])
        shot = desktop.screenshot()
        cx, cy = cell_centre(row, column)
        # The darkest pixel of the cell's middle shows the colour of its digit's strokes.
        pixels = [desktop.pixel(shot, x + cx + dx, y + cy + dy)
                  for dx in range(-12, 13) for dy in range(-12, 13)]
        return min(pixels, key=sum)

    blank = cell_colour(*cells[0][:2])
    row, column, digit = cells[0]
    wrong = (digit + 1) % 10
    desktop.click_in(main, palette_centre(wrong))
    desktop.click_in(main, cell_centre(row, column))
    wrong_colour = wait_for("the wrong digit to be painted",
                            lambda: (c := cell_colour(row, column)) != blank and c)
    check(wrong_colour[0] > wrong_colour[2], f"a wrong digit is red, got {wrong_colour}")
    for row, column, digit in cells:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
        if (row, column) == cells[0][:2]:
            corrected = wait_for("the corrected digit",
                                 lambda: (c := cell_colour(row, column)) != wrong_colour and c)
            check(corrected[1] > corrected[0], f"a corrected digit is green, got {corrected}")
    result = wait_for_result_window(
        desktop, main, "division-result", "a division with a mistake to be red",
        lambda c: c[0] > 200 and c[1] < 80 and c[2] < 80)
    width, height, _ = first_saved_picture(desktop)
    check((width, height) == (18 * 40, 9 * 40), f"the saved board is {width}x{height}")
    print(f"result window {desktop.window_name(result)!r}; saved picture {width}x{height}")
    close_result_window(desktop, result)


def record_lines(desktop):
    """The lines of the record the program keeps in the user's data folder, header first."""
    found = glob.glob(os.path.join(desktop.path("home/.local/share"), "**", "registro.csv"),
                      recursive=True)
    if not found:
        return []
    with open(found[0], encoding="utf-8", newline="") as record:
        return list(csv.reader(record))


def case_school_zero(desktop, args):
    """4218 : 6 written the way Spanish schools write a zero in the quotient: after 42 the 1 and
    then the 8 come down beside the remainder, "018" on one row, and the last 0 under it. Every
    digit is right: the result window praises the division and the record counts no mistake."""
    main = start_to_main_window(desktop)
    set_box(desktop, main, TEXT1, "4218")
    set_box(desktop, main, TEXT2, "6")
    desktop.click_in(main, button_centre(COMMAND2_LEFT))
    for row, column, digit in [(1, 10, 7), (1, 1, 0), (1, 2, 1), (1, 11, 0), (1, 3, 8),
                               (1, 12, 3), (2, 3, 0)]:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    result = wait_for_result_window(
        desktop, main, "school-zero-result", "a division without mistakes to be blue",
        lambda c: c[2] > 200 and c[0] < 80 and c[1] < 80)
    close_result_window(desktop, result)
    lines = wait_for("the division in the record",
                     lambda: len(r := record_lines(desktop)) >= 2 and r)
    row = dict(zip(lines[0], lines[-1]))
    check((row["dividendo"], row["divisor"], row["cociente"], row["resto"])
          == ("4218", "6", "703", "0"), f"the record's division is {row}")
    check(row["cifras_mal"] == "0" and row["cifras_a_escribir"] == "7",
          f"the school's way counted {row['cifras_mal']} wrong of {row['cifras_a_escribir']}")
    print(f"4218 : 6 the school's way: {row['cifras_a_escribir']} digits, {row['cifras_mal']} wrong")


# 845 : 13 written with subtractions, in the order the method writes it: quotient digit 6, its
# product 78 from the units, the difference 6 (its leading 0 left out), the 5 brought down,
# quotient digit 5, its product 65, the remainder 0.
FRENCH_DIVISION = ("845", "13", [(1, 10, 6), (1, 1, 8), (1, 0, 7), (2, 1, 6), (2, 2, 5),
                                 (1, 11, 5), (3, 2, 5), (3, 1, 6), (4, 2, 0)])


def wrong_digit_heard(desktop, locale, division, wrong_at, note, shot):
    """Under the locale's desktop, the division written by clicks in the order given, the digit
    wrong_at first written wrong (two more than its own): its note, as a screen reader hears it,
    must be note; the result window red; returns the record's line for the division."""
    main = start_to_main_window(desktop, env=desktop.make_locale(locale))
    reader = desktop.start_reader()
    dividend, divisor, cells = division
    set_box(desktop, main, TEXT1, dividend)
    set_box(desktop, main, TEXT2, divisor)
    desktop.click_in(main, button_centre(COMMAND2_LEFT))
    heard = []
    for index, (row, column, digit) in enumerate(cells):
        if index == wrong_at:
            reader.ask("events")
            desktop.click_in(main, palette_centre((digit + 2) % 10))
            desktop.click_in(main, cell_centre(row, column))
            heard = wait_for_events(
                reader, "the note of the wrong digit",
                lambda e: any(x["type"] == "object:state-changed:showing"
                              and x.get("role") == "notification" and x["detail1"] == 1
                              for x in e))
            wait_for("the note on the board", lambda: note_shown(desktop, main))
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    notes = [x["name"] for x in heard if x["type"] == "object:state-changed:showing"
             and x.get("role") == "notification" and x["detail1"] == 1]
    print(f"the note of the wrong digit: {notes}")
    check(notes == [note], f"the wrong digit's note should be {[note]}, got {notes}")
    result = wait_for_result_window(
        desktop, main, shot, "a division with a mistake to be red",
        lambda c: c[0] > 200 and c[1] < 80 and c[2] < 80)
    close_result_window(desktop, result)
    lines = wait_for("the division in the record",
                     lambda: len(r := record_lines(desktop)) >= 2 and r)
    row = dict(zip(lines[0], lines[-1]))
    print(f"the record's line: {row}")
    check(row["cifras_mal"] == "1" and row["cifras_a_escribir"] == str(len(cells)),
          f"{row['cifras_mal']} wrong of {row['cifras_a_escribir']}, expected 1 of {len(cells)}")
    return row


def case_french_subtractions(desktop, args):
    """Under a French desktop the program writes divisions with the subtractions written, as the
    French set names: 845 : 13 with one wrong digit of the first product (the 7 of 78, under the
    8 of the dividend), whose note asks for the product, then finished; the record counts that
    one digit as a multiplication mistake of a division written with subtractions."""
    # Spoken with the sign in the set's word, where the note shows "6 x 13"; French sets a
    # no-break space before the question mark.
    row = wrong_digit_heard(desktop, "fr_FR", FRENCH_DIVISION, 2,
                            "Combien font 6 fois 13\u00a0?",
                            "french-subtractions-result")
    check((row["dividendo"], row["divisor"], row["cociente"], row["resto"], row["estado"])
          == ("845", "13", "65", "0", "terminada"), f"the record's division is {row}")
    check(row["metodo"] == "restas", f"the French set's division written {row['metodo']!r}")
    kinds = {kind: row[kind] for kind in ("cociente_grande", "cociente_pequeno", "cero_olvidado",
                                           "al_restar", "al_bajar", "sin_cifra",
                                           "multiplicacion")}
    check(kinds == {**{kind: "0" for kind in kinds}, "multiplicacion": "1"},
          f"the wrong product digit counted as {kinds}")


def case_way_out(desktop, args):
    """Two presses of the new-division button leave a division: the missing digits appear in
    light grey, no result window comes and no picture is saved as finished."""
    main, cells, x, y = start_division(desktop)
    # A right digit, a corrected one and a wrong one, in the three styles of the child's ink.
    for (row, column, digit), tries in zip(cells[:3], ([0], [1, 0], [1])):
        for offset in tries:
            desktop.click_in(main, palette_centre((digit + offset) % 10))
            desktop.click_in(main, cell_centre(row, column))
    # Out of the way of the cells looked at: the pointer image carries the picked digit.
    park_pointer(desktop, x, y)
    wait_for("the wrong digit", lambda: inked(desktop.screenshot(), desktop, main, *cells[2][:2]))
    desktop.save_screenshot("way-out-before")

    def grey_ink(row, column):
        shot = desktop.screenshot()
        cx, cy = cell_centre(row, column)
        pixels = [desktop.pixel(shot, x + cx + dx, y + cy + dy)
                  for dx in range(-12, 13) for dy in range(-12, 13)]
        dark = [p for p in pixels if max(p) < 220]
        return bool(dark) and all(max(p) - min(p) < 16 and min(p) > 80 for p in dark)

    missing = cells[3][:2]
    check(not grey_ink(*missing), "a missing digit is not shown before the way out")
    desktop.click_in(main, button_centre(COMMAND1_LEFT[0]))
    desktop.click_in(main, button_centre(COMMAND1_LEFT[0]))
    wait_for("the missing digits in light grey", lambda: grey_ink(*missing))
    check(desktop.program_windows() == [main] or len(desktop.program_windows()) == 1,
          f"no result window, got {desktop.program_windows()}")
    picture = os.path.join(desktop.program_folder, "guardadivisiones", "1.bmp")
    check(not os.path.exists(picture), "a left division is saved as finished")
    desktop.save_screenshot("way-out")
    print("the division was left: its missing digits in light grey, no result window")


def case_typing_into_a_disabled_box(desktop, args):
    """During a division a click on the grey dividend box and a typed number write nothing on
    the board and count no wrong digit."""
    main, cells, x, y = start_division(desktop)
    left, width = TEXT1
    desktop.click_in(main, (twips_to_pixels(left + width // 2), twips_to_pixels(735 // 2)))
    desktop.type_text("98765")
    desktop.key("Return")
    # A digit written with the mouse after the typing: once it shows, every key before it has
    # been handled, so whatever the typing wrote would show too.
    row, column, digit = cells[-1]
    desktop.click_in(main, palette_centre(digit))
    desktop.click_in(main, cell_centre(row, column))
    park_pointer(desktop, x, y)
    wait_for("the digit written with the mouse",
             lambda: inked(desktop.screenshot(), desktop, main, row, column))
    shot = desktop.screenshot()
    written = [(r, c) for r, c, _ in cells[:-1] if inked(shot, desktop, main, r, c)]
    check(not written, f"typed digits written on the board in {written}")
    print("digits typed into the disabled box wrote nothing on the board")


def wait_for_result_window(desktop, main, shot, what, colour_is):
    """The result window once its corner shows its colour (it is mapped before its first paint,
    so its frame alone says nothing); a screenshot of it is kept under the name shot."""
    result = desktop.wait_for_window(
        "the result window", lambda w: w != main and desktop.geometry(w)[2] > 0)
    rx, ry, _, _ = desktop.geometry(result)
    wait_for(f"the result window of {what}",
             lambda: colour_is(desktop.pixel(desktop.screenshot(), rx + 3, ry + 3)))
    desktop.save_screenshot(shot)
    return result


def close_result_window(desktop, result):
    desktop.key("Return")
    wait_for("the result window to close", lambda: result not in desktop.program_windows())


def first_saved_picture(desktop):
    """Width, height and colours of the first saved division, once it is written."""
    picture = os.path.join(desktop.program_folder, "guardadivisiones", "1.bmp")
    wait_for("the saved picture", lambda: os.path.isfile(picture) and os.path.getsize(picture))
    return bmp_pixels(picture)


def inked(shot, desktop, window, row, column):
    """True when the middle of a board cell holds a coloured (not white, not grey) pixel."""
    x, y, _, _ = desktop.geometry(window)
    cx, cy = cell_centre(row, column)
    for dx in range(-14, 15, 2):
        for dy in range(-14, 15, 2):
            r, g, b = desktop.pixel(shot, x + cx + dx, y + cy + dy)
            if max(r, g, b) - min(r, g, b) > 40:
                return True
    return False


def pointer_drawn(desktop, window):
    """The pointer image hangs below a pointer at the middle of cell (6, 3): cells (6, 3), (7, 3)."""
    shot = desktop.screenshot()
    return inked(shot, desktop, window, 6, 3) or inked(shot, desktop, window, 7, 3)


def bmp_pixels(path):
    """The pixels of an uncompressed 24- or 32-bit BMP file, as a set of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:2] == b"BM", f"{path} is a BMP file")
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = abs(int.from_bytes(data[22:26], "little", signed=True))
    depth = int.from_bytes(data[28:30], "little")
    check(depth in (24, 32), f"a BMP of {depth} bits a pixel")
    step = depth // 8
    stride = (width * step + 3) // 4 * 4
    colours = set()
    for row in range(height):
        line = data[offset + row * stride:offset + row * stride + width * step]
        for i in range(0, len(line), step):
            colours.add((line[i + 2], line[i + 1], line[i]))
    return width, height, colours


def case_keyboard_division(desktop, args):
    """A whole division from the keyboard alone once the main window is up: Tab to the boxes,
    the problem typed, Enter to start, arrows and digit keys on the board; the pointer image is
    not drawn while the mouse is off the board, and the cell cursor is never saved."""
    main = start_to_main_window(desktop)
    x, y, _, _ = desktop.geometry(main)

    # The board takes no focus before the first exercise, so the focus starts on Command1(0);
    # five Tabs reach the dividend box (Command1(1..4) on the way).
    dividend, divisor, cells = DIVISION
    desktop.key(*["Tab"] * 5)
    desktop.key("Home", *["Delete"] * 8)
    desktop.type_text(dividend)
    desktop.key("Tab", "Home", *["Delete"] * 8)
    desktop.type_text(divisor)
    desktop.key("Return")

    # Over the board the pointer image is drawn; with the mouse away it is not. The
    # pointer enters the board and then moves on it, as a hand on a mouse does.
    for column in (2, 3):
        px, py = cell_centre(6, column)
        desktop.run(["xdotool", "mousemove", str(x + px), str(y + py)])
    wait_for("the pointer image over the board",
             lambda: pointer_drawn(desktop, main))
    park_pointer(desktop, x, y)
    wait_for("the pointer image gone with the pointer off the board",
             lambda: not pointer_drawn(desktop, main))

    # The cursor starts on the first quotient cell (row 1, column 10).
    at = (1, 10)
    for row, column, digit in cells:
        keys = arrow_keys(at, (row, column))
        if keys:
            desktop.key(*keys)
        at = (row, column)
        desktop.key(str(digit))
    result = wait_for_result_window(
        desktop, main, "keyboard-result", "a division without mistakes to be blue",
        lambda c: c[2] > 200 and c[0] < 80 and c[1] < 80)
    close_result_window(desktop, result)

    width, height, colours = first_saved_picture(desktop)
    check((width, height) == (18 * 40, 9 * 40), f"the saved board is {width}x{height}")
    orange = [c for c in colours if c[0] > 200 and 80 < c[1] < 200 and c[2] < 80]
    check(not orange, f"the cell cursor's orange is in the saved picture: {orange[:3]}")
    print(f"keyboard division saved as {width}x{height}, {len(colours)} colours, no orange")


NOTE_PAPER = (255, 246, 200)  # the note's paper
NOTE_TINT = (255, 222, 120)  # a tinted white
CURSOR_ORANGE = (255, 128, 0)


def near(colour, target, tolerance=4):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, target))


def note_shown(desktop, window):
    """True when the free area under the quotient (rows 2 to 8, columns 10 to 17) shows the
    note's paper rather than plain squared paper."""
    shot = desktop.screenshot()
    x, y, _, _ = desktop.geometry(window)
    for row in range(2, 9):
        for column in range(10, 18):
            cx, cy = cell_centre(row, column)
            for dx in range(-16, 17, 8):
                for dy in range(-16, 17, 8):
                    if near(desktop.pixel(shot, x + cx + dx, y + cy + dy), NOTE_PAPER):
                        return True
    return False


def cursor_at(desktop, window, row, column):
    """True when the keyboard cursor's orange frame lines the cell."""
    shot = desktop.screenshot()
    x, y, _, _ = desktop.geometry(window)
    cx, cy = cell_centre(row, column)
    return near(desktop.pixel(shot, x + cx, y + cy - 18), CURSOR_ORANGE, 30)


def case_note(desktop, args):
    """A wrong quotient digit shows the note in the free area under the quotient; F1 shows the
    question for the next cell and moves the cursor there; the saved picture has neither the
    note nor the tint."""
    main, cells, _, _ = start_division(desktop)
    x, y, _, _ = desktop.geometry(main)

    def park():
        # The pointer image over the board would cover cells: the pointer goes below the palette.
        px, py = palette_centre(9)
        desktop.run(["xdotool", "mousemove", str(x + px), str(y + py + 60)])

    check(not note_shown(desktop, main), "a note before any digit")
    row, column, digit = cells[0]
    desktop.click_in(main, palette_centre((digit + 1) % 10))
    desktop.click_in(main, cell_centre(row, column))
    park()
    wait_for("the note in the free area", lambda: note_shown(desktop, main))
    desktop.save_screenshot("note")
    desktop.click_in(main, palette_centre(digit))
    desktop.click_in(main, cell_centre(row, column))
    park()
    wait_for("the note gone after the right digit", lambda: not note_shown(desktop, main))

    # F1: the question for the cell the method writes next, the remainder under the 12.
    desktop.key("F1")
    wait_for("the note after F1", lambda: note_shown(desktop, main))
    wait_for("the cursor on the next cell", lambda: cursor_at(desktop, main, 1, 1))

    for row, column, digit in cells[1:]:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    result = wait_for_result_window(
        desktop, main, "note-result", "a division with a mistake to be red",
        lambda c: c[0] > 200 and c[1] < 80 and c[2] < 80)
    close_result_window(desktop, result)
    width, height, colours = first_saved_picture(desktop)
    check((width, height) == (18 * 40, 9 * 40), f"the saved board is {width}x{height}")
    marked = [c for c in colours if near(c, NOTE_PAPER) or near(c, NOTE_TINT)]
    check(not marked, f"the note's paper or tint is in the saved picture: {marked[:3]}")
    print(f"note shown and gone; saved picture {width}x{height} without note or tint")


def case_sounds(desktop, args):
    """Every one of the six cues heard, each several times in a row, in one recording."""
    main = start_to_main_window(desktop)
    desktop.start_recording()
    repeats = args.repeats
    # Seconds from one action to the next: longer than every cue but acierto.wav (1.6 s), whose
    # loudest part comes early and which is followed by no cue of its own kind.
    gap = args.gap
    threshold = 1000  # of 32768: clearly above the null sink's silence (0)
    heard = {}
    missed = []

    def cue(name, action):
        start = desktop.recorded_seconds()
        action()
        end = start + gap
        wait_for("the gap after the action", lambda: desktop.recorded_seconds() >= end,
                 timeout=gap + 20)
        peak = desktop.peak(start, end)
        heard.setdefault(name, []).append(peak)
        print(f"{name}: peak {peak}", flush=True)
        if peak < threshold:
            missed.append(name)

    # Silence first: the recording of nothing must be quiet, or no peak means anything.
    start = desktop.recorded_seconds()
    wait_for("a second of silence", lambda: desktop.recorded_seconds() >= start + 1.0)
    silence = desktop.peak(start, start + 1.0)
    check(silence < threshold // 4, f"the recording is not silent before any cue: {silence}")

    for _ in range(repeats):
        cue("boton.wav", lambda: desktop.click_in(main, button_centre(COMMAND1_LEFT[1])))
    for _ in range(repeats):
        cue("num.wav", lambda: desktop.click_in(main, palette_centre(7)))
    dividend, divisor, cells = DIVISION
    set_box(desktop, main, TEXT1, dividend)
    set_box(desktop, main, TEXT2, divisor)
    cue("empezar.wav", lambda: desktop.click_in(main, button_centre(COMMAND2_LEFT)))
    row, column, digit = cells[0]
    # A wrong digit in an empty cell, several times: a second wrong press on the same cell
    # is judged again.
    desktop.click_in(main, palette_centre((digit + 1) % 10))
    for _ in range(repeats):
        cue("fallo.wav", lambda: desktop.click_in(main, cell_centre(row, column)))
    # Right digits, each in a cell of its own; the last cell is kept for the finish.
    right = cells[: 1 + repeats]
    for row, column, digit in right:
        desktop.click_in(main, palette_centre(digit))
        cue("pulsa.wav", lambda: desktop.click_in(main, cell_centre(row, column)))
    for row, column, digit in cells[len(right):-1]:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    row, column, digit = cells[-1]
    desktop.click_in(main, palette_centre(digit))
    cue("acierto.wav", lambda: desktop.click_in(main, cell_centre(row, column)))
    close_result_window(desktop, desktop.wait_for_window("the result window", lambda w: w != main))
    # The finish cue once more, with a second division, and the start cue with it.
    set_box(desktop, main, TEXT1, "9")
    set_box(desktop, main, TEXT2, "2")
    cue("empezar.wav", lambda: desktop.click_in(main, button_centre(COMMAND2_LEFT)))
    desktop.click_in(main, palette_centre(1))
    desktop.click_in(main, cell_centre(1, 0))
    desktop.click_in(main, palette_centre(4))
    cue("acierto.wav", lambda: desktop.click_in(main, cell_centre(1, 10)))

    for name, peaks in heard.items():
        print(f"{name}: peaks {peaks} of 32768 (silence {silence})")
    check(not missed, f"cues not heard: {missed}")


def sink_state(desktop):
    """The state of the null sink ("RUNNING", "IDLE", "SUSPENDED"), as the sound server says."""
    for line in desktop.run(["pactl", "list", "short", "sinks"]).splitlines():
        fields = line.split("\t")
        if len(fields) >= 5 and fields[1] == "recorder":
            return fields[4]
    raise Failure("the sound server lists no recorder sink")


def playing_streams(desktop):
    return desktop.run(["pactl", "list", "short", "sink-inputs"]).strip()


def case_quiet_between_cues(desktop, args):
    """With 3 s between cues, each cue reaches the sound server and, once it has played out,
    leaves nothing playing: the sink is idle in between. (Nothing records the sink here: a
    recording of its monitor would keep it running.)"""
    main = start_to_main_window(desktop)
    wait_for("the sink idle before any cue", lambda: sink_state(desktop) != "RUNNING",
             timeout=5.0)
    actions = [("num.wav", lambda: desktop.click_in(main, palette_centre(3))),
               ("boton.wav", lambda: desktop.click_in(main, button_centre(COMMAND1_LEFT[1]))),
               ("num.wav", lambda: desktop.click_in(main, palette_centre(5))),
               ("boton.wav", lambda: desktop.click_in(main, button_centre(COMMAND1_LEFT[2])))]
    for name, action in actions:
        start = time.monotonic()
        action()
        wait_for(f"{name} playing", lambda: sink_state(desktop) == "RUNNING", timeout=3.0,
                 interval=0.02)
        # The cue is a fraction of a second; the output is given back within one more.
        wait_for(f"the sink idle after {name}", lambda: sink_state(desktop) != "RUNNING",
                 timeout=2.5, interval=0.05)
        released = time.monotonic() - start
        wait_for("the gap", lambda: time.monotonic() - start >= 3.0, timeout=5.0)
        check(sink_state(desktop) != "RUNNING", f"the sink runs again 3 s after {name}")
        streams = playing_streams(desktop)
        check(not streams, f"a stream is still open 3 s after {name}: {streams}")
        print(f"{name}: sink idle {released:.2f} s after the click", flush=True)


def case_spanish_context_menu(desktop, args):
    """Qt's own entry-box menu speaks Spanish under a Spanish locale."""
    main = start_to_main_window(desktop, env=desktop.make_locale("es_ES"))
    check("not UTF-8" not in desktop.program_stderr(), "the Spanish locale is in effect")
    set_box(desktop, main, TEXT1, "45")
    # Qt's menu takes its mnemonics from the translation: "&Deshacer" answers to D, while the
    # English "&Undo" has U and no English item answers to D.
    point = (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), twips_to_pixels(735 // 2))
    desktop.click_in(main, point, button=3)
    menu = desktop.wait_for_window("the context menu", lambda w: w != main)
    desktop.save_screenshot("context-menu-es")
    desktop.key("d")
    wait_for("the context menu to close", lambda: menu not in desktop.program_windows())
    text = read_box(desktop, main, TEXT1)
    check(text != "45", "'Deshacer' (D) in the context menu undid the typing")
    print(f"'Deshacer' chosen with D: the box went from '45' to {text!r}")


def case_missing_assets(desktop, args):
    """One line on standard error per missing or unreadable asset file, and no dialog."""
    def damage(folder):
        os.remove(os.path.join(folder, "numerosgifs", "7.gif"))
        with open(os.path.join(folder, "numerosgifsmal", "3.gif"), "wb") as f:
            f.write(b"GIF89a this is not a picture")
        os.remove(os.path.join(folder, "idioma", "ayuda.txt"))
    folder = desktop.install_program(damage)
    desktop.start_program(folder)
    title = desktop.title_window()
    x, y, w, h = desktop.geometry(title)
    desktop.click(x + w // 2, y + h // 2)
    main = desktop.main_window()
    wait_for("the title window to close", lambda: title not in desktop.program_windows())
    check(desktop.program_windows() == [main], "no window but the main window (no dialog)")
    stderr = desktop.program_stderr()
    print(f"standard error:\n{stderr}")
    lines = stderr.splitlines()
    for relative in ("numerosgifs/7.gif", "numerosgifsmal/3.gif", "idioma/ayuda.txt"):
        path = os.path.join(folder, relative)
        naming = [line for line in lines if path in line]
        check(len(naming) == 1, f"{len(naming)} lines name {path}, expected one")
    for relative in ("numerosgifs/6.gif", "numerosgifsmal/4.gif"):
        check(relative not in stderr, f"an intact file is named: {relative}")


def window_picture(desktop, window):
    """The window's client area as ((width, height), RGB bytes)."""
    x, y, w, h = desktop.geometry(window)
    shot = desktop.screenshot()
    return (w, h), b"".join(shot[((y + row) * desktop.width + x) * 3:
                                 ((y + row) * desktop.width + x + w) * 3] for row in range(h))


def result_window_of_nine_by_two(desktop, main):
    """Writes 9 / 2 without a mistake; the picture of the result window that answers it."""
    # The dividend box holds its one first digit: Backspace takes it.
    desktop.click_in(main, (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), 20))
    desktop.key("End", "BackSpace")
    desktop.type_text("9")
    desktop.click_in(main, button_centre(COMMAND2_LEFT))  # the divisor is 2 at start
    for row, column, digit in ((1, 0, 1), (1, 10, 4)):  # 9 / 2: remainder 1, quotient 4
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    result = desktop.wait_for_window("the result window", lambda w: w != main)
    wait_until_settled(desktop, result)
    # Its button draws its focus once the window manager hands the window the keyboard.
    wait_for("the keyboard focus on the result window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(result))
    return painted_picture(desktop, result, "the result window", PRAISE_BLUE)


def painted_picture(desktop, window, what, colour, at=(0, 0)):
    """The window's picture once it is painted and steady. Mapped is not painted: until a window's
    first paint reaches the screen, X shows what lay under it, as steady as any picture; painted,
    the pixel at `at` has the window's own colour."""
    last = [None]

    def ready():
        now = window_picture(desktop, window)
        (width, _), data = now
        i = (at[1] * width + at[0]) * 3
        if tuple(data[i:i + 3]) != colour:
            last[0] = None
            return None
        same = now == last[0]
        last[0] = now
        return same and now
    return wait_for(f"{what} to be painted", ready, interval=0.2)


def start_button_tooltip(desktop, main):
    """The picture of the start button's tooltip, shown by resting the pointer on the button."""
    x, y, _, _ = desktop.geometry(main)

    def move_to(point):
        desktop.run(["xdotool", "mousemove", str(x + point[0]), str(y + point[1])])
    move_to(cell_centre(8, 17))  # from elsewhere, so that the rest on the button is a new one
    move_to(button_centre(COMMAND2_LEFT))
    tip = desktop.wait_for_window("the start button's tooltip",
                                  lambda w: w != main and desktop.geometry(w)[2] > 0)
    picture = painted_picture(desktop, tip, "the tooltip", TOOLTIP_BASE, at=(2, 2))
    move_to(cell_centre(8, 17))
    wait_for("the tooltip to go", lambda: tip not in desktop.program_windows())
    return picture


def texts_shown(desktop, folder, env=None, arguments=(), shot=None):
    """The start button's tooltip and the result window of 9 / 2, as pictures, in one run; a
    screenshot of the result window is kept under the name shot."""
    # 9 / 2 is written in the abbreviated method's cells, whatever method the set names.
    arguments = tuple(arguments) + ("--method", "abreviado")
    desktop.start_program(folder, env=env, arguments=arguments)
    main = start_to_main_window_of_running(desktop)
    tooltip = start_button_tooltip(desktop, main)
    result = result_window_of_nine_by_two(desktop, main)
    if shot:
        desktop.save_screenshot(shot)
    stderr = desktop.program_stderr()
    desktop.end_program()
    return tooltip, result, stderr


def language_as_spanish_files(code):
    """A change of the program folder: the texts of the set code take the place of the Spanish
    ones, so that a program that knows no other language shows them."""
    def change(folder):
        texts = os.path.join(folder, "idioma")
        for name in os.listdir(os.path.join(texts, code)):
            shutil.copyfile(os.path.join(texts, code, name), os.path.join(texts, name))
    return change


def check_shows_language(desktop, code, env, arguments):
    """Under env and arguments, the tooltip and the result window are those of a program whose
    only texts are those of the set code, pixel for pixel, and differ from the Spanish ones."""
    tooltip, result, stderr = texts_shown(desktop, desktop.install_program(name="shipped"),
                                          env, arguments, shot=f"result-{code}")
    check("idioma" not in stderr, f"no text file falls back, got:\n{stderr}")
    only, only_result, _ = texts_shown(
        desktop, desktop.install_program(language_as_spanish_files(code), name="only-" + code),
        env, ("--language", "es"))
    spanish, spanish_result, _ = texts_shown(desktop, desktop.install_program(name="spanish"))
    for what, shown, expected, other in (("tooltip", tooltip, only, spanish),
                                         ("result window", result, only_result, spanish_result)):
        check(shown == expected, f"the {what} is not the one of the texts of {code}")
        check(shown != other, f"the {what} is the Spanish one")
    print(f"tooltip {tooltip[0][0]}x{tooltip[0][1]} and result window {result[0][0]}x"
          f"{result[0][1]} as with the texts of {code} alone")


def case_french_desktop(desktop, args):
    """Under a French desktop the start button's tooltip and the result window speak French."""
    check_shows_language(desktop, "fr", desktop.make_locale("fr_FR"), ())


def case_german_desktop(desktop, args):
    """Under an Austrian German desktop, which has no set of its own, the start button's
    tooltip and the result window speak the German set."""
    check_shows_language(desktop, "de", desktop.make_locale("de_AT"), ())


def case_catalan_option(desktop, args):
    """With --language ca the start button's tooltip and the result window speak Catalan."""
    check_shows_language(desktop, "ca", None, ("--language", "ca"))


def case_text_encodings(desktop, args):
    """Texts saved as UTF-16 with a byte-order mark and old Mac line ends (CR) show as the
    shipped UTF-8 ones: the result window of the same division is the same, pixel for pixel."""
    def resave(folder):
        for name, encoding in (("mensajebienmal.txt", "utf-16-le"), ("ayuda.txt", "utf-16-be")):
            path = os.path.join(folder, "idioma", name)
            with open(path, encoding="utf-8", newline="") as f:
                lines = f.read().splitlines()
            with open(path, "wb") as f:
                bom = b"\xff\xfe" if encoding.endswith("le") else b"\xfe\xff"
                f.write(bom + "\r".join(lines).encode(encoding))

    def result_window_picture(folder):
        desktop.start_program(folder)
        main = start_to_main_window_of_running(desktop)
        picture = result_window_of_nine_by_two(desktop, main)
        desktop.end_program()
        return picture

    shipped = result_window_picture(desktop.install_program(name="utf8"))
    resaved = result_window_picture(desktop.install_program(resave, name="utf16"))
    check(shipped[0] == resaved[0], f"result windows of {shipped[0]} and {resaved[0]}")
    differing = sum(a != b for a, b in zip(shipped[1], resaved[1]))
    print(f"result window {shipped[0][0]}x{shipped[0][1]}: {differing} bytes differ")
    check(differing == 0, "the UTF-16 texts show differently from the UTF-8 ones")


# Roles of what a person works with; everything else (frames, fillers) only holds or draws.
CONTROL_ROLES = {"push button", "toggle button", "radio button", "check box", "text", "entry",
                 "table", "spin button", "combo box"}


def print_tree(tree):
    cells = [n for n in tree if n["role"] == "table cell"]
    for node in tree:
        if node["role"] == "table cell":
            if node is cells[0]:
                print(f"{'  ' * node['depth']}... {len(cells)} table cells, the first "
                      f"{node['name']!r} ({node['description']!r})")
            continue
        states = ", ".join(s for s in node["states"] if s in ("focused", "checked", "showing"))
        print(f"{'  ' * node['depth']}[{node['role']}] {node['name']!r}"
              + (f" ({node['description']!r})" if node["description"] else "")
              + (f" {{{states}}}" if states else ""))


def wait_for_events(reader, what, until):
    """Collects the reader's events until until(events) holds; returns them all."""
    heard = []

    def arrived():
        heard.extend(reader.ask("events"))
        return until(heard)
    wait_for(what, arrived, interval=0.1)
    return heard


def type_problem_and_enter(desktop, dividend, divisor, enter=True):
    # The focus starts on Command1(0); five Tabs reach the dividend box.
    desktop.key(*["Tab"] * 5)
    desktop.key("Home", *["Delete"] * 8)
    desktop.type_text(dividend)
    desktop.key("Tab", "Home", *["Delete"] * 8)
    desktop.type_text(divisor)
    if enter:
        desktop.key("Return")


def is_cell(event, row, column):
    return (event.get("role") == "table cell" and event.get("row") == row
            and event.get("column") == column)


def case_screen_reader(desktop, args):
    """The main window through AT-SPI, as a screen reader reads it: every control named, each
    name its own; after Enter the focus on the board's cursor cell, one focus event per arrow
    key on the neighbouring cell; a wrong and a right digit heard in the cell's name, the wrong
    one's note announced once; the palette's digit in hand checked."""
    main = start_to_main_window(desktop)
    reader = desktop.start_reader()
    tree = reader.ask("tree")
    print("the main window as AT-SPI shows it:")
    print_tree(tree)
    controls = [n for n in tree if n["role"] in CONTROL_ROLES and "showing" in n["states"]]
    unnamed = [n["role"] for n in controls if not n["name"].strip()]
    check(not unnamed, f"controls without a name: {unnamed}")
    names = [n["name"] for n in controls]
    repeated = sorted({name for name in names if names.count(name) > 1})
    check(not repeated, f"names given to more than one control: {repeated}")
    roles = [n["role"] for n in controls]
    for role, count in (("push button", 7), ("text", 2), ("radio button", 10)):
        check(roles.count(role) == count, f"{roles.count(role)} controls of role {role!r}, "
              f"expected {count}")
    # The board is a group of cells, not a table, so that Orca never reads a whole row of it.
    table = next(n for n in tree if n["name"] == "Cuadrícula de la división")
    check(table["role"] == "panel", f"the board is a {table['role']}")
    check(len([n for n in tree if n["role"] == "table cell"]) == 9 * 18,
          "the board's table has a cell for each of its 9 x 18 cells")

    dividend, divisor, cells = DIVISION
    reader.ask("events")
    type_problem_and_enter(desktop, dividend, divisor)
    heard = wait_for_events(reader, "the focus on the board's cursor cell",
                            lambda e: any(x["type"] == "focus:" and is_cell(x, 1, 10) for x in e))
    focus = [x for x in heard if x["type"] == "focus:"][-1]
    print(f"after Enter the focus is on {focus['role']} {focus['name']!r} "
          f"({focus['description']!r})")
    check(is_cell(focus, 1, 10), f"after Enter the focus is on {focus}")
    check("focused" in focus["states"], "the focused cell says it is focused")
    check(focus["name"] == "vacía, cociente" and focus["description"] == "fila 2, columna 11",
          f"the first quotient cell reads {focus['name']!r}, {focus['description']!r}")
    statement = reader.ask("tree")
    table = next(n for n in statement if n["name"].startswith("Cuadrícula de la división"))
    check(table["description"] == f"{dividend} entre {divisor}"
          and table["name"] == f"Cuadrícula de la división, {dividend} entre {divisor}",
          f"the board names the problem: {table['name']!r}, {table['description']!r}")

    # Arrow keys and digits, each key waited for: every one focuses one cell, the neighbour for
    # an arrow, the same cell for a digit (made anew, so that the screen reader speaks what it
    # now holds). Whatever a key sent comes before the next key's event.
    row, column, digit = cells[0]  # the first quotient digit, at (1, 10)
    wrong = (digit + 1) % 10
    right_row, right_column, right_digit = cells[1]  # (1, 11)
    # A cell says what it holds, then its job; the cells under the quotient take no digit.
    steps = [("Right", (1, 11, "vacía, cociente")), ("Down", (2, 11, "vacía")),
             ("Left", (2, 10, "vacía")), ("Up", (1, 10, "vacía, cociente")),
             (str(wrong), (1, 10, f"{wrong} equivocada, cociente")),
             ("Right", (1, 11, "vacía, cociente")),
             (str(right_digit), (1, 11, f"{right_digit} correcta, cociente")),
             ("Left", (1, 10, f"{wrong} equivocada, cociente"))]
    heard = []
    for key, (want_row, want_column, want_name) in steps:
        desktop.key(key)
        heard += wait_for_events(
            reader, f"the focus on ({want_row}, {want_column}) after {key}",
            lambda e: any(x["type"] == "focus:" and is_cell(x, want_row, want_column)
                          and x["name"] == want_name for x in e))
    focused = [(x.get("row"), x.get("column"), x.get("name")) for x in heard
               if x["type"] == "focus:"]
    print(f"focus events for {[key for key, _ in steps]}: {focused}")
    check(focused == [cell for _, cell in steps], "one focus event per key, on its cell")
    # The wrong digit's note comes into view once, as a notification a screen reader speaks;
    # the moves after it do not bring it again.
    notes = [x["name"] for x in heard if x["type"] == "object:state-changed:showing"
             and x.get("role") == "notification" and x["detail1"] == 1]
    print(f"notifications shown: {notes}")
    check(notes == [f"¿Cuántas veces cabe el {divisor} en el 12?"],
          f"the note of the wrong digit announced once, got {notes}")
    desktop.key("Right")  # back to the right digit
    wait_for_events(reader, "the focus back on the right digit",
                    lambda e: any(x["type"] == "focus:" and is_cell(x, right_row, right_column)
                                  for x in e))
    cell = reader.ask(f"cell {right_row} {right_column}")
    check(cell["name"] == f"{right_digit} correcta, cociente" and "focused" in cell["states"],
          f"the cell read afresh: {cell}")
    checked = [n["name"] for n in reader.ask("tree")
               if n["role"] == "radio button" and "checked" in n["states"]]
    check(checked == [str(right_digit)], f"the palette's checked digits: {checked}")
    print(f"cell ({right_row}, {right_column}) reads {cell['name']!r}; palette checks {checked}")

    # The rest of the division from the keyboard; the result window is named by the division in
    # full and its count.
    at = (right_row, right_column)
    for row, column, digit in [cells[0]] + cells[2:]:
        desktop.key(*arrow_keys(at, (row, column)), str(digit))
        at = (row, column)
    dialog = wait_for("the result window in the tree", lambda: next(
        (n for n in reader.ask("tree") if n["role"] == "dialog"), None))
    print(f"the result window: [{dialog['role']}] {dialog['name']!r}")
    check(dialog["name"] == "1234 entre 5 es 246 y sobran 4. Cifras equivocadas: 1",
          f"the result window is named {dialog['name']!r}")


def case_orca(desktop, args):
    """Orca, headless with its speech going to a dummy voice and written to its debug log,
    speaks the board's cell an arrow key moves to, the digit written there, and the note of a
    wrong digit."""
    main = start_to_main_window(desktop)
    dividend, divisor, cells = DIVISION
    # Typed before Orca starts: Orca sees every key first, and a slow machine would wait on it.
    type_problem_and_enter(desktop, dividend, divisor, enter=False)
    log = desktop.start_orca()

    def spoken(*words):
        lines = [line for line in read_text(log).splitlines() if "SPEECH OUTPUT" in line]
        return [line for line in lines if all(word in line for word in words)]
    def settled():
        # Orca has done with what came before: its log stays the same for a second. A key
        # pressed while it is busy waits for it in the program, and may time out there.
        sizes = []
        return wait_for("Orca to settle", lambda: (
            sizes.append(os.path.getsize(log)) or len(sizes) > 10
            and len(set(sizes[-10:])) == 1), timeout=120, interval=0.1)
    settled()
    desktop.key("Return")
    # Entering the board, Orca names it with the problem, then the cursor's cell.
    wait_for("Orca to speak the board and its problem",
             lambda: spoken(f"{dividend} entre {divisor}"), timeout=120)
    settled()
    desktop.key("Right")
    said = wait_for("Orca to speak the cell to the right", lambda: spoken("fila 2, columna 12"),
                    timeout=120)
    print(f"after Right Orca said: {said[-1]}")
    row, column, digit = cells[1]
    settled()
    desktop.key(str(digit))
    said = wait_for("Orca to speak the digit written", lambda: spoken(f"{digit} correcta"),
                    timeout=120)
    print(f"after {digit} Orca said: {said[-1]}")
    # A wrong digit back in the first quotient cell: its note is spoken as it appears.
    row, column, digit = cells[0]
    settled()
    desktop.key("Left", str((digit + 1) % 10))
    question = f"¿Cuántas veces cabe el {divisor} en el 12?"
    said = wait_for("Orca to speak the note", lambda: spoken(question), timeout=120)
    print(f"after a wrong {(digit + 1) % 10} Orca said: {said[-1]}")

# 845 : 13 = 65 remainder 0, abbreviated: the cells in the order the method writes them, each with
# its digit and the job the cell says.
ORCA_DIVISION = ("845", "13", [(6, "cociente"), (6, "resto"), (0, "resto"), (5, "cifra bajada"),
                               (5, "cociente"), (0, "resto"), (0, "resto")])


def case_orca_division(desktop, args):
    """One whole division by keyboard alone with Orca speaking, 845 : 13 with one wrong digit: the
    problem heard as the board is entered, at most three utterances for any arrow key, Home and
    End, F2 telling where the cursor is, the space bar to every next cell, whose job is heard,
    and no F1 at all: the record counts no help."""
    main = start_to_main_window(desktop)
    dividend, divisor, cells = ORCA_DIVISION
    problem = f"{dividend} entre {divisor}"
    type_problem_and_enter(desktop, dividend, divisor, enter=False)
    log = desktop.start_orca()
    press = orca_keys(desktop, log)
    # Orca takes up the window it finds focused only at the first key it sees; focus events the
    # program sends before then are queued and replayed after it has presented the focus itself,
    # so the board would be heard twice. A child's Orca has long done so: a key the entry box
    # ignores does it here, before the division starts.
    said = press("Shift_L")
    check(any("Repartix" in line and "frame" in line for line in said),
          f"Orca takes up the program's window: {said}")
    said = press("Return")
    first = next((i for i, line in enumerate(said) if problem in line), None)
    check(first is not None, f"entering the board, the problem is heard: {said}")
    cell = next((i for i, line in enumerate(said) if "vacía, cociente" in line), None)
    check(cell is not None and first < cell, "the problem before the cell")
    heard = sum(problem in line for line in said)
    print(f"the problem heard {heard} time(s) on entry")
    check(heard == 1, f"the problem heard {heard} times on entry")

    # Every arrow key: the cell with its job, and its place; never the whole row.
    counts = {}
    for key, words in (("Right", "vacía, cociente"), ("Left", "vacía, cociente"),
                       ("Down", "vacía"), ("Up", "vacía, cociente"), ("Up", "1, divisor"),
                       ("Right", "3, divisor"), ("Down", "vacía, cociente"),
                       ("Left", "vacía, cociente")):
        said = press(key)
        counts.setdefault(key, []).append(len(said))
        check(any(words in line for line in said), f"after {key} Orca said {said}")
        check(len(said) <= 3, f"{key} gave {len(said)} utterances")
    print(f"utterances per arrow key: {counts}")
    said = press("Home")
    check(any("vacía, resto" in line for line in said)
          and any("fila 2, columna 1." in line for line in said),
          f"Home goes to the first remainder digit: {said}")
    said = press("End")
    check(any("fila 2, columna 12." in line for line in said),
          f"End goes to the last quotient digit: {said}")
    said = press("F2")
    check(any(problem in line and "primera cifra del cociente" in line for line in said),
          f"F2 tells the problem and the step: {said}")

    # The division, every cell reached with the space bar; one wrong quotient digit first.
    said = press("space")
    check(any("vacía, cociente" in line for line in said), f"space to the first cell: {said}")
    said = press("7")
    check(any("7 equivocada" in line for line in said), f"the wrong digit heard: {said}")
    digit, job = cells[0]
    said = press(str(digit))
    check(any(f"{digit} corregida" in line for line in said), f"the digit corrected: {said}")
    for number, (digit, job) in enumerate(cells[1:], 1):
        said = press("space")
        check(any(job in line for line in said), f"space to the cell of the {job}: {said}")
        said = press(str(digit))
        # The last digit ends the division: the result window speaks instead.
        check(number == len(cells) - 1 or any(f"{digit} correcta" in line for line in said),
              f"{digit} written as the {job}: {said}")
    lines = wait_for("the division in the record",
                     lambda: len(r := record_lines(desktop)) >= 2 and r)
    row = dict(zip(lines[0], lines[-1]))
    print(f"the record: {row['cifras_mal']} wrong, {row['ayudas']} help")
    check((row["dividendo"], row["divisor"], row["cifras_mal"], row["ayudas"])
          == (dividend, divisor, "1", "0"), f"the record's line: {row}")
    with open(log, encoding="utf-8", errors="replace") as f:
        transcript = [line.split("SPEECH OUTPUT:", 1)[1].strip() for line in f
                      if "SPEECH OUTPUT" in line]
    print("Orca's transcript from the start of the division:")
    print("\n".join(transcript))


def sharp_digit_at_scale_2(desktop, main):
    """At scale 2 a digit written on the board is drawn at the screen's own pixels. A board blown
    up from one pixel per 15 twips shows every 2 x 2 block of its pixels in one colour; a sharp
    one has blocks of two colours wherever an edge of the digit runs through them."""
    x, y, w, h = desktop.geometry(main)

    def scaled(point):
        return 2 * point[0], 2 * point[1]

    desktop.click_in(main, scaled(button_centre(COMMAND2_LEFT)))  # 4 : 2, the boxes at start
    desktop.click_in(main, scaled(palette_centre(2)))
    desktop.click_in(main, scaled(cell_centre(1, 10)))  # the quotient's 2
    desktop.run(["xdotool", "mousemove", str(x + w - 4), str(y + h - 4)])  # no digit in hand
    left, top = scaled(cell_centre(1, 10))
    left, top = x + left - 40, y + top - 40  # the cell's 80 x 80 device pixels

    def mixed_blocks():
        # Inside the cursor's frame, the grid lines and the bracket.
        shot = desktop.screenshot()
        count = 0
        for by in range(top + 10, top + 70, 2):
            for bx in range(left + 10, left + 70, 2):
                block = {desktop.pixel(shot, bx + dx, by + dy) for dx in (0, 1) for dy in (0, 1)}
                count += len(block) > 1
        return count
    inked_blocks = wait_for("the digit written", lambda: (n := mixed_blocks()) >= 20 and n)
    desktop.save_screenshot("scale2-digit")
    print(f"the written 2 at scale 2: {inked_blocks} of 900 blocks of 2 x 2 device pixels "
          f"hold two colours")


# 4218 : 6 in the English layout, in the order the method writes it: the quotient's 7 above the
# 2, its product 42 from the units, the 1 brought down beside the difference 0 (left out), the
# quotient's 0 above the 1, the 8 brought down, the 3 above the 8, its product 18, the remainder 0.
ENGLISH_DIVISION = ("4218", "6", [(0, 2, 7), (2, 2, 2), (2, 1, 4), (3, 3, 1), (0, 3, 0),
                                  (3, 4, 8), (0, 4, 3), (4, 4, 8), (4, 3, 1), (5, 4, 0)])


def case_english_layout(desktop, args):
    """Under an English desktop the program writes divisions as English-speaking schools do, the
    quotient above the dividend: 4218 : 6 with one wrong digit of the first product (the 4 of
    42, under the 4 of the dividend), whose note asks for the product with the quotient digit
    first, as every note does, its sign spoken as a word; then finished; the record names the
    method."""
    row = wrong_digit_heard(desktop, "en_GB", ENGLISH_DIVISION, 2, "What is 7 times 6?",
                            "english-layout-result")
    check((row["dividendo"], row["divisor"], row["cociente"], row["resto"], row["estado"])
          == ("4218", "6", "703", "0", "terminada"), f"the record's division is {row}")
    check(row["metodo"] == "english", f"the English set's division written {row['metodo']!r}")
    check(row["multiplicacion"] == "1", f"the wrong product digit counted as {row}")


# 845 : 13 in Mexico's casita, in the order the method writes it: the quotient's 6 above the 4,
# the remainder 06 from the units, the 5 brought down beside it, the 5 above the 5, the last
# remainder 00.
CASITA_DIVISION = ("845", "13", [(0, 3, 6), (2, 3, 6), (2, 2, 0), (2, 4, 5), (0, 4, 5),
                                 (3, 4, 0), (3, 3, 0)])


def case_casita(desktop, args):
    """Under a Mexican desktop the Latin-American set writes divisions in the casita, as its line
    for Mexico names: 845 : 13 with a quotient digit too big first (an 8 above the 4), whose note
    asks how many times 13 goes into 84, then finished; the record counts the one mistake of a
    division written in the casita."""
    row = wrong_digit_heard(desktop, "es_MX", CASITA_DIVISION, 0,
                            "¿Cuántas veces cabe el 13 en el 84?", "casita-result")
    check((row["dividendo"], row["divisor"], row["cociente"], row["resto"], row["estado"])
          == ("845", "13", "65", "0", "terminada"), f"the record's division is {row}")
    check(row["metodo"] == "casita", f"the Mexican desktop's division written {row['metodo']!r}")
    check(row["cociente_grande"] == "1", f"the wrong quotient digit counted as {row}")


# 4218 : 6 the way Spanish schools write it, every digit right, as (row, column, digit).
SCHOOL_ZERO = ("4218", "6", [(1, 10, 7), (1, 1, 0), (1, 2, 1), (1, 11, 0), (1, 3, 8),
                             (1, 12, 3), (2, 3, 0)])


def click_division(desktop, main, division, wrong_first=0):
    """Types the division into the boxes, starts it and writes it with clicks, its first cell
    first given wrong_first wrong digits; closes the result window with Enter."""
    dividend, divisor, cells = division
    set_box(desktop, main, TEXT1, dividend)
    set_box(desktop, main, TEXT2, divisor)
    desktop.click_in(main, button_centre(COMMAND2_LEFT))
    row, column, digit = cells[0]
    for wrong in range(1, wrong_first + 1):
        desktop.click_in(main, palette_centre((digit + wrong) % 10))
        desktop.click_in(main, cell_centre(row, column))
    for row, column, digit in cells:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    result = desktop.wait_for_window("the result window", lambda w: w != main)
    wait_for("the keyboard focus on the result window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(result))
    close_result_window(desktop, result)


def case_notebook_reader(desktop, args):
    """Two divisions finished, then the browse buttons through AT-SPI: Shift+Tab from the
    dividend box reaches the next-division button, then the previous one, as they stand on
    screen; Enter on a button pages, the page is announced once, and the board's table holds
    the shown division's cells, not those of the last one written."""
    main = start_to_main_window(desktop)
    click_division(desktop, main, DIVISION, wrong_first=1)
    click_division(desktop, main, SCHOOL_ZERO)
    reader = desktop.start_reader()
    reader.ask("events")
    desktop.click_in(main, (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), 20))
    wait_for_events(reader, "the focus on the dividend box",
                    lambda e: any(x["type"] == "focus:" and x["name"] == "dividendo" for x in e))
    buttons = []
    for name in ("división siguiente", "división anterior"):
        desktop.key("shift+Tab")
        heard = wait_for_events(reader, f"the focus on {name!r}", lambda e: any(
            x["type"] == "focus:" and x["role"] == "push button" for x in e))
        buttons += [x["name"] for x in heard if x["type"] == "focus:"]
    print(f"Shift+Tab from the dividend box: {buttons}")
    check(buttons == ["división siguiente", "división anterior"],
          f"Shift+Tab from the dividend box focused {buttons}")

    # Enter on "anterior" twice: from the first page it wraps to the last, then the first.
    pages = ["división 2 de 2: 4218 entre 6, sin cifras equivocadas",
             "división 1 de 2: 1234 entre 5, 1 cifra equivocada"]
    heard = []
    for page in pages:
        desktop.key("Return")
        heard += wait_for_events(reader, f"the page {page!r} announced", lambda e: any(
            x["type"] == "object:state-changed:showing" and x.get("role") == "notification"
            and x["detail1"] == 1 and x["name"] == page for x in e))
    announced = [x["name"] for x in heard if x["type"] == "object:state-changed:showing"
                 and x.get("role") == "notification" and x["detail1"] == 1]
    print(f"pages announced: {announced}")
    check(announced == pages, f"each page announced once, got {announced}")
    dividend, divisor, cells = DIVISION
    # "1, dividendo": the digit, then which number it belongs to.
    statement = [reader.ask(f"cell 0 {column}")["name"].split(",")[0]
                 for column in range(len(dividend))]
    statement.append(reader.ask("cell 0 10")["name"].split(",")[0])
    row, column, digit = cells[0]
    first = reader.ask(f"cell {row} {column}")["name"]
    table = next(n for n in reader.ask("tree") if n["name"].startswith("Cuadrícula de la división"))
    print(f"the table while 1234 : 5 is shown: {statement}, ({row}, {column}) {first!r}, "
          f"described {table['description']!r}")
    check(statement == list(dividend) + [divisor], f"the statement row reads {statement}")
    check(first == f"{digit} corregida, cociente", f"the first quotient cell reads {first!r}")
    check(table["description"] == pages[-1], f"the table is described {table['description']!r}")
    check(table["name"] == f"Cuadrícula de la división, {pages[-1]}",
          f"the board is named {table['name']!r}")


def case_orca_notebook(desktop, args):
    """Orca speaks what Enter on the start button does, the note of a twice wrong digit with its
    signs in words, the result window's name with the division in full, and the page the
    browse buttons turn to."""
    main = start_to_main_window(desktop)
    dividend, divisor, cells = DIVISION
    # Typed, and the start button reached, before Orca starts: Orca sees every key first.
    type_problem_and_enter(desktop, dividend, divisor, enter=False)
    desktop.key("Tab")
    wait_for("the start button to show the focus",
             lambda: focused_button(desktop, main, COMMAND2_LEFT), timeout=5)
    log = desktop.start_orca()

    def said_since(mark, *words):
        lines = [line for line in read_text(log)[mark:].splitlines() if "SPEECH OUTPUT" in line]
        return [line for line in lines if all(word in line for word in words)]

    def settled():
        # Orca's log stays the same for a second: it has done with what came before.
        sizes = []
        wait_for("Orca to settle", lambda: (
            sizes.append(os.path.getsize(log)) or len(sizes) > 10
            and len(set(sizes[-10:])) == 1), timeout=120, interval=0.1)
        return len(read_text(log))

    mark = settled()
    desktop.key("Return")
    said = wait_for("Orca to speak the board after Enter on the start button",
                    lambda: said_since(mark, "cociente"), timeout=120)
    print(f"after Enter on the start button Orca said: {said[0]}")

    row, column, digit = cells[0]
    wrong = (digit + 1) % 10
    mark = settled()
    desktop.key(str(wrong))
    wait_for("Orca to speak the first note", lambda: said_since(mark, "¿Cuántas veces"),
             timeout=120)
    mark = settled()
    desktop.key(str(wrong))
    reason = f"{wrong} por {divisor} es {wrong * int(divisor)}, que es más que 12"
    said = wait_for("Orca to speak the reason with its signs in words",
                    lambda: said_since(mark, reason), timeout=120)
    print(f"after a second wrong {wrong} Orca said: {said[0]}")
    check(not said_since(mark, f"{wrong} x {divisor}"), "Orca read an x between numbers")

    at = (row, column)
    for row, column, digit in cells:
        # One cell at a time: a key pressed while Orca is busy waits for it in the program.
        mark = settled()
        desktop.key(*arrow_keys(at, (row, column)), str(digit))
        at = (row, column)
    name = "1234 entre 5 es 246 y sobran 4. Cifras equivocadas: 2"
    said = wait_for("Orca to speak the result window's name", lambda: said_since(mark, name),
                    timeout=120)
    print(f"the result window: Orca said {said[0]}")

    result = desktop.wait_for_window("the result window", lambda w: w != main)
    wait_for("the keyboard focus on the result window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(result))
    close_result_window(desktop, result)
    desktop.click_in(main, (twips_to_pixels(TEXT1[0] + TEXT1[1] // 2), 20))
    desktop.key("shift+Tab", "shift+Tab")
    wait_for("the previous-division button to show the focus",
             lambda: focused_button(desktop, main, COMMAND1_LEFT[4]), timeout=5)
    mark = settled()
    desktop.key("Return")
    page = "división 1 de 1: 1234 entre 5, 2 cifras equivocadas"
    said = wait_for("Orca to speak the page shown", lambda: said_since(mark, page), timeout=120)
    print(f"Enter on the previous-division button: Orca said {said[0]}")


def orca_keys(desktop, log):
    """Once Orca has spoken its first words: a key press that returns what Orca said for it,
    having waited for the words given to be among it, then for Orca's log to stay the same for a
    second (Orca echoes the key first and may speak the rest after a pause)."""
    def spoken():
        return [line.split("SPEECH OUTPUT:", 1)[1].strip() for line in read_text(log).splitlines()
                if "SPEECH OUTPUT" in line]

    def press(key, *words):
        before = len(spoken())
        desktop.key(key)
        wait_for(f"Orca to speak {words} after {key}", lambda: all(
            any(word in line for line in spoken()[before:]) for word in words), timeout=120)
        sizes = []
        wait_for("Orca to speak and settle", lambda: (
            sizes.append(os.path.getsize(log)) or len(sizes) > 10
            and len(set(sizes[-10:])) == 1 and len(spoken()) > before), timeout=120,
            interval=0.1)
        said = spoken()[before:]
        print(f"{key}: {len(said)} utterances: {' | '.join(said)}")
        return said

    wait_for("Orca to settle", lambda: "SPEECH OUTPUT" in read_text(log), timeout=120)
    return press


def case_orca_over(desktop, args):
    """With Orca, a division left by the way out is still heard: the arrow keys read its grey
    solution cell by cell, a wrong digit with the right one beside it, a digit key writes nothing,
    and F3 says the last note again; then a saved division paged to is reached with the keyboard
    and its cells read as they were finished."""
    main, cells, x, y = start_division(desktop)
    # A division finished by mouse first, before Orca starts, so that there is one to page to.
    for row, column, digit in cells:
        desktop.click_in(main, palette_centre(digit))
        desktop.click_in(main, cell_centre(row, column))
    result = wait_for_result_window(desktop, main, "orca-over-result", "a division without a "
                                    "mistake to be blue", lambda c: c[2] > 150 and c[0] < 100)
    close_result_window(desktop, result)
    dividend, divisor, _ = DIVISION
    set_box(desktop, main, TEXT1, dividend)
    set_box(desktop, main, TEXT2, divisor)
    press = orca_keys(desktop, desktop.start_orca())
    # Orca takes up the focused window at the first key it sees.
    press("Shift_L")
    press("Return", f"{dividend} entre {divisor}")
    # 1234 : 5 = 246: a right 2, then a wrong 1 where the 4 goes, and the way out.
    press("2", "2 correcta")
    press("Right")
    press("1", "1 equivocada")
    press("Escape", "¿Dejas esta división?")
    press("Escape", "División dejada")
    said = press("Right", "6 solución, cociente", "fila 2, columna 13")
    said = press("Left", "1 equivocada, 4 solución, cociente")
    # A digit writes nothing there; the last note is heard again, not counted as help.
    def cell_pixels(row, column):
        shot = desktop.screenshot()
        cx, cy = cell_centre(row, column)
        return [desktop.pixel(shot, x + cx + dx, y + cy + dy)
                for dx in range(-18, 19) for dy in range(-18, 19)]
    before = cell_pixels(1, 11)
    press("7", "7")
    check(cell_pixels(1, 11) == before, "a digit key wrote on the left division's board")
    press("F3", "División dejada: así se termina")

    # The saved division, paged to and read, all from the keyboard: the browse buttons come
    # after the board and the three drawing buttons, and back.
    for _ in range(3):
        press("Tab")
    press("Tab", "división anterior")
    page = f"división 1 de 1: {dividend} entre {divisor}, sin cifras equivocadas"
    press("Return", page)
    for _ in range(3):
        press("shift+Tab")
    press("shift+Tab", "4 correcta, cociente")
    press("Left", "2 correcta, cociente", "fila 2, columna 11")
    lines = wait_for("the divisions in the record",
                     lambda: len(r := record_lines(desktop)) >= 3 and r)
    row = dict(zip(lines[0], lines[-1]))
    check((row["cifras_mal"], row["ayudas"]) == ("1", "0"), f"the left division's line: {row}")


def case_orca_boxes(desktop, args):
    """With Orca, an entry box reached by Tab is heard with its whole number, selected whole,
    never a part of it."""
    main = start_to_main_window(desktop)
    type_problem_and_enter(desktop, "4218", "6", enter=False)
    press = orca_keys(desktop, desktop.start_orca())
    press("Shift_L")
    for key, number in (("shift+Tab", "4218"), ("Tab", "6"), ("shift+Tab", "4218")):
        said = press(key, f"{number} ")
        # Whatever of the number is said selected is the whole number.
        for line in said:
            for part in re.findall(r"(\d*) (?:seleccionado|selected)", line):
                check(part == number, f"after {key} Orca said {line}")


def case_pupils(desktop, args):
    """A class list of three names: the title window shows them as buttons, the second is chosen
    with Tab and Enter, and a division finished goes into the record under that name and into a
    notebook of that pupil's own that names them. A second run with --pupil and the first name
    shows no list and records that name."""
    names = ["Ana Ruiz", "Luis Pérez", "Marta"]

    def class_list(folder):
        os.makedirs(os.path.join(folder, "ejercicios"), exist_ok=True)
        with open(os.path.join(folder, "ejercicios", "alumnos.txt"), "w", encoding="utf-8",
                  newline="") as f:
            f.write("# 4.º B\r\n" + "".join(name + "\r\n" for name in names))
    folder = desktop.install_program(class_list)
    desktop.start_program(folder)
    title = desktop.title_window()
    wait_for("the keyboard focus on the title window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(title))
    desktop.key("Tab", "Return")
    main = desktop.main_window()
    wait_for("the title window to close", lambda: title not in desktop.program_windows())
    wait_until_settled(desktop, main)
    wait_for("the keyboard focus on the main window",
             lambda: desktop.run(["xdotool", "getwindowfocus"], check_rc=False).strip()
             == str(main))
    click_division(desktop, main, SCHOOL_ZERO)
    lines = wait_for("the division in the record",
                     lambda: len(r := record_lines(desktop)) >= 2 and r)
    row = dict(zip(lines[0], lines[-1]))
    print(f"the record's line after choosing by keyboard: {row}")
    check(row.get("alumno") == names[1], f"the record's pupil is {row.get('alumno')!r}")
    notebook = os.path.join(folder, "guardadivisiones", f"cuaderno-{names[1]}.pdf")
    wait_for("the pupil's notebook", lambda: os.path.isfile(notebook))
    text = wait_for("the notebook's text", lambda: desktop.run(
        ["pdftotext", notebook, "-"], check_rc=False).strip() or None)
    check(names[1] in text, f"the notebook does not name {names[1]!r}")
    check(not os.path.exists(os.path.join(folder, "guardadivisiones", "cuaderno.pdf")),
          "a notebook without a pupil was written too")
    desktop.end_program()

    main = start_to_main_window(desktop, folder=folder, arguments=("--pupil", names[0]))
    click_division(desktop, main, SCHOOL_ZERO)
    lines = wait_for("the second division in the record",
                     lambda: len(r := record_lines(desktop)) >= 3 and r)
    pupils = [dict(zip(lines[0], line)).get("alumno") for line in lines[1:]]
    print(f"the record's pupils: {pupils}")
    check(pupils == [names[1], names[0]], f"the record's pupils are {pupils}")
    check(os.path.isfile(os.path.join(folder, "guardadivisiones", f"cuaderno-{names[0]}.pdf")),
          "the --pupil run has no notebook of its own")


CASES = {
    "caption": (case_caption_and_title_click, {}),
    "placement": (case_placement, {"width": 1280, "height": 1024}),
    "scale2": (case_scale_factor_2, {"width": 1920, "height": 1080}),
    "keys": (case_keys, {}),
    "editingkeys": (case_editing_keys, {}),
    "division": (case_division, {}),
    "keyboard": (case_keyboard_division, {}),
    "note": (case_note, {}),
    "sounds": (case_sounds, {}),
    "quiet": (case_quiet_between_cues, {}),
    "spanish": (case_spanish_context_menu, {}),
    "assets": (case_missing_assets, {}),
    "texts": (case_text_encodings, {}),
    "french": (case_french_desktop, {}),
    "catalan": (case_catalan_option, {}),
    "german": (case_german_desktop, {}),
    "screenreader": (case_screen_reader, {"accessibility": True}),
    "orca": (case_orca, {"accessibility": True}),
    "wayout": (case_way_out, {}),
    "greybox": (case_typing_into_a_disabled_box, {}),
    "schoolzero": (case_school_zero, {}),
    "frenchsubtractions": (case_french_subtractions, {"accessibility": True}),
    "orcadivision": (case_orca_division, {"accessibility": True}),
    "englishlayout": (case_english_layout, {"accessibility": True}),
    "casita": (case_casita, {"accessibility": True}),
    "notebookreader": (case_notebook_reader, {"accessibility": True}),
    "orcanotebook": (case_orca_notebook, {"accessibility": True}),
    "orcaover": (case_orca_over, {"accessibility": True}),
    "orcaboxes": (case_orca_boxes, {"accessibility": True}),
    "pupils": (case_pupils, {}),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--identity", required=True)
    parser.add_argument("--module", action="append", default=[],
                        help="a module the program loads from its own folder (the sound output)")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--gap", type=float, default=1.2)
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()
    tools = ["Xvfb", "openbox", "pulseaudio", "pactl", "parec", "xdotool", "xwininfo", "xprop",
             "import", "xclip"]
    if CASES[args.case][1].get("accessibility"):
        tools += ["dbus-daemon", "dbus-send"]
        if args.case.startswith("orca"):
            tools += ["orca", "speech-dispatcher"]
    for tool in tools:
        if not shutil.which(tool):
            print(f"missing tool: {tool} (tools/packages.txt lists its package)")
            return 1
    if CASES[args.case][1].get("accessibility"):
        if not atspi_bus_launcher() or not atspi_python():
            print("missing: AT-SPI's bus launcher or pyatspi (tools/packages.txt lists their "
                  "packages)")
            return 1

    # A signal ends the run through the same clean-up as a failure.
    def interrupted(number, frame):
        raise KeyboardInterrupt(f"signal {number}")
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGHUP, interrupted)

    function, screen = CASES[args.case]
    with Desktop(args.program, args.module, **screen) as desktop:
        try:
            function(desktop, args)
        except Failure as failure:
            desktop.save_screenshot(f"{args.case}-failure")
            print(f"FAIL: {failure}")
            if desktop.app is not None and os.path.exists(desktop.stderr_path):
                print(f"program's standard error:\n{desktop.program_stderr()}")
            return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
