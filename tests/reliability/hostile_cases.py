#!/usr/bin/env python3
"""The game in hostile places, played by the bot as a user who is not root: a read-only data
folder, a full small disk (tmpfs of 64k), a settings file and a save file the player may not
read (root's, mode 600), HOME unset, and two games on one data folder (10 rounds of two
60-second runs at once, the save file watched between them). Prints one JSON line per case.
Needs root (to add the user "tilltester", chown files and mount the tmpfs) and setpriv.

Usage: hostile_cases.py GAME_BINARY ASSETS_DIR LABEL [readonly|fulldisk|settings|save|nohome|two ...]
The folders go to /tmp/hostile/LABEL."""
import json, os, pwd, shutil, subprocess, sys, time, threading
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import read_save_file as rsf

GAME, ASSETS, LABEL = sys.argv[1], sys.argv[2], sys.argv[3]
ONLY = sys.argv[4:]
USER = "tilltester"
if subprocess.run(["id", USER], capture_output=True).returncode != 0:
    subprocess.run(["useradd", "-m", USER], check=True)
PW = pwd.getpwnam(USER)
HOME = PW.pw_dir
ROOT = "/tmp/hostile/" + LABEL

def record(path):
    try:
        with open(path, "rb") as f:
            return rsf.read(f.read())
    except Exception:
        return None

def chown_tree(path):
    for d, dirs, files in os.walk(path):
        os.chown(d, PW.pw_uid, PW.pw_gid)
        for f in files:
            os.chown(os.path.join(d, f), PW.pw_uid, PW.pw_gid)

def run(args, env_extra=None, unset_home=False, cwd="/tmp", seconds=60, seed=None):
    env = {"PATH": "/usr/bin:/bin", "HOME": HOME, "USER": USER}
    if unset_home:
        env.pop("HOME")
    if env_extra:
        env.update(env_extra)
    cmd = ["setpriv", "--reuid", USER, "--regid", USER, "--init-groups", GAME, "--headless",
           "--autoplay", "--seconds", str(seconds), "--assets", ASSETS] + args
    if seed is not None:
        cmd += ["--seed", str(seed)]
    p = subprocess.run(cmd, env=env, cwd=cwd, capture_output=True, text=True, timeout=600)
    return p.returncode, p.stdout + p.stderr

def lines_with(log, words):
    return sum(1 for l in log.splitlines() if words in l)

def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    chown_tree(path)

# A folder with progress: the bot plays 60 s on it first (as the player).
def seeded_folder(path, seconds=60):
    fresh(path)
    run(["--data-dir", path], seconds=seconds, seed=7)
    return record(path + "/GameDataFile.bin")

def case_readonly():
    d = ROOT + "/readonly"
    before = seeded_folder(d)
    data = open(d + "/GameDataFile.bin", "rb").read()
    os.chmod(d, 0o555)
    rc, log = run(["--data-dir", d], seed=8, seconds=120)
    os.chmod(d, 0o755)
    after = open(d + "/GameDataFile.bin", "rb").read()
    return {"case": "read-only folder", "exit": rc, "save unchanged": data == after,
            "save-failure lines": lines_with(log, "Save file not written"),
            "settings-failure lines": lines_with(log, "Settings file not written"),
            "unlockLevel kept": before and before["unlockLevel"]}

