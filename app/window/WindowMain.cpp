// SPDX-License-Identifier: MIT
#include "app/window/WindowMain.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "app/game/Headless.h"
#include "app/window/DesktopDevice.h"
#include "app/window/DesktopReminders.h"
#include "app/window/GameTheme.h"
#include "app/window/Input.h"
#include "app/window/Renderer.h"
#include "app/window/Sound.h"
#include "core/StoreKeys.h"
#include "platform/DrawState.h"
#include "platform/KeyInput.h"
#include "platform/KeySceneLink.h"
#include "platform/Layout.h"
#include "platform/PadStick.h"
#include "platform/Runtime.h"
#include "platform/ScriptDriver.h"

namespace kv {

namespace {

constexpr double kMaxFrame =
    0.1;  // a stall (a dragged window, a debugger) is not a leap in game time

// The keys the game knows, as the platform's key handler names them.
Key keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_F11:
      return Key::F11;
    case SDLK_a:
      return Key::A;
    case SDLK_c:
      return Key::C;
    case SDLK_v:
      return Key::V;
    default:
      return Key::None;
  }
}

KeyChord chordOf(const SDL_KeyboardEvent& e) {
  KeyChord chord;
  chord.key = keyOf(e.keysym.sym);
  chord.shift = (e.keysym.mod & KMOD_SHIFT) != 0;
  chord.ctrl = (e.keysym.mod & KMOD_CTRL) != 0;
  chord.alt = (e.keysym.mod & KMOD_ALT) != 0;
  return chord;
}

std::optional<PadButton> padButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    default:
      return std::nullopt;
  }
}

// The desktop's clipboard.
class SdlClipboard final : public Clipboard {
 public:
  std::string text() const override {
    char* raw = SDL_GetClipboardText();
    std::string got = raw != nullptr ? raw : "";
    SDL_free(raw);
    return got;
  }
  void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

// SDL and its companions, shut down in the right order whatever happens.
struct SdlLibraries {
  bool ok = false;
  SdlLibraries() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Kelvane");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return;
    // Controllers are a bonus: without them the keyboard and mouse still play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (TTF_Init() != 0) return;
    IMG_Init(IMG_INIT_PNG);
    ok = true;
  }
  ~SdlLibraries() {
    IMG_Quit();
    if (TTF_WasInit() != 0) TTF_Quit();
    SDL_Quit();
  }
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
  SdlLibraries(SdlLibraries&&) = delete;
  SdlLibraries& operator=(SdlLibraries&&) = delete;
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

window::SpriteBook loadSprites(const std::filesystem::path& resources, Log& log) {
  std::vector<std::string> problems;
  const Resources res(resources);
  auto text = res.loadText("Content/sprites.json");
  if (!text) {
    log.error("window: Content/sprites.json cannot be read; every picture is a generated stand-in");
    return {};
  }
  window::SpriteBook book = window::SpriteBook::fromJson(*text, problems);
  for (const auto& p : problems) log.error("window: Content/sprites.json: " + p);
  return book;
}

// Window size in screen points: the logical screen, shrunk to fit the display.
void initialSize(int& w, int& h) {
  w = static_cast<int>(Runtime::kScreenWidth);
  h = static_cast<int>(Runtime::kScreenHeight);
  if (std::string(SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "") ==
      "offscreen")
    return;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
  const float fit = std::min({1.0F, static_cast<float>(usable.w) * 0.92F / static_cast<float>(w),
                              static_cast<float>(usable.h) * 0.92F / static_cast<float>(h)});
  w = static_cast<int>(static_cast<float>(w) * fit);
  h = static_cast<int>(static_cast<float>(h) * fit);
}

class WindowHost final : public ScriptHost {
 public:
  WindowHost(SDL_Window* window, SDL_Renderer* sdl, Game& game, window::Renderer& renderer,
             window::WindowAudio& audio)
      : window_(window), sdl_(sdl), game_(game), renderer_(renderer), audio_(audio) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    // The software renderer takes the flag but cannot wait for the display.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && std::string(info.name) != "software";
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
      refresh_ = mode.refresh_rate;
    SDL_StopTextInput();
    input_.useEditor(keys_.editor());
    keys_.editor().useClipboard(clipboard_);
    input_.caretAt = [this](const ViewObject& obj, float x) { return renderer_.caretAt(obj, x); };
    input_.onPress = [this](ViewObject* target) {
      if (Scene* scene = game_.runtime().scene()) scene->pressBegins(target);
    };
    keys_.onFullscreen = [this] {
      toggleFullscreen(game_.runtime().store());
      applyFullscreen();
      return true;
    };
    applyFullscreen();
    resize();
    last_ = SDL_GetPerformanceCounter();
    // The screenshot tests play their scripts without waiting for the real clock:
    // the frames, and so the pictures, are the same; only the waits are gone.
    const char* unpaced = std::getenv("KELVANE_UNPACED_SCRIPT");
    unpaced_ = unpaced != nullptr && std::string(unpaced) == "1";
    connectKeysToScene(keys_, [this]() -> Runtime& { return game_.runtime(); });
  }

