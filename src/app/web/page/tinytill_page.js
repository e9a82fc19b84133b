'use strict';
// The page's half of Tiny Till in a browser: the canvas the game draws on, the SVG pictures,
// lines of text, the pointer, and sound. The game (tinytill.js) calls TinyTillPage; the page
// calls the game through Module.

// The page's uncaught errors, for the browser tests of engines whose driver does not report them.
const pageErrors = [];
addEventListener('error', (e) => pageErrors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));

const TinyTillPage = (() => {
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  // Very large screens draw at this many pixels across at most; the browser scales the rest.
  const kWidestCanvas = 2560;
  const kFontFamily = "'DejaVu Sans', Verdana, 'Helvetica Neue', Arial, sans-serif";

  const page = {
    firstFrameMs: null, // performance.now() when the first frame with all its pictures was drawn
    framesDrawn: 0,
    pixelsPainted: 0, // canvas pixels cleared and drawn again, all frames together
    recentFrameWork: [], // milliseconds each of the last frames took, game and drawing
  };
  page.frameWork = (ms) => {
    page.recentFrameWork.push(ms);
    if (page.recentFrameWork.length > 600) page.recentFrameWork.shift();
  };

  // The canvas's pixels follow its size on the page (at most kWidestCanvas wide).
  page.fitCanvas = () => {
    const ratio = window.devicePixelRatio || 1;
    let width = Math.round(canvas.clientWidth * ratio);
    let height = Math.round(canvas.clientHeight * ratio);
    if (width > kWidestCanvas) {
      height = Math.round(height * kWidestCanvas / width);
      width = kWidestCanvas;
    }
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  };
  page.canvasWidth = () => canvas.width;
  page.canvasHeight = () => canvas.height;

  // Pictures by name, each loaded once; the game refers to them by number.
  const images = new Map();
  const pictures = [];

  // A picture whose load failed (no network yet, a server hiccup) is asked for again later,
  // each time waiting twice as long, up to half a minute.
  function retryDelayMs(tries) {
    return Math.min(30000, 1000 * 2 ** (tries - 1));
  }

  function loadImage(entry, name) {
    const image = new Image();
    image.onload = () => {
      entry.image = image;
      entry.broken = false;
      entry.ready = image.naturalWidth > 0;
      entry.rasters.clear();
    };
    image.onerror = () => {
      entry.broken = true;
      entry.tries++;
      console.warn('picture not loaded, trying again later: ' + name);
      setTimeout(() => loadImage(entry, name), retryDelayMs(entry.tries));
    };
    image.src = 'art/' + name + '.svg';
  }

  function imageNamed(name) {
    let entry = images.get(name);
    if (entry) return entry;
    entry = { image: new Image(), ready: false, broken: false, tries: 0, rasters: new Map() };
    loadImage(entry, name);
    images.set(name, entry);
    return entry;
  }
  page.pictureState = (name) => {
    const entry = images.get(name);
    return !entry ? 'unknown' : entry.ready ? 'ready' : entry.broken ? 'failed' : 'loading';
  };
  page.definePicture = (id, name) => { pictures[id] = imageNamed(name); };

  // After the first screen is up, the rest of the art loads, so later screens show at once.
  function loadAllPictures() {
    fetch('art/pictures.json')
      .then((response) => (response.ok ? response.json() : []))
      .then((names) => names.forEach(imageNamed))
      .catch(() => {});
  }

  // Each picture is drawn once into a canvas near the size it is shown at (sizes go up in
  // steps of about 19 %, so a pulsing key reuses a few) and with its tint; frames copy those.
  // Drawing an SVG is slow for a large picture, so while one grows or shrinks (a dialog that
  // opens) the nearest canvas it has stands in, and the right one is made once its size holds.
  let frame = 0;
  function sizeStep(longest) {
    let size = 16;
    while (size < longest) size = Math.ceil(size * 1.19);
    return size;
  }

  function makeRaster(entry, longest, r, g, b) {
    const natW = entry.image.naturalWidth, natH = entry.image.naturalHeight;
    const k = longest / Math.max(natW, natH);
    const surface = document.createElement('canvas');
    surface.width = Math.max(1, Math.round(natW * k));
    surface.height = Math.max(1, Math.round(natH * k));
    const c = surface.getContext('2d');
    c.drawImage(entry.image, 0, 0, surface.width, surface.height);
    if (r !== 255 || g !== 255 || b !== 255) {
      // Multiplying by the tint, then keeping the picture's own outline.
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      c.fillRect(0, 0, surface.width, surface.height);
      c.globalCompositeOperation = 'destination-in';
      c.drawImage(entry.image, 0, 0, surface.width, surface.height);
    }
    return { surface, lastUsed: frame, wanted: frame };
  }

  // The smallest canvas at least as large, else the largest one below.
  function nearestRaster(sizes, longest) {
    let above = null, below = null;
    for (const [size, made] of sizes) {
      if (!made.surface) continue;
      if (size >= longest && (!above || size < above[0])) above = [size, made];
      if (size < longest && (!below || size > below[0])) below = [size, made];
    }
    return (above || below || [0, null])[1];
  }

  function raster(entry, w, h, r, g, b) {
    const natW = entry.image.naturalWidth, natH = entry.image.naturalHeight;
    const scale = Math.max(w / natW, h / natH);
    const longest = Math.min(sizeStep(Math.ceil(Math.max(natW, natH) * scale)), 4096);
    const tint = r + ',' + g + ',' + b;
    let sizes = entry.rasters.get(tint);
    if (!sizes) entry.rasters.set(tint, (sizes = new Map()));
    let made = sizes.get(longest);
    if (!made || !made.surface) {
      const settled = made && made.wanted >= frame - 1;
      const standIn = settled ? null : nearestRaster(sizes, longest);
      if (standIn) {
        if (!made) sizes.set(longest, { surface: null, lastUsed: frame, wanted: frame });
        else made.wanted = frame;
        standIn.lastUsed = frame;
        standIns++;
        return standIn.surface;
      }
      made = makeRaster(entry, longest, r, g, b);
      sizes.set(longest, made);
    }
    made.lastUsed = frame;
    return made.surface;
  }

  function forgetUnusedRasters() {
    if (frame % 120 !== 0) return;
    for (const entry of images.values())
      for (const sizes of entry.rasters.values())
        for (const [size, made] of sizes)
          if (frame - Math.max(made.lastUsed, made.wanted) > 600) sizes.delete(size);
  }

  // A frame that left out a picture not loaded yet or drew one from another size is not the
  // picture it will be: the game draws the next one whole.
  let missing = 0, standIns = 0;
  function startFrame() {
    frame++;
    missing = 0;
    standIns = 0;
  }
  function finishFrame() {
    page.framesDrawn++;
    if (page.firstFrameMs === null && missing === 0) {
      page.firstFrameMs = performance.now();
      loadAllPictures();
    }
    forgetUnusedRasters();
    return missing === 0 && standIns === 0 ? 1 : 0;
  }

  // Drawing keeps to the area from here until its end (ctx.restore), which starts as the
  // background colour.
  function clipAndClear(x, y, w, h, r, g, b) {
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(x, y, w, h);
  }

  page.beginFrame = (width, height, x, y, w, h, r, g, b) => {
    startFrame();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, width, height);
    page.pixelsPainted += width * height;
    clipAndClear(x, y, w, h, r, g, b);
  };

  page.endFrame = () => {
    ctx.restore();
    return finishFrame();
  };

  // A frame that draws only where the picture changed: each part is cleared to the background
  // and drawn again, clipped to it; the rest of the canvas keeps the last frame's pixels.
  page.beginChanges = () => startFrame();
  page.beginPart = (x, y, w, h, r, g, b) => {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    clipAndClear(x, y, w, h, r, g, b);
    page.pixelsPainted += w * h;
  };
  page.endPart = () => ctx.restore();
  page.endChanges = () => finishFrame();

  // Centre x, y in canvas pixels; turn in degrees, clockwise on the screen.
  function place(x, y, turn, flipX, flipY) {
    if (turn === 0 && !flipX && !flipY) {
      ctx.setTransform(1, 0, 0, 1, x, y);
      return;
    }
    const a = turn * Math.PI / 180, c = Math.cos(a), s = Math.sin(a);
    const fx = flipX ? -1 : 1, fy = flipY ? -1 : 1;
    ctx.setTransform(c * fx, s * fx, -s * fy, c * fy, x, y);
  }

  page.drawImage = (id, x, y, w, h, turn, flips, r, g, b, a) => {
    const entry = pictures[id];
    if (!entry || entry.broken) return;
    if (!entry.ready) { missing++; return; }
    place(x, y, turn, (flips & 1) !== 0, (flips & 2) !== 0);
    ctx.globalAlpha = a / 255;
    ctx.drawImage(raster(entry, w, h, r, g, b), -w / 2, -h / 2, w, h);
  };

  // Lines of text by number; the anchor is the middle of the capital letters.
  let texts = [];
  page.defineText = (id, text) => { texts[id] = text; };
  page.forgetTexts = () => { texts = []; };

  let capRatio = null;
  function capHeightPerPixel() {
    if (capRatio === null) {
      ctx.font = 'bold 100px ' + kFontFamily;
      const m = ctx.measureText('H');
      capRatio = m.actualBoundingBoxAscent > 0 ? m.actualBoundingBoxAscent / 100 : 0.73;
    }
    return capRatio;
  }

  page.drawText = (id, x, y, capHeight, align, bold, turn, r, g, b, a) => {
    const text = texts[id];
    if (text === undefined) return;
    const size = capHeight / capHeightPerPixel();
    place(x, y, turn, false, false);
    ctx.globalAlpha = a / 255;
    ctx.font = (bold ? 'bold ' : '') + size.toFixed(1) + 'px ' + kFontFamily;
    ctx.textAlign = align < 0 ? 'left' : align > 0 ? 'right' : 'center';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillText(text, 0, capHeight / 2);
  };

  // Sound: clips load on first use; voices are the game's numbers.
  const sound = (() => {
    let context = null;
    const clips = new Map();
    const voices = new Map();
    // An effect that could not sound within this long after it was asked for is dropped.
    const kEffectPatience = 0.3;

    function audioContext() {
      if (!context && (window.AudioContext || window.webkitAudioContext))
        context = new (window.AudioContext || window.webkitAudioContext)();
      return context;
    }

    // A clip whose load failed is fetched again when it is next asked for, but not before a
    // wait that doubles with each failure (up to half a minute).
    const failures = new Map();  // path -> { tries, retryAt }
    const ready = new Set();

    function clip(path) {
      let loading = clips.get(path);
      if (loading) return loading;
      const failed = failures.get(path);
      if (failed && performance.now() < failed.retryAt) return Promise.resolve(null);
      loading = fetch(path + '.ogg')
        .then((response) => {
          if (!response.ok) throw new Error(response.status);
          return response.arrayBuffer();
        })
        .then((bytes) => new Promise((done, fail) => audioContext().decodeAudioData(bytes, done, fail)))
        .then((buffer) => {
          failures.delete(path);
          ready.add(path);
          return buffer;
        })
        .catch((error) => {
          console.warn('sound not loaded, trying again later: ' + path, error);
          const tries = (failed ? failed.tries : 0) + 1;
          failures.set(path, { tries, retryAt: performance.now() + retryDelayMs(tries) });
          clips.delete(path);
          return null;
        });
      clips.set(path, loading);
      return loading;
    }

    function clipState(path) {
      if (ready.has(path)) return 'ready';
      if (clips.has(path)) return 'loading';
      return failures.has(path) ? 'failed' : 'unknown';
    }

    function start(voice) {
      if (!voice.buffer || voice.source || context.state !== 'running') return;
      if (!voice.loop && performance.now() / 1000 - voice.askedAt > kEffectPatience) {
        finish(voice);
        return;
      }
      const source = context.createBufferSource();
      source.buffer = voice.buffer;
      source.loop = voice.loop;
      source.playbackRate.value = voice.pitch;
      const gain = context.createGain();
      gain.gain.value = voice.volume;
      source.connect(gain).connect(context.destination);
      source.onended = () => finish(voice);
      source.start();
      voice.source = source;
    }

    function finish(voice) {
      if (voices.get(voice.id) === voice) voices.delete(voice.id);
    }

    function stop(id) {
      const voice = voices.get(id);
      if (!voice) return;
      voices.delete(id);
      if (voice.source) {
        voice.source.onended = null;
        try { voice.source.stop(); } catch (e) { /* never started */ }
      }
    }

    function play(id, path, loop, pitch, volume) {
      stop(id);
      if (!audioContext()) return;
      const voice = { id, loop, pitch, volume, buffer: null, source: null,
                      askedAt: performance.now() / 1000 };
      voices.set(id, voice);
      const attach = () => clip(path).then((buffer) => {
        if (voices.get(id) !== voice) return;
        if (buffer) {
          voice.buffer = buffer;
          start(voice);
          return;
        }
        // The music waits for its clip and tries again; an effect that missed its moment is
        // dropped, and the next time it is asked for its clip is fetched again.
        if (!loop) { finish(voice); return; }
        const failed = failures.get(path);
        setTimeout(attach, failed ? Math.max(0, failed.retryAt - performance.now()) + 10 : 1000);
      });
      attach();
    }

    let unlocked = false;
    // Browsers let a page sound from the first touch on; music asked for earlier starts then.
    // WebKit counts a touch's end (not its start) as the gesture that may start sound, and
    // wants something played in it: a silent sample of one frame, at each touch until it sounds.
    function unlock() {
      const c = audioContext();
      unlocked = true;
      if (!c || c.state === 'running') return;
      const silence = c.createBufferSource();
      silence.buffer = c.createBuffer(1, 1, c.sampleRate);
      silence.connect(c.destination);
      silence.start(0);
      c.resume().then(() => voices.forEach(start)).catch(() => {});
    }

    // Voices sounding now; loops: only those that repeat (the music).
    function sounding(loops) {
      let n = 0;
      voices.forEach((voice) => { if (voice.source && (!loops || voice.loop)) n++; });
      return n;
    }

    const stopAll = () => Array.from(voices.keys()).forEach(stop);

    // A tablet that shows another app, or a hidden tab, stays quiet until the game is back.
    document.addEventListener('visibilitychange', () => {
      if (!context || !unlocked) return;
      if (document.hidden) context.suspend();
      else context.resume().then(() => voices.forEach(start));
    });

    // Clips the game will soon play (the voice of its language): fetched and decoded now.
    const preload = (paths) => {
      paths.forEach(clip);
      page.keepForOffline(paths.map((path) => path + '.ogg'));
    };

    return { play, stop, stopAll, isPlaying: (id) => voices.has(id), unlock, sounding, preload,
             clipState, contextState: () => (context ? context.state : 'none') };
  })();
  page.sound = sound;

  // Every finger is a touch of its own, numbered 1, 2, ... while it is down; the mouse is touch
  // 0. A thumb resting on the picture's edge keeps its number and leaves the others free.
  const touches = new Map();  // pointerId -> touch number
  function touchOf(e) {
    if (e.pointerType === 'mouse') return 0;
    if (touches.has(e.pointerId)) return touches.get(e.pointerId);
    const taken = new Set(touches.values());
    let n = 1;
    while (taken.has(n)) n++;
    touches.set(e.pointerId, n);
    return n;
  }
  function toCanvas(e) {
    const rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width,
            (e.clientY - rect.top) * canvas.height / rect.height];
  }
  function send(kind, e, touch) {
    if (!Module.calledRun) return;
    const [x, y] = toCanvas(e);
    Module._tinytill_pointer(kind, x, y, touch);
  }
  canvas.addEventListener('pointerdown', (e) => {
    sound.unlock();
    canvas.setPointerCapture(e.pointerId);
    send(0, e, touchOf(e));
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerType === 'mouse') send(1, e, 0);
    else if (touches.has(e.pointerId)) send(1, e, touches.get(e.pointerId));
  });
  const lift = (e) => {
    if (e.pointerType === 'mouse') return send(2, e, 0);
    if (!touches.has(e.pointerId)) return;
    const touch = touches.get(e.pointerId);
    touches.delete(e.pointerId);
    send(2, e, touch);
  };
  canvas.addEventListener('pointerup', (e) => {
    sound.unlock();
    lift(e);
  });
  canvas.addEventListener('pointercancel', lift);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  // No click, zoom or scroll follows a touch on the game: a click made from the touch that
  // ends the game would land on whatever the page shows next.
  for (const type of ['touchstart', 'touchend', 'touchmove'])
    canvas.addEventListener(type, (e) => {
      if (type === 'touchend') sound.unlock();
      e.preventDefault();
    }, { passive: false });

  // The save file's folder lives in IndexedDB: read in before the game starts, written back
  // in the frame of each change (asynchronously: a change made while one is under way is
  // written after it). Nothing is written as the page is left: every change is on its way by
  // then, and WebKit keeps a page that is left in its back-forward cache with the write it had
  // begun suspended, so that the next page's read of the file waits for ever.
  //
  // One page of the game at a time keeps it: a second tab of the same site finds the folder
  // taken (a Web Lock, which the browser lets go of when the first tab closes), tells the game,
  // and never writes the storage.
  //
  // The storage can fail (a full quota, a blocked or deleted database, a private window): the
  // game plays on with its files in memory, the page says so once and tries again every few
  // seconds until a write works. When even the first read failed, a later write goes ahead only
  // if the storage holds nothing: a game kept there that this page could not read is left
  // alone rather than saved over.
  const storage = { fs: null, idbfs: null, mount: '', busy: false, again: false, readOnly: false,
                    unread: false, failing: false, retry: null };
  const kRetryMs = 3000;
  const warnOnce = (error) => {
    if (!storage.failing) {
      console.warn('Progress not kept in the browser (' + (error && (error.name || error)) +
                   '): kept in memory, tried again every few seconds');
    }
    storage.failing = true;
    clearTimeout(storage.retry);
    storage.retry = setTimeout(page.writeStorage, kRetryMs);
  };
  const heldByAnotherPage = (then) => {
    if (!navigator.locks || !navigator.locks.request) return then(false);
    navigator.locks.request('tinytill-save-folder', { ifAvailable: true }, (lock) => {
      then(lock === null);
      // Held for as long as the page lives.
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => then(false));
  };
  // Whether the storage holds no file at all (then nothing kept there can be lost).
  const storageIsEmpty = (then) => {
    storage.idbfs.getDB(storage.mount, (error, db) => {
      if (error) return then(error, false);
      try {
        const count = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').count();
        count.onsuccess = () => then(null, count.result === 0);
        count.onerror = () => then(count.error, false);
      } catch (e) {
        then(e, false);
      }
    });
  };
  page.openStorage = (fs, idbfs, folder) => {
    const parent = folder.substring(0, folder.lastIndexOf('/'));
    fs.mkdirTree(parent);
    fs.mount(idbfs, {}, parent);
    Object.assign(storage, { fs, idbfs, mount: parent });
    progressFile.askToKeep();
    heldByAnotherPage((taken) => {
      if (taken) {
        storage.readOnly = true;
        Module._tinytill_folder_taken();
      }
      fs.syncfs(true, (error) => {
        if (error) {
          storage.unread = true;
          console.warn('No progress read from the browser (' + (error.name || error) +
                       '): the game plays in memory');
        }
        Module._tinytill_storage_ready();
      });
    });
  };
  page.writeStorage = () => {
    if (!storage.fs || storage.readOnly) return;
    if (storage.busy) { storage.again = true; return; }
    storage.busy = true;
    const write = () => storage.fs.syncfs(false, (error) => {
      storage.busy = false;
      if (error) {
        warnOnce(error);
      } else {
        if (storage.failing) console.log('Progress kept in the browser again');
        storage.failing = false;
        storage.unread = false;
      }
      if (storage.again) { storage.again = false; page.writeStorage(); }
    });
    if (!storage.unread) return write();
    storageIsEmpty((error, empty) => {
      if (error) {
        storage.busy = false;
        return warnOnce(error);
      }
      if (empty) return write();
      storage.busy = false;
      storage.readOnly = true;
      console.warn('The browser keeps a game this page could not read: it is left as it is ' +
                   '(open the game again to play it)');
    });
  };

  // The progress file a grown-up takes to another device (the parents' corner): a download,
  // and the file picker's choice, which the game takes when it looks next. Whether the browser
  // promised to keep the site's storage (else it may clear it when space runs short) is asked
  // at the start and again at each download, as a browser may grant it once the site is used.
  const progressFile = (() => {
    let persisted = -1;  // 1 kept, 0 not, -1 not known
    let picked = null;   // { name, text }
    let input = null;

    function askToKeep() {
      if (!navigator.storage || !navigator.storage.persisted) return;
      navigator.storage.persisted()
        .then((kept) => (kept || !navigator.storage.persist ? kept : navigator.storage.persist()))
        .then((kept) => { persisted = kept ? 1 : 0; })
        .catch(() => {});
    }

    function download(name, text) {
      try {
        const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
      } catch (error) {
        console.warn('the progress file could not be handed over', error);
        return false;
      }
      askToKeep();
      return true;
    }

    // The tap that asked came a frame ago, which browsers still count as the grown-up's.
    function pick() {
      if (!input) {
        input = document.createElement('input');
        input.type = 'file';
        input.accept = '.tinytill,application/json';
        input.style.display = 'none';
        document.body.appendChild(input);
        input.addEventListener('change', () => {
          const file = input.files && input.files[0];
          input.value = '';
          if (!file) return;
          // Far larger than any progress file: refused by the game's check without reading it.
          if (file.size > 8 * 1024 * 1024) { picked = { name: file.name, text: '' }; return; }
          file.text().then((text) => { picked = { name: file.name, text }; })
            .catch(() => { picked = { name: file.name, text: '' }; });
        });
      }
      input.click();
    }

    return {
      askToKeep, download, pick,
      persisted: () => persisted,
      pickedName: () => (picked ? picked.name : null),
      takePicked: () => { const text = picked ? picked.text : ''; picked = null; return text; },
    };
  })();
  page.progressFile = progressFile;

  // The voices kept for playing offline. A language a grown-up chooses is handed to the
  // service worker whole (it keeps the page's language and the two chosen last); whether all of
  // a language's clips are kept is looked up in the caches now and then, as they arrive.
  const voices = (() => {
    const clipsOf = new Map();  // code -> clip paths
    const known = new Map();    // code -> { state: 1 kept, 0 not, -1 not known, checkedAt, busy }
    const kRecheckMs = 2000;

    function worker() {
      return 'serviceWorker' in navigator && window.isSecureContext && 'caches' in window;
    }

    async function allKept(paths) {
      const found = await Promise.all(paths.map((path) => caches.match(path + '.ogg')));
      return found.every((response) => !!response);
    }

    function check(code) {
      const entry = known.get(code);
      entry.busy = true;
      allKept(clipsOf.get(code) || [])
        .then((all) => { entry.state = all ? 1 : 0; })
        .catch(() => { entry.state = -1; })
        .finally(() => { entry.busy = false; entry.checkedAt = performance.now(); });
    }

    function kept(code, paths) {
      if (paths) clipsOf.set(code, paths);
      if (!worker() || !clipsOf.has(code)) return -1;
      let entry = known.get(code);
      if (!entry) known.set(code, (entry = { state: -1, checkedAt: -Infinity, busy: false }));
      if (!entry.busy && performance.now() - entry.checkedAt > kRecheckMs) check(code);
      return entry.state;
    }

    function keep(code, pageCode, paths) {
      clipsOf.set(code, paths);
      known.delete(code);  // asked afresh: what was kept before may have been dropped since
      if (!worker()) return;
      const urls = paths.map((path) => path + '.ogg');
      navigator.serviceWorker.ready
        .then((registration) => registration.active &&
              registration.active.postMessage({ keepVoice: { code, page: pageCode, urls } }))
        .catch(() => {});
    }

    return { kept, keep };
  })();
  page.voices = voices;

  // Files the game will want with the network off (the voice of its language) are handed to
  // the service worker to keep, also when they were fetched before it took charge of the page.
  page.keepForOffline = (urls) => {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.ready
      .then((registration) => registration.active && registration.active.postMessage({ keep: urls }))
      .catch(() => {});
  };

  page.urlOption = (name) => new URLSearchParams(location.search).get(name);
  page.languages = () => (navigator.languages || [navigator.language || '']).join(',');
  page.openAddress = (url) => { window.open(url, '_blank', 'noopener'); };

  // The game has ended (the exit dialog's tick): quiet, and a big button to play again.
  page.sayGoodbye = () => {
    sound.stopAll();
    document.getElementById('goodbye').classList.add('shown');
    // Armed a moment later, so the tap that said goodbye cannot also start again.
    const again = document.getElementById('again');
    setTimeout(() => {
      again.disabled = false;
      again.onclick = () => location.reload();
    }, 600);
  };

  return page;
})();

