#include "frontend/sdl/BrowserPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "frontend/sdl/VibrationPattern.h"

namespace {

// Synchronous, so that the game reads the file as it reads one of its data: the only way into the
// page's own copy of it (the service worker's cache) that a running frame can wait for. Leaves the
// text for PageFileCopy and answers its length in UTF-8, or -1.
EM_JS(int, PageFileFetch, (const char* name), {
  var url = Module.wordspinePageFile ? Module.wordspinePageFile(UTF8ToString(name)) : null;
  if (!url) return -1;
  try {
    var request = new XMLHttpRequest();
    request.open('GET', url, false);
    request.send();
    if (request.status !== 200) return -1;
    Module.wordspineFetched = request.responseText;
    return lengthBytesUTF8(Module.wordspineFetched);
  } catch (e) {
    return -1;
  }
});

EM_JS(void, PageFileCopy, (char* out, int size), {
  stringToUTF8(Module.wordspineFetched, out, size);
  Module.wordspineFetched = null;
});

}  // namespace

namespace sdlfront {

std::optional<std::string> BrowserPlatform::FetchPageFile(const std::string& name) {
  int length = PageFileFetch(name.c_str());
  if (length < 0) return std::nullopt;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  PageFileCopy(text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

BrowserPlatform::BrowserPlatform(std::string dataFolder) : SdlPlatform(std::move(dataFolder)) {
  emscripten_set_visibilitychange_callback(this, false, &BrowserPlatform::OnVisibility);
}

int BrowserPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  PageAudio& audio = static_cast<BrowserPlatform*>(self)->audio_;
  audio.hidden = event->hidden;
  audio.Apply();
  return 0;  // others may handle it too
}

void BrowserPlatform::StartSound() {
  SdlPlatform::StartSound();
  audio_.Apply();  // the context is made now: it rests at once if the sound is off
}

// A suspended context never finishes its clips: they do not keep the frames coming.
bool BrowserPlatform::soundPlaying() const { return !audio_.resting() && SdlPlatform::soundPlaying(); }

void BrowserPlatform::PageAudio::PlayClipAtPoint(const engine::AudioClip& clip, engine::Vector3 position,
                                                 float volume) {
  platform.SdlPlatform::audio().PlayClipAtPoint(clip, position, volume);
}

void BrowserPlatform::PageAudio::SetSwitchedOn(bool on) {
  switchedOn = on;
  Apply();
}

void BrowserPlatform::PageAudio::Apply() const {
  // SDL makes the context when the sound opens; before that there is nothing to rest.
  EM_ASM({
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if ($0 && context.state === 'running') context.suspend();
    else if (!$0 && context.state === 'suspended') context.resume();
  }, resting());
}

bool BrowserPlatform::Vibration::supported() const {
  return EM_ASM_INT({ return typeof navigator.vibrate === 'function' ? 1 : 0; }) != 0;
}

void BrowserPlatform::Vibration::Request(engine::HapticCall call, int value) {
  std::vector<int> pattern = VibrationPattern(call, value);
  if (pattern.empty() || !supported()) return;
  EM_ASM({ navigator.vibrate(Array.from(HEAP32.subarray($0 >> 2, ($0 >> 2) + $1))); }, pattern.data(),
         static_cast<int>(pattern.size()));
}

void BrowserPlatform::SetClipboardText(const std::string& text) {
  SdlPlatform::SetClipboardText(text);  // what ClipboardText reads back
  // A browser lets a page write the clipboard only within a moment of a tap or key (the tap's
  // "transient activation", seconds long), which the frame after it still is. Without the
  // clipboard API (an insecure page), the old copy command on a hidden text field.
  EM_ASM({
    var text = UTF8ToString($0);
    var byCommand = function () {
      var field = document.createElement('textarea');
      field.value = text;
      field.setAttribute('readonly', 'readonly');
      field.style.position = 'fixed';
      field.style.opacity = '0';
      document.body.appendChild(field);
      field.select();
      try { document.execCommand('copy'); } catch (e) {}
      document.body.removeChild(field);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(byCommand);
    else byCommand();
  }, text.c_str());
}

engine::ShareWay BrowserPlatform::Share(const std::string& text) {
  SdlPlatform::SetClipboardText(text);
  // Like the clipboard, the share sheet wants the tap's activation, which this frame still has.
  // Without either, a text box on the page holds the text selected, for the player to copy.
  int way = EM_ASM_INT({
    var text = UTF8ToString($0);
    var box = function () {
      var old = document.getElementById('share-box');
      if (old) old.remove();
      var panel = document.createElement('div');
      panel.id = 'share-box';
      panel.setAttribute('role', 'dialog');
      panel.setAttribute('aria-label', 'Copy your result');
      panel.style.cssText = 'position:fixed;left:5%;right:5%;top:30%;z-index:10;padding:16px;' +
          'background:#16202e;border:3px solid #2a9d8f;border-radius:16px;font:16px sans-serif;color:#f4f1e8';
      var field = document.createElement('textarea');
      field.value = text;
      field.readOnly = true;
      field.rows = 4;
      field.style.cssText = 'width:100%;box-sizing:border-box;font:16px sans-serif';
      var done = document.createElement('button');
      done.textContent = 'Done';
      done.style.cssText = 'margin-top:12px;padding:8px 24px;font:bold 16px sans-serif';
      done.onclick = function () { panel.remove(); };
      panel.appendChild(field);
      panel.appendChild(done);
      document.body.appendChild(panel);
      field.focus();
      field.select();
    };
    if (typeof navigator.share === 'function') {
      navigator.share({ text: text }).catch(function () {});
      return 0;
    }
    if (window.isSecureContext && navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(box);
      return 1;
    }
    box();
    return 2;
  }, text.c_str());
  return way == 0 ? engine::ShareWay::Sheet : way == 1 ? engine::ShareWay::Clipboard : engine::ShareWay::TextBox;
}

void BrowserPlatform::Announce(const std::string& text) {
  // What one moment says is read as one (a row solved, then the next row's clue). The region is
  // emptied first and filled a moment later, so that the same sentence twice (a second wrong
  // guess) is still a change a screen reader reads.
  EM_ASM({
    var live = document.getElementById('live');
    if (!live) return;
    if (!Module.wordspineSaying) {
      Module.wordspineSaying = [];
      live.textContent = "";
      setTimeout(function () {
        live.textContent = Module.wordspineSaying.join(' ');
        Module.wordspineSaying = null;
      }, 50);
    }
    Module.wordspineSaying.push(UTF8ToString($0));
  }, text.c_str());
}

}  // namespace sdlfront