  Runtime& runtime() override { return game_.runtime(); }
  // A script's game time moves in the headless driver's whole frames of 1/60 s
  // (a remainder waits for the next wait), paced by the real clock: a script then
  // sees the same timed tasks fire in the same frames as it does headless.
  void advance(double seconds) override {
    owed_ += seconds;
    while (owed_ >= kScriptFrame - 1e-9 && !quitRequested()) {
      const int frames = static_cast<int>((owed_ + 1e-9) / kScriptFrame);
      owed_ -= frame(kScriptFrame, frames);
    }
  }
  void afterCommand() override { game_.flush(); }
  void background() override {
    if (inBackground_) return;
    inBackground_ = true;
    audio_.pause(true);
    game_.background();
  }
  void foreground() override {
    if (!inBackground_) return;
    inBackground_ = false;
    audio_.pause(false);
    game_.foreground();
    last_ = SDL_GetPerformanceCounter();
  }
  void restart() override {
    input_.reset();
    keys_.reset();
    game_.restart();
  }
  bool shot(const std::string& file, std::string& reason) override;
  KeyInput* keyInput() override { return &keys_; }
  std::optional<bool> fullscreen() override {
    applyFullscreen();
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  static constexpr double kScriptFrame = HeadlessHost::kFrame;

  // One picture. Played freely (`scriptFrames` 0) the game runs the real time since
  // the last picture, at most `maxDt`; under a script it runs whole frames of
  // `maxDt`, as many as real time asks for, from 1 to `scriptFrames`.
  // Returns the game time it ran.
  double frame(double maxDt, int scriptFrames = 0);
  // The window's close button, or the pause menu's Quit.
  bool quitRequested() const override { return quit_ || game_.quitRequested(); }
  // Draws the game as it is, without running a frame.
  void present() {
    redraw_.changed(drawState());
    draw();
    renderer_.endFrame();
    SDL_RenderPresent(sdl_);
    redraw_.presented();
    last_ = SDL_GetPerformanceCounter();
  }

 private:
  void resize();
  void handle(const SDL_Event& e);
  Vec2 logicalMouse(int x, int y) const;
  ViewObject* root() {
    return game_.runtime().scene() != nullptr ? &game_.runtime().scene()->root() : nullptr;
  }
  void draw();
  std::uint64_t drawState() const;
  void waitUntil(Uint64 from, double seconds, bool wakeOnEvent);
  void syncTextInput();
  // Fills the screen or leaves it as the stored choice says (F11, Alt+Enter and
  // the settings' switch change it; a new start restores it).
  void applyFullscreen();

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  Game& game_;
  window::Renderer& renderer_;
  window::WindowAudio& audio_;
  window::UiInput input_{Runtime::kScreenWidth, Runtime::kScreenHeight};
  KeyInput keys_{Runtime::kScreenWidth, Runtime::kScreenHeight};
  PadStick stick_;
  SdlClipboard clipboard_;
  std::vector<std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>> pads_;
  bool vsync_ = false;
  std::optional<bool> fullscreen_;  // as last applied
  int fastFrames_ = 0;
  bool prefetchPending_ = true;  // pictures of hidden panels still to draw ahead
  std::uint64_t drawnFrames_ = 0;
  int refresh_ = 60;
  // A frame is drawn and presented only when what it shows changed; the
  // overlay of --fps-overlay cannot say when it does, so while it paints, every frame is.
  RedrawTracker redraw_;
  bool overlayPainted_ = false;
  bool presentedLast_ = false;  // the last frame presented (and so waited for vertical sync)
  bool unpaced_ = false;        // a script's frames run back to back
  Uint64 last_ = 0;
  bool quit_ = false;
  bool inBackground_ = false;
  bool minimized_ = false;
  double owed_ = 0;  // script game time asked for, not yet run as whole frames
  double lag_ = 0;   // real time a script's frames are behind
  const Scene* scene_ = nullptr;
  unsigned launches_ = 0;
};

void WindowHost::resize() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  renderer_.setOutput(w, h);
  redraw_.invalidate();
}