// Installed and offline: the service worker keeps the game for the next visit.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('service_worker.js', { updateViaCache: 'none' })
    .catch((error) => console.warn('the game cannot be kept for offline play', error));
}

var Module = {
  canvas: document.getElementById('game'),
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
};

// For checks from outside, such as the browser tests: what the screen shows, with each
// object's touch point in page coordinates (CSS pixels from the top left of the window).
window.TinyTill = {
  ready: () => Module.calledRun === true && TinyTillPage.framesDrawn > 0,
  firstFrameMs: () => TinyTillPage.firstFrameMs,
  musicPlaying: () => TinyTillPage.sound.sounding(true) > 0,
  soundState: (path) => TinyTillPage.sound.clipState(path),
  pictureState: (name) => TinyTillPage.pictureState(name),
  recentFrameWork: () => TinyTillPage.recentFrameWork.slice(),
  errors: () => pageErrors.slice(),
  audioState: () => TinyTillPage.sound.contextState(),
  framesDrawn: () => TinyTillPage.framesDrawn,
  pixelsPainted: () => TinyTillPage.pixelsPainted,
  screen: () => {
    if (!Module.calledRun) return { scene: null, objects: [] };
    const shown = JSON.parse(Module.UTF8ToString(Module._tinytill_shown_objects()));
    const canvas = document.getElementById('game');
    const rect = canvas.getBoundingClientRect();
    for (const o of shown.objects || []) {
      o.x = rect.left + o.x * rect.width / canvas.width;
      o.y = rect.top + o.y * rect.height / canvas.height;
    }
    return shown;
  },
};
