// The window's half in the page: typing through a hidden text box, the screen, and the address that the sign-up
// button opens.
mergeInto(LibraryManager.library, {
  $SalitaTyping: {
    box: null,
    queue: [],  // [kind, text], as salita_take_typed hands them on
    isTyping: false,  // a field of the game has the focus
    isComposing: false,
    composition: '',  // what the keyboard is putting together, as the game's field shows it
    taken: null,  // a composition that the game took before the keyboard ended it, which its end does not add again
    keys: {Enter: 1, Backspace: 1, Delete: 1, Tab: 1, ArrowLeft: 1, ArrowRight: 1, Home: 1, End: 1},

    // Whatever ends the typing (a touch on a button of the game, Enter, Tab) takes the word that the field shows, the
    // part still being put together with it, since a keyboard may hold a word until a space and a touch on the canvas
    // does not end it. Emptying the box ends the composition in the browser without a word of its own; `keeps` false
    // drops the word instead.
    take: function (keeps) {
      if (!SalitaTyping.isComposing) return;
      var word = SalitaTyping.composition;
      SalitaTyping.isComposing = false;
      SalitaTyping.composition = '';
      SalitaTyping.taken = word;
      SalitaTyping.box.value = '';
      if (word && keeps !== false) SalitaTyping.queue.push([1, word.normalize('NFC')]);
    },

    make: function () {
      var box = document.createElement('input');
      box.type = 'text';
      box.id = 'salita-typing';
      box.setAttribute('aria-hidden', 'true');
      // Nothing may change a word on its way: no capitals, no corrections, no suggestions.
      box.setAttribute('autocapitalize', 'off');
      box.setAttribute('autocomplete', 'off');
      box.setAttribute('autocorrect', 'off');
      box.setAttribute('spellcheck', 'false');
      box.setAttribute('inputmode', 'text');
      box.setAttribute('enterkeyhint', 'go');
      // Sixteen pixels keeps a phone's browser from zooming in on it.
      box.style.cssText = 'position: fixed; opacity: 0; border: 0; padding: 0; margin: 0; font-size: 16px; ' +
        'color: transparent; background: transparent; caret-color: transparent; outline: none; z-index: -1';
      var queue = SalitaTyping.queue;
      var text = function (data) {
        if (data) queue.push([1, data.normalize('NFC')]);
      };
      var press = function (key) {
        queue.push([3, key], [4, key]);
      };
      // The game's own keys reach it from here alone, not also through SDL's listeners on the window.
      box.addEventListener('keydown', function (event) {
        event.stopPropagation();
        // 229 is a key that the keyboard keeps for the word it puts together, such as the Enter that chooses it.
        if (event.keyCode === 229 || !SalitaTyping.keys[event.key]) return;
        if (event.isComposing || SalitaTyping.isComposing) {
          if (event.key !== 'Enter' && event.key !== 'Tab') return;  // the others belong to the word
          SalitaTyping.take();
        }
        event.preventDefault();
        queue.push([3, event.key === 'Tab' && event.shiftKey ? 'BackTab' : event.key]);
      });
      box.addEventListener('keyup', function (event) {
        event.stopPropagation();
        if (SalitaTyping.keys[event.key]) queue.push([4, event.key === 'Tab' && event.shiftKey ? 'BackTab' : event.key]);
      });
      box.addEventListener('keypress', function (event) {
        event.stopPropagation();
      });
      // What an on-screen keyboard sends; what it puts together arrives as composition.
      box.addEventListener('beforeinput', function (event) {
        if (SalitaTyping.isComposing || event.isComposing) return;
        switch (event.inputType) {
          case 'insertText':
          case 'insertReplacementText':
            text(event.data);
            break;
          case 'insertLineBreak':
          case 'insertParagraph':
            press('Enter');
            break;
          case 'deleteContentBackward':
          case 'deleteWordBackward':
            press('Backspace');
            break;
          case 'deleteContentForward':
            press('Delete');
            break;
          default:
            return;
        }
        event.preventDefault();
      });
      box.addEventListener('compositionstart', function () {
        SalitaTyping.isComposing = true;
        SalitaTyping.composition = '';
        SalitaTyping.taken = null;
      });
      box.addEventListener('compositionupdate', function (event) {
        if (!SalitaTyping.isComposing) return;  // the end of one that the game took
        SalitaTyping.composition = event.data || '';
        queue.push([2, SalitaTyping.composition]);
      });
      box.addEventListener('compositionend', function (event) {
        var word = event.data || '';
        // A browser that went on with a composition that the game took adds only what came after.
        var taken = SalitaTyping.taken;
        if (!SalitaTyping.isComposing && taken !== null && word.indexOf(taken) === 0) word = word.slice(taken.length);
        SalitaTyping.isComposing = false;
        SalitaTyping.composition = '';
        SalitaTyping.taken = null;
        queue.push([1, word.normalize('NFC')]);  // an empty one ends what the field showed as being put together
        box.value = '';
      });
      box.addEventListener('input', function () {
        if (!SalitaTyping.isComposing) box.value = '';
      });
      document.body.appendChild(box);

      // A touch that comes down anywhere ends the word being put together, before the game sees the touch.
      addEventListener('pointerdown', function () {
        if (SalitaTyping.isTyping) SalitaTyping.take();
      }, true);
      // A keyboard that the child put away stays away while the box keeps the focus: a tap on the field that has it
      // focuses the box again, within the tap, where a browser opens the keyboard only for a focus that a touch asked
      // for.
      addEventListener('pointerup', function (event) {
        if (!SalitaTyping.isTyping || event.pointerType === 'mouse') return;
        var area = box.getBoundingClientRect();
        if (event.clientX < area.left || event.clientX > area.right || event.clientY < area.top ||
            event.clientY > area.bottom) {
          return;
        }
        box.blur();
        box.focus({preventScroll: true});
      }, true);
      return box;
    },
  },

  salita_start_typing__deps: ['$SalitaTyping'],
  salita_start_typing: function (x, y, width, height, isSecret) {
    var box = SalitaTyping.box || (SalitaTyping.box = SalitaTyping.make());
    SalitaTyping.isTyping = true;
    // A keyboard learns the words typed into a text box, and would offer a guardian's password to the next child.
    var type = isSecret ? 'password' : 'text';
    if (box.type !== type) {
      SalitaTyping.take(false);  // the game moved the focus by itself: a word half typed is not for the other field
      box.blur();
      box.type = type;
    }
    var canvas = Module['canvas'].getBoundingClientRect();
    box.style.left = canvas.left + x + 'px';
    box.style.top = canvas.top + y + 'px';
    box.style.width = Math.max(width, 1) + 'px';
    box.style.height = Math.max(height, 1) + 'px';
    if (document.activeElement !== box) {
      box.value = '';
      box.focus({preventScroll: true});
    }
  },

  salita_stop_typing__deps: ['$SalitaTyping'],
  salita_stop_typing: function () {
    var box = SalitaTyping.box;
    SalitaTyping.isTyping = false;
    if (box && document.activeElement === box) box.blur();
    SalitaTyping.isComposing = false;
    SalitaTyping.composition = '';
  },

  salita_take_typed__deps: ['$SalitaTyping'],
  salita_take_typed: function (text, size) {
    var next = SalitaTyping.queue.shift();
    if (!next) return 0;
    stringToUTF8(next[1], text, size);
    return next[0];
  },

  // A new tab, where the browser allows one, else this tab: the game's progress is kept either way.
  salita_open_address: function (address) {
    var url = UTF8ToString(address);
    var opened = window.open(url, '_blank');
    if (opened) {
      opened.opener = null;
    } else {
      location.assign(url);
    }
  },

  // The screen: full screen and landscape on a tap, where the browser allows it, and again on the next tap once the
  // game has left it (for the sign-up page, say); sound from the first touch, and none while the tab is hidden, when
  // the game stops with its frames.
  $SalitaScreen__postset: 'if (!ENVIRONMENT_IS_PTHREAD) SalitaScreen.watch();',
  $SalitaScreen: {
    wasHidden: false,

    // The screen's own, up to 1.6 device pixels to one of the game's canvas pixels (1280 by 720 at the least), however
    // the tablet is turned. A sharper screen would cost the tablet's graphics up to four times the pixels of a plain
    // one of its size, for pictures whose sharp copies are drawn at 2 and text that reads as well at 1.6; never fewer
    // than one to one.
    pixelRatio: function () {
      return Math.min(devicePixelRatio || 1, Math.max(1, 1.6 / SalitaScreen.pageScale(1)));
    },

    // The page's pixels, or the canvas's at that ratio, to one of the game's canvas pixels, however it is turned.
    pageScale: function (ratio) {
      var width = innerWidth * ratio, height = innerHeight * ratio;
      return Math.min(Math.max(width, height) / 1280, Math.min(width, height) / 720);
    },

    sound: function () {
      return Module['SDL2'] && Module['SDL2'].audioContext;
    },

    watch: function () {
      // SDL resumes its sound on a touch's start, which a browser does not count as the player's permission; the
      // end of a tap, a click and a key do count.
      var wake = function () {
        var sound = SalitaScreen.sound();
        if (sound && sound.state === 'suspended' && !document.hidden) sound.resume();
      };
      ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
        addEventListener(type, wake, true);
      });
      var fill = function (event) {
        if (event.pointerType !== 'touch' || document.fullscreenElement || !document.fullscreenEnabled) return;
        document.documentElement.requestFullscreen({navigationUI: 'hide'}).then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () {});
      };
      addEventListener('pointerup', fill, true);
      document.addEventListener('visibilitychange', function () {
        var sound = SalitaScreen.sound();
        if (document.hidden) {
          SalitaScreen.wasHidden = true;
          if (sound) sound.suspend();
        } else if (sound) {
          sound.resume();
        }
      });
    },
  },

  salita_take_was_hidden__deps: ['$SalitaScreen'],
  salita_take_was_hidden: function () {
    var was = SalitaScreen.wasHidden;
    SalitaScreen.wasHidden = false;
    return was;
  },

  // The canvas's pixels to one of the page's, which SDL asks for as it sizes the canvas and at each resize.
  emscripten_get_device_pixel_ratio__deps: ['$SalitaScreen'],
  emscripten_get_device_pixel_ratio__proxy: 'sync',
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    return SalitaScreen.pixelRatio();
  },
});