Vec2 WindowHost::logicalMouse(int x, int y) const {
  // Mouse events come in window points; the output may have more pixels (high DPI).
  int ww = 1;
  int wh = 1;
  int ow = 1;
  int oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  const float px =
      static_cast<float>(x) * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
  const float py =
      static_cast<float>(y) * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
  return renderer_.toLogical(px, py);
}

void WindowHost::handle(const SDL_Event& e) {
  ViewObject* r = root();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      background();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      foreground();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          minimized_ = true;
          if (r != nullptr) input_.focusLost(*r);
          background();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          if (minimized_) {
            minimized_ = false;
            foreground();
          }
          resize();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resize();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          redraw_.invalidate();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (r != nullptr) input_.focusLost(*r);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          input_.pointerLeave();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (r != nullptr) {
        const Vec2 p = logicalMouse(e.motion.x, e.motion.y);
        input_.pointerMove(*r, p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (r != nullptr && e.button.button == SDL_BUTTON_LEFT) {
        const Vec2 p = logicalMouse(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          keys_.pointerUsed();
          input_.pointerDown(*r, p.x, p.y);
        } else {
          input_.pointerUp(*r, p.x, p.y);
        }
      }
      break;
    case SDL_MOUSEWHEEL:
      if (r != nullptr) {
        int mx = 0;
        int my = 0;
        SDL_GetMouseState(&mx, &my);
        const Vec2 p = logicalMouse(mx, my);
        float notches = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input_.wheel(*r, p.x, p.y, notches);
      }
      break;
    case SDL_TEXTINPUT:
      if (r != nullptr) input_.text(*r, e.text.text);
      break;
    case SDL_TEXTEDITING:
      // An input method composes: its text shows at the caret until committed.
      keys_.editor().compose(e.edit.text);
      break;
    case SDL_KEYDOWN:
      if (r == nullptr) break;
      // Held keys repeat: only the arrows and Tab move on with the repeat, and
      // in a text field the keys that move the caret or delete.
      if (e.key.repeat != 0 && e.key.keysym.sym != SDLK_TAB && e.key.keysym.sym != SDLK_UP &&
          e.key.keysym.sym != SDLK_DOWN &&
          !(input_.wantsText() &&
            (e.key.keysym.sym == SDLK_LEFT || e.key.keysym.sym == SDLK_RIGHT ||
             e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_DELETE)))
        break;
      keys_.keyDown(*r, chordOf(e.key));
      break;
    case SDL_KEYUP:
      if (r != nullptr) keys_.keyUp(*r, chordOf(e.key));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Hot-plug: a controller plugged in while the game runs works at once.
      if (SDL_IsGameController(e.cdevice.which) == SDL_TRUE) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
          pads_.emplace_back(pad, &SDL_GameControllerClose);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads_, [&](const auto& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == e.cdevice.which;
      });
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (r == nullptr) break;
      if (const auto button = padButtonOf(e.cbutton.button)) {
        if (e.type == SDL_CONTROLLERBUTTONDOWN) {
          keys_.padDown(*r, *button);
        } else {
          keys_.padUp(*r, *button);
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (r == nullptr) break;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const auto axis =
            e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadStick::Axis::X : PadStick::Axis::Y;
        for (const auto& [button, down] : stick_.move(axis, e.caxis.value)) {
          if (down) {
            keys_.padDown(*r, button);
          } else {
            keys_.padUp(*r, button);
          }
        }
      }
      break;
    default:
      break;
  }
}

void WindowHost::applyFullscreen() {
  const bool want = game_.runtime().store().getInt(keys::Fullscreen) != 0;
  if (fullscreen_ == want) return;
  fullscreen_ = want;
  // The desktop's own fullscreen: no change of display mode; the game is
  // letterboxed in it as in any window size.
  if (SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    game_.runtime().log().error(std::string("window: cannot change fullscreen: ") + SDL_GetError());
  }
  resize();
}

void WindowHost::syncTextInput() {
  const bool want = input_.wantsText();
  if (want && SDL_IsTextInputActive() == SDL_FALSE) {
    SDL_StartTextInput();
    if (ViewObject* f = input_.focused()) {
      // Input methods place their candidate window under the field.
      const Rect r = screenRect(*f, Runtime::kScreenWidth, Runtime::kScreenHeight);
      SDL_Rect sr{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                  static_cast<int>(r.h)};
      SDL_SetTextInputRect(&sr);
    }
  } else if (!want && SDL_IsTextInputActive() == SDL_TRUE) {
    SDL_StopTextInput();
  }
}

void WindowHost::draw() {
  ViewObject* r = root();
  if (r == nullptr) {
    SDL_SetRenderDrawColor(sdl_, 0x12, 0x15, 0x20, 0xFF);
    SDL_RenderClear(sdl_);
    return;
  }
  input_.ring = keys_.focused(*r);
  renderer_.setTextScale(game_.runtime().textScale());
  renderer_.setColourMap(&game_.runtime().colours());
  renderer_.drawFrame(*r, &input_);
  // The immediate-mode overlay (the frame-rate label of --fps-overlay), in window pixels.
  if (Scene* scene = game_.runtime().scene()) {
    window::OverlayPainter overlay(renderer_);
    scene->OnGUI(overlay);
    overlayPainted_ = overlay.painted();
  }
}

std::uint64_t WindowHost::drawState() const {
  DrawHash hash;
  Scene* scene = game_.runtime().scene();
  hash.add(static_cast<const void*>(scene));
  if (scene != nullptr) addDrawState(hash, scene->root(), renderer_.grid());
  hash.add(game_.runtime().textScale());
  input_.addDrawState(hash);
  hash.add(static_cast<const void*>(keys_.focusedUnchecked()));
  hash.add(game_.runtime().colours().version());
  return hash.value();
}

// Sleeps until `seconds` after `from`; free play wakes at once for an event.
void WindowHost::waitUntil(Uint64 from, double seconds, bool wakeOnEvent) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  const double left = seconds - static_cast<double>(SDL_GetPerformanceCounter() - from) / freq;
  if (left <= 0) return;
  const auto ms = static_cast<int>(left * 1000.0);
  if (wakeOnEvent) {
    SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
  } else {
    SDL_Delay(static_cast<Uint32>(ms));
  }
}