def case_fulldisk():
    d = "/mnt/tinyfull"
    os.makedirs(d, exist_ok=True)
    subprocess.run(["umount", d], capture_output=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=755,uid=%d,gid=%d" % (PW.pw_uid, PW.pw_gid), "tmpfs", d], check=True)
    before = seeded_folder(d + "/TT", seconds=30)
    data = open(d + "/TT/GameDataFile.bin", "rb").read()
    # Fill what is left.
    subprocess.run(["setpriv", "--reuid", USER, "--regid", USER, "--init-groups", "dd", "if=/dev/zero", "of=" + d + "/filler", "bs=1k", "count=100"], capture_output=True)
    rc, log = run(["--data-dir", d + "/TT"], seed=9)
    after = open(d + "/TT/GameDataFile.bin", "rb").read()
    ok = record(d + "/TT/GameDataFile.bin") is not None
    temps = [n for n in os.listdir(d + "/TT") if ".tmp-" in n]
    subprocess.run(["umount", d])
    return {"case": "full disk (tmpfs 64k)", "exit": rc, "save readable": ok, "save unchanged": data == after,
            "temporaries left": len(temps), "save-failure lines": lines_with(log, "Save file not written"),
            "settings-failure lines": lines_with(log, "Settings file not written")}

def case_unreadable_settings():
    d = ROOT + "/settings"
    seeded_folder(d, seconds=20)
    os.makedirs(d + "/child2", exist_ok=True)
    shutil.copy(d + "/GameDataFile.bin", d + "/child2/GameDataFile.bin")
    s = json.load(open(d + "/settings.json"))
    s["profiles"].append({"name": "Second", "picture": "apple", "folder": "child2", "levelsPlayed": 3,
                          "secondsPerDay": {}, "lastCategory": 1})
    text = json.dumps(s, indent=2)
    open(d + "/settings.json", "w").write(text)
    chown_tree(d)
    os.chown(d + "/settings.json", 0, 0)
    os.chmod(d + "/settings.json", 0o600)
    rc, log = run(["--data-dir", d], seed=10)
    kept = [n for n in os.listdir(d) if n.startswith("settings.json") and open(d + "/" + n).read() == text]
    now = json.load(open(d + "/settings.json")) if os.path.exists(d + "/settings.json") else {}
    return {"case": "unreadable settings.json (root, 600)", "exit": rc, "original kept as": kept,
            "profiles now": len(now.get("profiles", [])),
            "child2 still a profile": any(p.get("folder") == "child2" for p in now.get("profiles", []))}

def case_unreadable_save():
    d = ROOT + "/save"
    seeded_folder(d)
    run(["--data-dir", d], seconds=30, seed=11)  # a second run so .prev holds progress too
    prev = record(d + "/GameDataFile.bin.prev")
    lost = record(d + "/GameDataFile.bin")
    data = open(d + "/GameDataFile.bin", "rb").read()
    os.chown(d + "/GameDataFile.bin", 0, 0)
    os.chmod(d + "/GameDataFile.bin", 0o600)
    # A start without play: what does the game take up?
    cmd = ["setpriv", "--reuid", USER, "--regid", USER, "--init-groups", GAME, "--headless",
           "--scene", "SelectMenuType", "--frames", "30", "--assets", ASSETS, "--data-dir", d]
    p = subprocess.run(cmd, env={"PATH": "/usr/bin:/bin", "HOME": HOME}, capture_output=True, text=True)
    started = record(d + "/GameDataFile.bin")
    rc, log = run(["--data-dir", d], seed=12)
    aside = [n for n in os.listdir(d) if ".bad" in n and open(d + "/" + n, "rb").read() == data]
    nowprev = record(d + "/GameDataFile.bin.prev")
    return {"case": "unreadable save (root, 600), good .prev", "exit": rc, "damaged kept aside": aside,
            "unreadable file unlockLevel": lost and lost["unlockLevel"],
            ".prev unlockLevel": prev and prev["unlockLevel"],
            "started with unlockLevel": started and started["unlockLevel"],
            ".prev after 60 s of play": nowprev and nowprev["unlockLevel"],
            "lines": [l for l in (p.stdout + p.stderr).splitlines() if "ave" in l][:3]}

def case_no_home():
    cwd = ROOT + "/cwd"
    fresh(cwd)
    target = HOME + "/.local/share/TinyTill"
    shutil.rmtree(target, ignore_errors=True)
    rc, log = run([], unset_home=True, cwd=cwd, seconds=30, seed=13)
    return {"case": "HOME unset", "exit": rc,
            "save in working folder": os.path.exists(cwd + "/TinyTill/GameDataFile.bin"),
            "save in the user's data folder": os.path.exists(target + "/GameDataFile.bin")}

def case_two_windows(rounds=10):
    out = []
    for r in range(rounds):
        d = ROOT + "/two%d" % r
        fresh(d)
        seen, stop = [], threading.Event()
        def watch():
            while not stop.is_set():
                rec = record(d + "/GameDataFile.bin")
                if rec:
                    seen.append(rec["unlockLevel"])
                time.sleep(0.005)
        t = threading.Thread(target=watch); t.start()
        logs = []
        def one(seed):
            logs.append(run(["--data-dir", d], seed=seed))
        a = threading.Thread(target=one, args=(100 + r,)); b = threading.Thread(target=one, args=(200 + r,))
        a.start(); b.start(); a.join(); b.join()
        stop.set(); t.join()
        final = record(d + "/GameDataFile.bin")
        backs = sum(1 for x, y in zip(seen, seen[1:]) if y < x)
        alltext = "\n".join(l for _, l in logs)
        out.append({"round": r, "final unlockLevel": final and final["unlockLevel"],
                    "highest seen": max(seen) if seen else None, "went back": backs,
                    "cannot replace": lines_with(alltext, "cannot replace"),
                    "already open lines": lines_with(alltext, "already open in another window")})
    lost = sum(1 for o in out if o["final unlockLevel"] is not None and o["highest seen"] is not None and o["final unlockLevel"] < o["highest seen"])
    return {"case": "two windows x10", "rounds with final below highest": lost,
            "saves that went back": sum(o["went back"] for o in out),
            "cannot replace lines": sum(o["cannot replace"] for o in out),
            "already-open lines": sum(o["already open lines"] for o in out), "rounds": out}

CASES = {"readonly": case_readonly, "fulldisk": case_fulldisk, "settings": case_unreadable_settings,
         "save": case_unreadable_save, "nohome": case_no_home, "two": case_two_windows}
os.makedirs(ROOT, exist_ok=True)
os.chmod(ROOT, 0o755)
for name in (ONLY or CASES):
    try:
        print(json.dumps(CASES[name]()), flush=True)
    except Exception as e:
        print(json.dumps({"case": name, "error": repr(e)}), flush=True)
