#!/usr/bin/env python3
"""Start-up and idle figures of a program that prints "first frame at T s (monotonic)" on stderr.

  startup.py first-frame RUNS NAME -- COMMAND... [== NAME -- COMMAND...]...
      Runs each COMMAND RUNS times (after one unmeasured warm-up run each), the commands taking
      turns so that a busy moment of the machine falls on all of them alike, and prints
      "NAME: <median> ms" for each: exec to the first frame it shows. A program that keeps running
      after its first frame is ended with SIGTERM. With STARTUP_CORE set, every run is pinned to
      that core (taskset).
  startup.py idle-cpu SETTLE SECONDS NAME [--click X,Y --window-name TITLE --after SECONDS --name NAME2] -- COMMAND...
      Starts COMMAND, waits SETTLE seconds, then prints "NAME: <percent> % of one core": the CPU
      time of all its threads over SECONDS. With --click, it then clicks the window (xdotool),
      waits --after seconds and prints NAME2 the same way.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def first_frame_seconds(command):
    started = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    shown = None
    for line in process.stderr:
        if line.startswith("first frame at "):
            shown = float(line.split()[3])
            break
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    process.stderr.read()
    status = process.wait()
    if shown is None:
        raise SystemExit(f"startup: {command[0]} showed no frame (exit status {status})")
    return shown - started


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime: every thread of the process


def report_cpu(name, pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    used = cpu_seconds(pid) - before
    print(f"{name}: {100.0 * used / seconds:.2f} % of one core", flush=True)


def click(title, x, y):
    window = subprocess.run(["xdotool", "search", "--sync", "--name", title], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
    # Park the pointer outside the window, so that no hover is left over it.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)


def main(arguments):
    split = arguments.index("--")
    options, command = arguments[:split], arguments[split + 1:]
    if options[0] == "first-frame":
        runs = int(options[1])
        programs = [(options[2], command)]
        while "==" in programs[-1][1]:
            cut = programs[-1][1].index("==")
            name, rest = programs[-1][1][cut + 1], programs[-1][1][cut + 3:]
            programs[-1] = (programs[-1][0], programs[-1][1][:cut])
            programs.append((name, rest))
        core = os.environ.get("STARTUP_CORE")
        if core:
            programs = [(name, ["taskset", "-c", core] + program) for name, program in programs]
        for _, program in programs:
            first_frame_seconds(program)
        times = {name: [] for name, _ in programs}
        for _ in range(runs):
            for name, program in programs:
                times[name].append(first_frame_seconds(program))
        for name, _ in programs:
            print(f"{name}: {1000.0 * statistics.median(times[name]):.1f} ms", flush=True)
        return
    if options[0] == "idle-cpu":
        settle, seconds, name = float(options[1]), float(options[2]), options[3]
        rest = dict(zip(options[4::2], options[5::2]))
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            report_cpu(name, process.pid, seconds)
            if "--click" in rest:
                x, y = rest["--click"].split(",")
                click(rest["--window-name"], x, y)
                time.sleep(float(rest["--after"]))
                report_cpu(rest["--name"], process.pid, seconds)
        finally:
            process.send_signal(signal.SIGTERM)
            process.wait(timeout=30)
        return
    raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