double WindowHost::frame(double maxDt, int scriptFrames) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) handle(e);
  if (quitRequested()) return maxDt;
  if (minimized_) {
    // Nothing is seen and the game is in the background: wait for the window.
    // Only the device's clock runs on, so a reminder can come due meanwhile.
    game_.passInBackground(static_cast<double>(SDL_GetPerformanceCounter() - last_) /
                           static_cast<double>(SDL_GetPerformanceFrequency()));
    SDL_WaitEventTimeout(nullptr, 100);
    last_ = SDL_GetPerformanceCounter();
    return 0;
  }
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - last_) / freq;
  if (vsync_) {
    // Some drivers accept vertical sync and still present at once: notice it.
    fastFrames_ = dt < 0.5 / refresh_ ? fastFrames_ + 1 : 0;
    if (fastFrames_ > 30) vsync_ = false;
  }
  if (scriptFrames > 0 && unpaced_) {
    dt = maxDt;
  } else if (!vsync_ || scriptFrames > 0 || !presentedLast_) {
    // No vertical sync (software or offscreen drawing, or nothing presented last
    // frame), or a script's fixed frames: hold to the display's rate, or to the
    // script's. Played freely, an event (a click, a key) ends the wait early.
    const double target = scriptFrames > 0 ? maxDt : 1.0 / refresh_;
    if (dt < target) {
      waitUntil(last_, target, scriptFrames == 0);
      now = SDL_GetPerformanceCounter();
      dt = static_cast<double>(now - last_) / freq;
    }
  }
  last_ = now;

  // A relaunch (an imported save) may build its scene where the old one stood.
  if (game_.runtime().scene() != scene_ || game_.launches() != launches_) {
    scene_ = game_.runtime().scene();
    launches_ = game_.launches();
    input_.reset();
    keys_.reset();
  }
  if (scriptFrames > 0) {
    // Catch up with real time when drawing is slow, a few frames at most.
    lag_ = std::min(lag_ + dt, kMaxFrame);
    const int steps = std::clamp(static_cast<int>(lag_ / maxDt), 1, scriptFrames);
    lag_ = std::max(0.0, lag_ - steps * maxDt);
    for (int i = 0; i < steps; ++i) game_.frame(static_cast<float>(maxDt));
    dt = steps * maxDt;
  } else {
    dt = std::min({dt, kMaxFrame, maxDt});
    game_.frame(static_cast<float>(dt));
  }
  if (ViewObject* r = root()) {
    input_.validate(*r);
    audio_.syncLoops(*r);
  }
  applyFullscreen();
  input_.tick(static_cast<float>(dt));
  syncTextInput();
  if (overlayPainted_) redraw_.invalidate();
  presentedLast_ = redraw_.changed(drawState());
  // The screen already shows this frame; a script played back to back draws only
  // its shots: nobody watches the frames between them.
  if (!presentedLast_ || (unpaced_ && scriptFrames > 0)) return dt;
  draw();
  // Hidden panels are drawn ahead only while something changes: an unchanged
  // scene has nothing new to show.
  if (ViewObject* r = root(); r != nullptr && (prefetchPending_ || ++drawnFrames_ % 30 == 0)) {
    prefetchPending_ = renderer_.prefetch(*r, 0.004);
  }
  renderer_.endFrame();
  SDL_RenderPresent(sdl_);
  redraw_.presented();
  return dt;
}

