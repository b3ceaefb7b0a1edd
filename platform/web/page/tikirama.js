// The page side of Tikirama Slots in a browser: the canvas, the menu bar, the
// dialogs, the files and the sound output. The game runs in the module and
// draws, decides and plays everything; this script shows what it draws and
// queues the player's input, the timers' ticks and the sound output's wishes
// for it. While the game waits (the module sleeps) nothing here calls into
// it: everything goes through the queue, which the game empties at its own
// moments.
'use strict';

(() => {
  const Width = 558;
  const Height = 524;
  const StoragePrefix = 'tikirama:';
  // The game's event kinds, as in BrowserEvents.h.
  const Kind = { Press: 1, Release: 2, Key: 3, MenuChoice: 4, MenuOpening: 5, TimerTick: 6, DialogPress: 7,
                 SaveUpload: 8 };
  const EntryKind = { Menu: 0, Item: 1, Separator: 2 };
  const MarkKind = { None: 0, OneOf: 1, Toggle: 2 };
  // The machine's key codes, as in KeyCodes.h, and the flags of a key event
  // (WebFrontEnd.cpp).
  const Keys = { Enter: 13, B: 66, RightWindows: 92, F1: 112 };
  const KeyFlag = { OtherWindow: 1, Repeated: 2, ModifierShift: 2 };

  const page = {
    canvas: null,
    context: null,
    image: null,
    bonus: null,
    menuBar: null,
  };

  // The queue of events for the game and the one wait that may be pending.
  const queue = [];
  let waiter = null;
  let soundWanted = false;
  const timers = new Map();

  function wake(forEvent) {
    if (!waiter) return;
    if (forEvent && !waiter.onEvents) return;
    const resolve = waiter.resolve;
    clearTimeout(waiter.timeout);
    waiter = null;
    resolve();
  }

  function push(event) {
    queue.push(event);
    wake(true);
  }

  // ----- The menu bar, built from the game's menu table -----

  const menus = {
    entries: [],
    byKey: new Map(),   // "item:index" -> the entry's state and elements
    top: [],            // the menus on the bar
    open: null,         // the top menu that is open
    highlighted: null,  // the entry under the keyboard's highlight
  };

  function keyOf(item, index) { return item + ':' + index; }

  // "&File" -> "File" with the F underlined; the mnemonic letter in lower case.
  function mnemonicCaption(caption) {
    const element = document.createElement('span');
    let letter = '';
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === '&' && i + 1 < caption.length) {
        ++i;
        if (caption[i] === '&') { element.append('&'); continue; }
        if (!letter) {
          letter = caption[i].toLowerCase();
          const underlined = document.createElement('u');
          underlined.textContent = caption[i];
          element.append(underlined);
          continue;
        }
      }
      element.append(caption[i]);
    }
    return { element, letter };
  }

  function addMenuEntry(entry) {
    menus.entries.push(entry);
  }

  function buildMenuBar() {
    const bar = page.menuBar;
    const parents = [];
    for (const entry of menus.entries) {
      const state = { entry, checked: entry.checked, enabled: entry.enabled, element: null, children: [],
                      list: null, letter: '' };
      parents.length = entry.depth;
      const parent = entry.depth > 0 ? parents[entry.depth - 1] : null;
      if (entry.kind === EntryKind.Separator) {
        const line = document.createElement('hr');
        parent.list.append(line);
        continue;
      }
      const { element: caption, letter } = mnemonicCaption(entry.caption);
      // An entry without a mnemonic is reached by its first letter, as
      // Windows' menus do.
      state.letter = letter || entry.caption.replace(/&/g, '').charAt(0).toLowerCase();
      if (entry.depth === 0) {
        const button = document.createElement('button');
        button.className = 'top-menu';
        button.type = 'button';
        button.append(caption);
        button.dataset.menu = keyOf(entry.item, entry.index);
        const list = document.createElement('div');
        list.className = 'menu-list';
        list.hidden = true;
        const holder = document.createElement('div');
        holder.className = 'menu-holder';
        holder.append(button, list);
        bar.append(holder);
        state.element = button;
        state.list = list;
        button.addEventListener('mousedown', (e) => {
          e.preventDefault();
          if (menus.open === state) closeMenus(); else openTop(state, false);
        });
        button.addEventListener('mouseenter', () => { if (menus.open && menus.open !== state) openTop(state, false); });
        menus.top.push(state);
      } else {
        const row = document.createElement('div');
        row.className = 'menu-entry';
        row.setAttribute('role', 'menuitem');
        const mark = document.createElement('span');
        mark.className = 'mark';
        const arrow = document.createElement('span');
        arrow.className = 'arrow';
        row.append(mark, caption, arrow);
        row.dataset.entry = keyOf(entry.item, entry.index);
        parent.list.append(row);
        state.element = row;
        state.parent = parent;
        if (entry.kind === EntryKind.Menu) {
          arrow.textContent = '\u25B8';
          const list = document.createElement('div');
          list.className = 'menu-list submenu';
          list.hidden = true;
          row.append(list);
          state.list = list;
        }
        row.addEventListener('mouseenter', () => highlight(state));
        row.addEventListener('mouseup', (e) => { e.stopPropagation(); activate(state); });
        row.addEventListener('mousedown', (e) => e.preventDefault());
      }
      if (parent) parent.children.push(state);
      parents[entry.depth] = state;
      menus.byKey.set(keyOf(entry.item, entry.index) + ':' + entry.depth + ':' + entry.kind, state);
      const key = keyOf(entry.item, entry.index);
      if (!menus.byKey.has(key)) menus.byKey.set(key, []);
      menus.byKey.get(key).push(state);
      showState(state);
    }
    document.addEventListener('mousedown', (e) => {
      if (menus.open && !page.menuBar.contains(e.target)) closeMenus();
    });
  }

  function showState(state) {
    state.element.classList.toggle('checked', !!state.checked);
    state.element.classList.toggle('disabled', !state.enabled);
    state.element.setAttribute('aria-disabled', String(!state.enabled));
    if (state.entry.mark !== MarkKind.None) state.element.setAttribute('aria-checked', String(!!state.checked));
  }

  function menuState(item, index, checked, enabled) {
    for (const state of menus.byKey.get(keyOf(item, index)) || []) {
      state.checked = checked;
      state.enabled = enabled;
      showState(state);
      if (!enabled && menus.open === state) closeMenus();
    }
  }

  function openTop(state, byKeyboard) {
    closeMenus();
    if (!state.enabled) return;
    menus.open = state;
    state.element.classList.add('open');
    state.list.hidden = false;
    push({ kind: Kind.MenuOpening, a: state.entry.item, b: 0 });
    if (byKeyboard) highlight(firstEnabled(state.children));
  }

  function closeMenus() {
    if (!menus.open) return;
    menus.open.element.classList.remove('open');
    menus.open.list.hidden = true;
    for (const list of page.menuBar.querySelectorAll('.submenu')) list.hidden = true;
    if (menus.highlighted) menus.highlighted.element.classList.remove('highlighted');
    menus.open = null;
    menus.highlighted = null;
  }

  function firstEnabled(list) { return list.find((s) => s.enabled) || null; }

  function highlight(state) {
    if (menus.highlighted) menus.highlighted.element.classList.remove('highlighted');
    menus.highlighted = state;
    if (!state) return;
    state.element.classList.add('highlighted');
    // A submenu shows while its entry or one of its items is highlighted.
    for (const list of page.menuBar.querySelectorAll('.submenu')) {
      list.hidden = !(state.list === list || state.parent.list === list);
    }
    if (state.list && state.enabled) state.list.hidden = false;
  }

  function activate(state) {
    if (!state.enabled) return;
    if (state.entry.kind === EntryKind.Menu) {
      state.list.hidden = false;
      highlight(firstEnabled(state.children));
      return;
    }
    closeMenus();
    push({ kind: Kind.MenuChoice, a: state.entry.item, b: state.entry.index });
  }

  // The keys of an open menu: arrows move, Enter chooses, Escape closes, a
  // letter picks the entry it is the mnemonic of.
  function menuKey(e) {
    const current = menus.highlighted;
    const siblings = current ? current.parent.children : menus.open.children;
    const enabled = siblings.filter((s) => s.enabled);
    const topIndex = menus.top.indexOf(menus.open);
    const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
    switch (e.key) {
      case 'ArrowDown': if (enabled.length) highlight(current ? step(enabled, current, 1) : enabled[0]); break;
      case 'ArrowUp': if (enabled.length) highlight(current ? step(enabled, current, -1) : enabled[enabled.length - 1]); break;
      case 'ArrowRight':
        if (current && current.list && current.enabled) activate(current);
        else openTop(step(menus.top.filter((s) => s.enabled), menus.open, 1), true);
        break;
      case 'ArrowLeft':
        if (current && current.parent !== menus.open) {
          current.parent.list.hidden = true;
          highlight(current.parent);
        } else {
          openTop(step(menus.top.filter((s) => s.enabled), menus.open, -1), true);
        }
        break;
      case 'Enter': case ' ': if (current) activate(current); break;
      case 'Escape':
        if (current && current.parent !== menus.open) { current.parent.list.hidden = true; highlight(current.parent); }
        else closeMenus();
        break;
      default: {
        const letter = e.key.length === 1 ? e.key.toLowerCase() : '';
        const match = letter && enabled.find((s) => s.letter === letter);
        if (match) activate(match);
        else if (e.altKey) return altMenuKey(e);
        else return false;
      }
    }
    void topIndex;
    return true;
  }

  // Alt and a menu's letter opens that menu.
  function altMenuKey(e) {
    const letter = e.key.length === 1 ? e.key.toLowerCase() : (e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : '');
    const match = letter && menus.top.find((s) => s.letter === letter && s.enabled);
    if (!match) return false;
    openTop(match, true);
    return true;
  }

  // ----- The canvas -----

  function fitCanvas() {
    // A whole number of device pixels to each pixel of the machine, as large
    // as the window allows, so the pixels stay sharp.
    const ratio = window.devicePixelRatio || 1;
    // The window's margins and frame, and the rows of the menu bar and the
    // save file's buttons.
    const chrome = page.menuBar.offsetHeight + document.getElementById('page-files').offsetHeight + 24;
    const across = Math.floor((Math.max(window.innerWidth - 24, Width) * ratio) / Width);
    const down = Math.floor((Math.max(window.innerHeight - chrome, Height) * ratio) / Height);
    const scale = Math.max(1, Math.min(across, down));
    const cssWidth = (Width * scale) / ratio;
    const cssHeight = (Height * scale) / ratio;
    page.canvas.style.width = cssWidth + 'px';
    page.canvas.style.height = cssHeight + 'px';
    page.screen.style.width = cssWidth + 'px';
    page.screen.style.height = cssHeight + 'px';
    page.scale = cssWidth / Width;
    if (page.bonusArea) placeBonus();
  }

  function present(pixels, width, x, y, w, h) {
    if (w <= 0 || h <= 0) return;
    // The spin presents the same rectangles again and again: their images
    // are kept.
    const size = w + 'x' + h;
    let image = page.images.get(size);
    if (!image) {
      if (page.images.size > 32) page.images.clear();
      image = page.context.createImageData(w, h);
      page.images.set(size, image);
    }
    const target = new Uint32Array(image.data.buffer);
    const source = Module.HEAPU32;
    for (let row = 0; row < h; ++row) {
      let from = (pixels >> 2) + (y + row) * width + x;
      let to = row * w;
      for (let column = 0; column < w; ++column) {
        const p = source[from++];
        // 0xFFRRGGBB in the game, the bytes R, G, B, A on the canvas.
        target[to++] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
      }
    }
    page.context.putImageData(image, x, y);
    page.frames += 1;
    if (!page.firstFrame && w === Width && h === Height) page.firstFrame = performance.now();
  }

  // The game's icon: the page's own, and the About box's and the catalog's.
  function icon(pixels, width, height) {
    page.iconUrl = pictureUrl(pixels, width, height);
    const link = document.querySelector('link[rel="icon"]');
    if (link) link.href = page.iconUrl;
  }

  // A picture of the game's (0xFFRRGGBB pixels in the module's memory) as an
  // image address.
  function pictureUrl(pixels, width, height) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(pictureImage(pixels, width, height), 0, 0);
    return canvas.toDataURL('image/png');
  }

  // The same picture copied out of the module's memory as image data.
  function pictureImage(pixels, width, height) {
    const image = new ImageData(width, height);
    const target = new Uint32Array(image.data.buffer);
    const source = Module.HEAPU32;
    for (let i = 0; i < width * height; ++i) {
      const p = source[(pixels >> 2) + i];
      target[i] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
    }
    return image;
  }

  function dialogPicture(index, pixels, width, height) {
    page.dialogPictures[index] = pixels ? pictureUrl(pixels, width, height) : null;
  }

  // The pixels of a laid-out dialog's picture, kept until the dialog is
  // shown, which draws them onto a canvas of their own.
  function layoutPicture(index, pixels, width, height) {
    page.layoutPictures[index] = pictureImage(pixels, width, height);
  }

  function iconImage(address) {
    const image = document.createElement('img');
    image.className = 'icon';
    image.alt = '';
    image.width = 32;
    image.height = 32;
    if (address || page.iconUrl) image.src = address || page.iconUrl;
    return image;
  }

  function placeBonus() {
    const [x, y, w, h] = page.bonusArea;
    const s = page.scale;
    Object.assign(page.bonus.style, { left: x * s + 'px', top: y * s + 'px', width: w * s + 'px',
                                      height: h * s + 'px', fontSize: 18 * s + 'px' });
  }

  function bonusCaption(text, x, y, w, h) {
    if (text === null) {
      page.bonus.hidden = true;
      return;
    }
    page.bonusArea = [x, y, w, h];
    placeBonus();
    page.bonus.textContent = text;
    page.bonus.hidden = false;
  }

  function machinePoint(e) {
    const box = page.canvas.getBoundingClientRect();
    return [Math.floor(((e.clientX - box.left) * Width) / box.width),
            Math.floor(((e.clientY - box.top) * Height) / box.height)];
  }

  // ----- Text -----

  const text = { canvas: null, context: null, metrics: new Map() };

  function textContext(font) {
    if (!text.context) {
      text.canvas = document.createElement('canvas');
      text.context = text.canvas.getContext('2d', { willReadFrequently: true });
    }
    text.context.font = font;
    return text.context;
  }

  function fontMetrics(font) {
    let m = text.metrics.get(font);
    if (!m) {
      const measured = textContext(font).measureText('Hg');
      const ascent = Math.round(measured.fontBoundingBoxAscent);
      m = { ascent, height: ascent + Math.ceil(measured.fontBoundingBoxDescent) + 1 };
      text.metrics.set(font, m);
    }
    return m;
  }

  function textCoverage(font, line, pad, ascent, width, height, out) {
    if (text.canvas.width < width) text.canvas.width = width;
    if (text.canvas.height < height) text.canvas.height = height;
    const context = textContext(font);
    context.clearRect(0, 0, width, height);
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.fillText(line, pad, ascent);
    const pixels = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) out[i] = pixels[i * 4 + 3];
  }

  // ----- Timers -----

  function startTimer(number, interval) {
    stopTimer(number);
    timers.set(number, setInterval(() => {
      // A tick still waiting in the queue is not queued twice.
      if (!queue.some((e) => e.kind === Kind.TimerTick && e.a === number)) push({ kind: Kind.TimerTick, a: number });
    }, Math.max(1, interval)));
  }

  function stopTimer(number) {
    if (timers.has(number)) clearInterval(timers.get(number));
    timers.delete(number);
    for (let i = queue.length - 1; i >= 0; --i) {
      if (queue[i].kind === Kind.TimerTick && queue[i].a === number) queue.splice(i, 1);
    }
  }

  // ----- Sound -----

  const audio = {
    rate: 44100,
    opened: false,
    context: null,
    node: null,
    analyser: null,
    blocks: [],        // Int16Array blocks, interleaved stereo
    offset: 0,         // frames of the first block already played
    queued: 0,         // frames queued in all
    playing: false,    // the game's mix has something to play
    peak: 0,           // the loudest sample played, for the page's tests
    restTimer: null,
  };

  function audioOpen(rate) {
    audio.rate = rate;
    audio.opened = true;
  }

  // Browsers let a page sound only after the player's first click or key.
  function startAudio() {
    if (!audio.opened || audio.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio.context = new Context({ sampleRate: audio.rate });
    audio.node = audio.context.createScriptProcessor(2048, 0, 2);
    audio.node.onaudioprocess = playBlock;
    audio.analyser = audio.context.createAnalyser();
    audio.analyser.fftSize = 2048;
    audio.node.connect(audio.analyser);
    audio.analyser.connect(audio.context.destination);
    if (!audio.playing) audio.context.suspend();
    audio.soundWanted = true;
    soundWanted = true;
    wake(false);
  }

  function playBlock(e) {
    const left = e.outputBuffer.getChannelData(0);
    const right = e.outputBuffer.getChannelData(1);
    let i = 0;
    while (i < left.length && audio.blocks.length) {
      const block = audio.blocks[0];
      const frames = block.length / 2;
      while (i < left.length && audio.offset < frames) {
        const l = block[audio.offset * 2] / 32768;
        const r = block[audio.offset * 2 + 1] / 32768;
        left[i] = l;
        right[i] = r;
        const loud = Math.max(Math.abs(l), Math.abs(r));
        if (loud > audio.peak) audio.peak = loud;
        ++i;
        ++audio.offset;
        --audio.queued;
      }
      if (audio.offset >= frames) {
        audio.blocks.shift();
        audio.offset = 0;
      }
    }
    left.fill(0, i);
    right.fill(0, i);
    if (audio.playing && audio.queued < 3072) {
      soundWanted = true;
      wake(false);
    }
    // Once the mix rests and all it gave has played, the output rests too.
    if (!audio.playing && audio.queued <= 0 && audio.context.state === 'running' && !audio.restTimer) {
      audio.restTimer = setTimeout(() => {
        audio.restTimer = null;
        if (!audio.playing && audio.queued <= 0) audio.context.suspend();
      }, 100);
    }
  }

  function audioQueued() {
    return audio.context ? audio.queued : -1;
  }

  function audioPush(samples) {
    audio.blocks.push(samples.slice());
    audio.queued += samples.length / 2;
    if (!audio.playing) audioPlaying(true);
  }

  function audioPlaying(playing) {
    audio.playing = playing;
    if (playing && audio.context && audio.context.state !== 'running') audio.context.resume();
  }

  // ----- The files -----

  // The game's files kept in the browser's storage go back into the
  // module's file system, each under its own path (a folder and a name),
  // before the game starts.
  function restoreFiles(FS) {
    let storage;
    try { storage = window.localStorage; } catch (e) { return; }
    if (!storage) return;
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (!key.startsWith(StoragePrefix)) continue;
      const path = key.slice(StoragePrefix.length);
      const parts = /^\/([A-Za-z0-9_-]+)\/([A-Za-z0-9_. -]+)$/.exec(path);
      if (!parts || parts[2].startsWith('.')) continue;
      try { FS.mkdir('/' + parts[1]); } catch (e) { /* there already */ }
      const kept = storage.getItem(key);
      const bytes = new Uint8Array(kept.length);
      for (let j = 0; j < kept.length; ++j) bytes[j] = kept.charCodeAt(j) & 0xFF;
      FS.writeFile(path, bytes);
    }
  }

  // Keeps a file's bytes in the page's storage, one character a byte. The
  // reason in words when the browser refuses.
  function keepFile(path, bytes) {
    let kept = '';
    for (let i = 0; i < bytes.length; i += 4096) {
      kept += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    }
    try {
      window.localStorage.setItem(StoragePrefix + path, kept);
      return null;
    } catch (e) {
      if (e && e.name === 'QuotaExceededError') return "the browser's storage for this page is full";
      return 'the browser keeps no files for this page' + (e && e.message ? ' (' + e.message + ')' : '');
    }
  }

  function saveFile(path) {
    page.saveFile = path;
    const name = path.slice(path.lastIndexOf('/') + 1);
    document.getElementById('save-name').textContent = name;
  }

  function downloadSave() {
    const path = page.saveFile;
    const name = path.slice(path.lastIndexOf('/') + 1);
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      pageMessage('No game of this kind has been saved in this browser yet: ' + name + ' is made by File > Save.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function uploadSave(file) {
    const reader = new FileReader();
    reader.onload = () => push({ kind: Kind.SaveUpload, bytes: new Uint8Array(reader.result) });
    reader.readAsArrayBuffer(file);
  }

  function pageMessage(text) {
    const note = document.getElementById('page-note');
    note.textContent = text;
    note.hidden = false;
  }

  // ----- Dialogs -----

  const dialogs = { stack: [], layer: null };

  function showDialog(description, depth) {
    while (dialogs.stack.length >= depth) dialogs.stack.pop().overlay.remove();
    closeMenus();
    const overlay = document.createElement('div');
    overlay.className = 'overlay';
    const box = document.createElement('div');
    box.className = 'dialog ' + description.kind;
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'true');
    const title = document.createElement('div');
    title.className = 'title';
    const caption = document.createElement('span');
    caption.textContent = description.caption;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.textContent = '\u00D7';
    close.setAttribute('aria-label', 'Close');
    title.append(caption, close);
    const body = document.createElement('div');
    body.className = 'body';
    box.append(title, body);
    overlay.append(box);
    const dialog = { overlay, description, box: null, buttons: [] };

    // Presses queue like every other input: the game takes them in order
    // once it is free, and drops those for a dialog that has closed.
    const press = (number) => {
      push({ kind: Kind.DialogPress, a: number, text: dialog.box ? dialog.box.value : '' });
    };
    dialog.press = press;
    close.addEventListener('click', () => press(-1));

    if (description.controls) {
      layDialogOut(description, body, dialog, box);
    } else {
      describedDialog(description, body, dialog);
    }

    document.body.append(overlay);
    dialogs.stack.push(dialog);
    if (dialog.box) {
      dialog.box.focus();
      dialog.box.setSelectionRange(0, description.box.selection);
    } else {
      const first = box.querySelector('button.default') || box.querySelector('.body button');
      if (first) first.focus();
    }
  }

  function fontCss(font) {
    return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${(font.points * 96) / 72}px ` +
           `"Liberation Sans", sans-serif`;
  }

  // A dialog from the game's layout: each control at its place in the
  // client area, with its caption, font and colours.
  function layDialogOut(layout, body, dialog, box) {
    box.classList.add(layout.look);
    body.classList.add('laidOut');
    body.style.width = layout.width + 'px';
    body.style.height = layout.height + 'px';
    body.style.font = fontCss(layout.font);
    if (layout.fill) body.style.background = layout.fill;
    for (const control of layout.controls) {
      let element;
      switch (control.kind) {
        case 'button': case 'slot': case 'pageTab': {
          element = document.createElement('button');
          element.type = 'button';
          const { element: caption, letter } = control.kind === 'slot'
            ? { element: document.createTextNode(control.caption), letter: null }
            : mnemonicCaption(control.caption);
          element.append(caption);
          element.dataset.number = control.id;
          if (control.isDefault) element.classList.add('default');
          element.addEventListener('click', () => dialog.press(control.id));
          dialog.buttons.push({ spec: { number: control.id, isDefault: control.isDefault }, button: element, letter });
          break;
        }
        case 'editBox': case 'textArea':
          element = document.createElement(control.kind === 'editBox' ? 'input' : 'textarea');
          element.value = control.caption;
          element.readOnly = control.readOnly;
          break;
        case 'picture': {
          element = document.createElement('canvas');
          const image = page.layoutPictures[control.pixels];
          if (image) {
            element.width = image.width;
            element.height = image.height;
            element.getContext('2d').putImageData(image, 0, 0);
          }
          break;
        }
        case 'frame':
          element = document.createElement('div');
          break;
        default:
          element = document.createElement('div');
          element.textContent = control.caption;
          element.style.whiteSpace = control.wraps ? 'pre-wrap' : 'pre';
      }
      element.classList.add('control', control.kind);
      element.dataset.id = control.id;
      Object.assign(element.style, { left: control.x + 'px', top: control.y + 'px', width: control.w + 'px',
                                     height: control.h + 'px', font: fontCss(control.font),
                                     textAlign: control.centre ? 'center' : 'left' });
      if (control.text) element.style.color = control.text;
      if (control.fill) element.style.background = control.fill;
      if (!control.shown) element.hidden = true;
      body.append(element);
    }
    page.layoutPictures = [];
  }

  // A dialog from a description: its lines, slots, text box and buttons in
  // the page's own flow.
  function describedDialog(description, body, dialog) {
    const press = dialog.press;
    let pictureIndex = 0;
    if (description.lines.length) {
      const lines = document.createElement('div');
      lines.className = 'lines';
      for (const line of description.lines) {
        const row = document.createElement('div');
        row.className = 'line';
        if (line.label) {
          const label = document.createElement('span');
          label.className = 'label';
          label.textContent = line.label;
          row.append(label);
        }
        const value = document.createElement('span');
        value.className = 'value';
        value.textContent = line.text;
        row.append(value);
        // The About box's title line stands between two copies of the
        // icon; each game of the catalog has it before its name.
        if (description.kind === 'about' && line === description.lines[0]) row.prepend(iconImage()), row.append(iconImage());
        if (description.kind === 'catalog' && line.label) {
          row.prepend(iconImage(page.dialogPictures[pictureIndex++]));
        }
        if (line.points > 0) row.style.fontSize = (line.points * 96) / 72 + 'px';
        if (line.bold) row.style.fontWeight = 'bold';
        lines.append(row);
      }
      body.append(lines);
    }
    const makeButton = (spec, holder) => {
      const button = document.createElement('button');
      button.type = 'button';
      const { element, letter } = mnemonicCaption(spec.caption);
      button.append(element);
      button.dataset.number = spec.number;
      if (spec.isDefault) button.classList.add('default');
      button.addEventListener('click', () => press(spec.number));
      holder.append(button);
      dialog.buttons.push({ spec, button, letter });
      return button;
    };
    if (description.slotButtons.length) {
      const slots = document.createElement('div');
      slots.className = 'slots';
      for (const spec of description.slotButtons) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'slot';
        button.textContent = spec.caption;
        button.dataset.number = spec.number;
        button.addEventListener('click', () => press(spec.number));
        slots.append(button);
      }
      body.append(slots);
    }
    if (description.box) {
      const holder = document.createElement('label');
      holder.className = 'box';
      if (description.box.label) {
        const label = document.createElement('span');
        label.textContent = description.box.label;
        holder.append(label);
      }
      const input = document.createElement(description.box.multiline ? 'textarea' : 'input');
      input.value = description.box.text;
      if (!description.box.multiline) input.type = 'text';
      holder.append(input);
      body.append(holder);
      dialog.box = input;
    }
    const row = document.createElement('div');
    row.className = 'buttons';
    for (const spec of description.buttons) makeButton(spec, row);
    body.append(row);
  }

  function closeDialog(depth) {
    while (dialogs.stack.length >= depth) dialogs.stack.pop().overlay.remove();
  }

  function dialogKey(e) {
    const dialog = dialogs.stack[dialogs.stack.length - 1];
    if (e.key === 'Escape') { dialog.press(-1); return true; }
    // Enter presses the default button, also in a text area, where
    // Ctrl+Enter starts a new line.
    if (e.key === 'Enter' && e.ctrlKey && e.target && e.target.tagName === 'TEXTAREA') {
      e.target.setRangeText('\n', e.target.selectionStart, e.target.selectionEnd, 'end');
      return true;
    }
    if (e.key === 'Enter') {
      if (e.target && e.target.tagName === 'BUTTON') return false;
      const chosen = dialog.buttons.find((b) => b.spec.isDefault);
      if (chosen) dialog.press(chosen.spec.number);
      return true;
    }
    const typing = e.target && (e.target.tagName === 'INPUT' || e.target.tagName === 'TEXTAREA');
    if ((e.altKey || !typing) && e.key.length === 1) {
      const letter = e.key.toLowerCase();
      const chosen = dialog.buttons.find((b) => b.letter === letter);
      if (chosen) { dialog.press(chosen.spec.number); return true; }
    }
    return false;
  }

  function showManual(name, anchor) {
    const viewer = document.getElementById('manual');
    const frame = viewer.querySelector('iframe');
    const address = 'manual/' + name.replace(/\.[^.]*$/, '') + '.html#' + anchor;
    if (frame.getAttribute('src') === address) frame.contentWindow.location.hash = anchor;
    frame.setAttribute('src', address);
    viewer.hidden = false;
  }

  function ended() {
    document.getElementById('ended').hidden = false;
    closeMenus();
  }

  // ----- Input -----

  // The key's flags: in another window of the program or the machine's,
  // repeated or not, and the modifiers held (KeyModifiers in KeyCodes.h).
  function keyFlags(e, otherWindow) {
    const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    return (otherWindow ? KeyFlag.OtherWindow : 0) | (e.repeat ? KeyFlag.Repeated : 0) |
           (modifiers << KeyFlag.ModifierShift);
  }

  function onKeyDown(e) {
    startAudio();
    if (e.key === 'F1') {
      // The game opens the manual from every window of the program.
      e.preventDefault();
      const otherWindow = dialogs.stack.length > 0 || !!menus.open || !document.getElementById('manual').hidden;
      push({ kind: Kind.Key, a: Keys.F1, b: keyFlags(e, otherWindow) });
      return;
    }
    if (dialogs.stack.length) {
      if (dialogKey(e)) e.preventDefault();
      return;
    }
    if (!document.getElementById('manual').hidden && e.key === 'Escape') {
      document.getElementById('manual').hidden = true;
      return;
    }
    if (menus.open) {
      if (menuKey(e)) e.preventDefault();
      return;
    }
    if (e.altKey && altMenuKey(e)) {
      e.preventDefault();
      return;
    }
    if (e.target && (e.target.tagName === 'INPUT' || e.target.tagName === 'TEXTAREA')) return;
    let code = 0;
    if (e.key === 'Enter') code = Keys.Enter;
    else if ((e.key === 'b' || e.key === 'B') && !e.ctrlKey && !e.altKey && !e.metaKey) code = Keys.B;
    else if (e.code === 'MetaRight' || e.code === 'OSRight') code = Keys.RightWindows;
    if (!code) return;
    e.preventDefault();
    push({ kind: Kind.Key, a: code, b: keyFlags(e, false) });
  }

  function setUpPage() {
    page.canvas = document.getElementById('machine');
    page.context = page.canvas.getContext('2d');
    page.screen = document.getElementById('screen');
    page.bonus = document.getElementById('bonus');
    page.menuBar = document.getElementById('menu-bar');
    page.frames = 0;
    page.images = new Map();
    page.dialogPictures = [];
    page.layoutPictures = [];
    buildMenuBar();
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    // The device pixel ratio changes with the browser's zoom.
    const watchRatio = () => {
      matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener('change', () => {
        fitCanvas();
        watchRatio();
      }, { once: true });
    };
    watchRatio();
    page.canvas.addEventListener('pointerdown', (e) => {
      startAudio();
      closeMenus();
      e.preventDefault();
      page.canvas.setPointerCapture(e.pointerId);
      const [x, y] = machinePoint(e);
      push({ kind: Kind.Press, a: x, b: y, c: e.button === 0 ? 0 : 1 });
    });
    page.canvas.addEventListener('pointerup', (e) => {
      const [x, y] = machinePoint(e);
      push({ kind: Kind.Release, a: x, b: y, c: e.button === 0 ? 0 : 1 });
    });
    page.canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('pointerdown', startAudio);
    document.getElementById('download').addEventListener('click', downloadSave);
    document.getElementById('upload').addEventListener('change', (e) => {
      if (e.target.files.length) uploadSave(e.target.files[0]);
      e.target.value = '';
    });
    // The viewer's bar shows the manual's own title.
    const manualFrame = document.querySelector('#manual iframe');
    manualFrame.addEventListener('load', () => {
      const title = manualFrame.contentDocument ? manualFrame.contentDocument.title : '';
      document.getElementById('manual-title').textContent = title;
      manualFrame.title = title;
    });
    document.getElementById('manual-close').addEventListener('click', () => {
      document.getElementById('manual').hidden = true;
    });
  }

  window.Tikirama = {
    takeEvent: () => queue.shift(),
    wait(until, onEvents) {
      // A wait with a time is a step of a play: the tests and the benchmark
      // read when the last one began.
      if (until >= 0) page.lastTimedWait = performance.now();
      return new Promise((resolve) => {
        if (soundWanted || (onEvents && queue.length)) {
          soundWanted = false;
          resolve();
          return;
        }
        const timeout = until >= 0 ? setTimeout(() => wake(false), Math.max(0, until - performance.now())) : null;
        waiter = { resolve: () => { soundWanted = false; resolve(); }, onEvents, timeout, until };
      });
    },
    startTimer, stopTimer,
    addMenuEntry, menuState,
    present, bonusCaption,
    textWidth: (font, line) => Math.round(textContext(font).measureText(line).width),
    textAscent: (font) => fontMetrics(font).ascent,
    textHeight: (font) => fontMetrics(font).height,
    textCoverage,
    audioOpen, audioQueued, audioPush, audioPlaying,
    keepFile, saveFile,
    showDialog, closeDialog, showManual,
    ended,
    // main() has handed over the menu table: the page's controls are set up.
    menusBuilt: setUpPage,
    icon, dialogPicture, layoutPicture,
    // What the page's tests and benchmark read.
    state: () => ({ frames: page.frames, firstFrame: page.firstFrame, audioPeak: audio.peak,
                    idle: !!waiter && waiter.until < 0 && waiter.onEvents, lastTimedWait: page.lastTimedWait || 0,
                    now: performance.now(), dialogs: dialogs.stack.length,
                    audioState: audio.context ? audio.context.state : 'none',
                    queued: queue.filter((e) => e.kind !== Kind.TimerTick).length,
                    timers: timers.size }),
    analyser: () => audio.analyser,
  };

  // The module: its data files come with the page, the fonts are loaded
  // before the game draws its first text, and the saved games come back
  // from the browser's storage before the game looks for them.
  const fontsLoaded = Promise.all(['normal', 'bold', 'italic', 'italic bold'].map(
    (style) => document.fonts.load(style + ' 13px "Liberation Sans"')));
  window.Module = {
    preRun: [() => {
      Module.addRunDependency('fonts');
      fontsLoaded.catch(() => null).then(() => Module.removeRunDependency('fonts'));
      restoreFiles(Module.FS);
    }],
    onRuntimeInitialized: () => null,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
  };
})();
