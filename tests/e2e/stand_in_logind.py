#!/usr/bin/python3
"""A stand-in for logind on a private bus: owns org.freedesktop.login1 and, for each line read
on standard input ("sleep" or "wake"), emits org.freedesktop.login1.Manager.PrepareForSleep
with true or false. Prints "ready" once it owns the name. Needs python3-dbus.
"""

import sys

import dbus
import dbus.bus
import dbus.lowlevel


def main():
    bus = dbus.bus.BusConnection(sys.argv[1])
    if bus.request_name("org.freedesktop.login1") != dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        sys.exit("org.freedesktop.login1 is taken")
    print("ready", flush=True)
    for line in sys.stdin:
        word = line.strip()
        if word not in ("sleep", "wake"):
            continue
        signal = dbus.lowlevel.SignalMessage("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                             "PrepareForSleep")
        signal.append(word == "sleep", signature="b")
        bus.send_message(signal)
        bus.flush()
        print("sent " + word, flush=True)


if __name__ == "__main__":
    main()