bool WindowHost::shot(const std::string& file, std::string& reason) {
  if (SDL_RenderTargetSupported(sdl_) == SDL_FALSE) {
    reason = "this renderer cannot draw off screen";
    return false;
  }
  const int w = static_cast<int>(Runtime::kScreenWidth);
  const int h = static_cast<int>(Runtime::kScreenHeight);
  SDL_Texture* target =
      SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (target == nullptr) {
    reason = std::string("cannot make a picture to draw on: ") + SDL_GetError();
    return false;
  }
  // The shot is the logical screen at scale 1, whatever the window's size.
  SDL_SetRenderTarget(sdl_, target);
  renderer_.setOutput(w, h);
  draw();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = surface != nullptr && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                       surface->pixels, surface->pitch) == 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_DestroyTexture(target);
  resize();
  if (!ok) {
    reason = std::string("cannot read the frame back: ") + SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    return false;
  }
  auto* px = static_cast<Uint32*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) px[y * (surface->pitch / 4) + x] |= 0xFF000000U;
  }
  std::error_code ec;
  const std::filesystem::path path(file);
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) reason = "cannot write " + file + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

int runScript(WindowHost& host, const std::string& script) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::cerr << "kelvane: cannot read the script " << script << '\n';
      return 2;
    }
    in = &file;
  }
  ScriptDriver driver(host, std::cout);
  driver.setIncludeDir(ScriptDriver::includeDirOf(script));
  host.present();  // the first picture; the game itself moves only when the script waits
  std::string line;
  while (!driver.quitRequested() && !host.quitRequested() && std::getline(*in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    driver.runLine(line);
  }
  return driver.anyFailed() ? 1 : 0;
}

}  // namespace

