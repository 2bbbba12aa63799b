#!/usr/bin/env python3
"""The alarm plays through the desktop's sound server: a private PulseAudio with a null sink
(the sound goes nowhere, but the server sees the stream), started by the test. A reminder's
pop-up plays "alarm.wav" once, from its start to its end, as a stream of the program's, and
rings no bell meanwhile."""

import os
import shutil
import subprocess
import tempfile
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import harness  # noqa: E402
from harness import wait_until  # noqa: E402
from test_popups import PopupTestCase  # noqa: E402
from test_reminders import US  # noqa: E402


class SoundServerTest(PopupTestCase):
    def start_sound_server(self):
        for tool in ("pulseaudio", "pactl"):
            if shutil.which(tool) is None:
                self.skipTest("%s is not installed (scripts/setup.sh installs it)" % tool)
        work = Path(self.artifacts).resolve() / "pulse"
        work.mkdir(parents=True)
        # A socket's path is short (108 bytes at most): in a folder of its own under /tmp.
        sockets = Path(tempfile.mkdtemp(prefix="taskwick-pulse-"))
        self.addCleanup(shutil.rmtree, sockets, True)
        socket = sockets / "native"
        env = dict(os.environ, HOME=str(work), XDG_RUNTIME_DIR=str(work), PULSE_RUNTIME_PATH=str(work / "runtime"),
                   DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.pop("PULSE_SERVER", None)
        log = open(work / "pulseaudio.log", "wb")
        self.addCleanup(log.close)
        server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             "-L", "module-null-sink sink_name=alarm_test",
             "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % socket, "--log-target=stderr"],
            env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.addCleanup(lambda: (server.terminate(), server.wait()))
        address = "unix:%s" % socket
        self.pactl_env = dict(env, PULSE_SERVER=address)
        self.assertTrue(wait_until(lambda: subprocess.run(["pactl", "info"], env=self.pactl_env,
                                                          capture_output=True, timeout=5).returncode == 0),
                        "the sound server did not start")
        # Every stream that comes and goes on the server.
        events = open(work / "events", "wb")
        self.addCleanup(events.close)
        watch = subprocess.Popen(["pactl", "subscribe"], env=self.pactl_env, stdout=events, stderr=subprocess.STDOUT)
        self.addCleanup(lambda: (watch.terminate(), watch.wait()))
        self.events = work / "events"
        return address

    def test_the_alarm_plays_alarm_wav_once_through_the_sound_server(self):
        address = self.start_sound_server()
        counter = self.bells()
        time.sleep(0.3)  # the watch has subscribed
        program, _main = self.start_with_reminders("Take out the bins", env=dict(US, PULSE_SERVER=address))
        popup = program.wait_window("Reminder", timeout=20)

        def streams(kind):
            return self.events.read_text(errors="replace").count("Event '%s' on sink-input" % kind)

        self.assertTrue(wait_until(lambda: streams("new") == 1, timeout=5),
                        "no stream reached the sound server: %s" % self.events.read_text(errors="replace"))
        inputs = subprocess.run(["pactl", "list", "sink-inputs"], env=self.pactl_env, capture_output=True,
                                text=True, timeout=5).stdout
        if inputs.strip():  # still playing: what the stream is
            self.assertIn('application.name = "Taskwick"', inputs)
            self.assertIn("alarm.wav", inputs)
        # The 1.5-second sound plays to its end; nothing else plays, and the bell stays silent.
        self.assertTrue(wait_until(lambda: streams("remove") == 1, timeout=10), "the stream did not end")
        time.sleep(0.5)
        self.assertEqual(streams("new"), 1)
        self.assertEqual(counter.settle(), 0, "the bell rang beside the sound")
        popup.screenshot("pop-up-with-sound")
        program.kill()


if __name__ == "__main__":
    harness.main()