int runWindow(const GameOptions& options, const std::string& script) {
  SdlLibraries sdl;
  if (!sdl.ok) {
    std::cerr << "kelvane: cannot open the window: " << SDL_GetError()
              << " (without a display, set SDL_VIDEODRIVER=offscreen or use --headless)\n";
    return 1;
  }
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (script.empty() && std::string(SDL_GetCurrentVideoDriver()) == "offscreen" &&
      (asked == nullptr || std::string(asked) != "offscreen")) {
    // SDL falls back to drawing off screen when there is no display: a game
    // nobody can see would run until killed.
    std::cerr << "kelvane: no display to open the window on (use --headless, or --script with "
                 "SDL_VIDEODRIVER=offscreen to take screenshots)\n";
    return 1;
  }
  int w = 0;
  int h = 0;
  initialSize(w, h);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow("Kelvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    std::cerr << "kelvane: cannot open the window: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 270, 480);
  // Off screen there is no GPU to share: the software renderer draws without the
  // thread pool a software OpenGL would start.
  const bool offscreen = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
  if (offscreen && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr)
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The software renderer draws into the window's surface; left to itself, SDL
  // puts that surface on an OpenGL texture, which off screen loads a software
  // OpenGL (some 60 MB of it resident) only to copy pixels nobody sees.
  if (offscreen && SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(
      window.get(), -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    std::cerr << "kelvane: cannot draw in the window: " << SDL_GetError() << '\n';
    return 1;
  }

  Log log;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  log.info(std::string("window: ") + SDL_GetCurrentVideoDriver() + " video, " + info.name +
           " drawing");
  window::WindowAudio audio(log);
  window::DesktopDevice device(log);
  window::Renderer draw(renderer.get(), log, loadSprites(options.resources, log),
                        window::gameTheme());
  window::DesktopReminders reminders(log);
  GameOptions windowOptions = options;
  windowOptions.fileDialogs = true;  // the save buttons ask with the desktop's dialogs
  windowOptions.showReminder = [&reminders](const std::string& title, const std::string& text) {
    return reminders.show(title, text);
  };
  std::optional<Game> game;
  try {
    game.emplace(windowOptions, log, audio, device);
  } catch (const StartRefused& e) {
    // Started from a desktop menu, nobody reads standard error: say it in a dialog too.
    std::cerr << "kelvane: " << e.what() << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvane", e.what(), window.get());
    return 1;
  }
  WindowHost host(window.get(), renderer.get(), *game, draw, audio);
  int status = 0;
  if (!script.empty()) {
    status = runScript(host, script);
  } else {
    while (!host.quitRequested()) host.frame(kMaxFrame);
  }
  game->flush();
  return status;
}

}  // namespace kv
