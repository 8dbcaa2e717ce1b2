/*
 * Shows the framebuffer in an SDL2 window and turns SDL's events into BIOS keys, shift flags and
 * mouse driver calls. make_sdl_host opens the presenter first and gives the event source a
 * reference to it, because pointer positions and repaints depend on the presenter's current
 * picture. A poll drains SDL into a queue and handles events from there until one changes the
 * mouse buttons; the rest stay for later polls. The window stays hidden until the first present,
 * which learns the screen size, creates the texture and shows it.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

#include "platform/cp437.h"
#include "platform/pc.h"
#include "platform/sdl/window_icon.h"
#include "platform/video/frame_convert.h"

namespace tavo {

namespace {

// A poll that finds nothing waits this long for the host: briefly just after
// input (a program that polls for time stays fluid), longer when idle.
constexpr int kBusyWaitMs = 1;
constexpr int kIdleWaitMs = 20;
constexpr Uint32 kBusyPeriodMs = 250;

// Owns the window, renderer and texture. open must have succeeded before present or set_title is
// called; the texture exists only from the first present on.
class SdlPresenter : public Presenter {
 public:
  // The texture depends on the renderer and the renderer on the window, so they go in that order.
  // The null checks cover an open that stopped halfway.
  ~SdlPresenter() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The program's icon, for the window manager's title bar and task list.
  void set_icon() {
    std::vector<std::uint32_t> pixels = window_icon_pixels();
    // The surface borrows the vector's memory, so pixels has to live until SDL_FreeSurface. A
    // failure here only costs the icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize, 32,
                                                           kWindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  // On failure the reason is in message, and whatever was already created is left to the
  // destructor.
  bool open(const std::string& title, std::string& message) {
    // Must precede the initialisation. Otherwise SDL would catch SIGINT and SIGTERM and report
    // them as SDL_QUIT, which handle takes for the close button.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      message = std::string("no display available (") + SDL_GetError() + ")";
      return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    // SDL can start successfully on a driver that gives the user no window, so these names count
    // as having no display.
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
      message = "no display available (SDL video driver \"" + name + "\")";
      return false;
    }
    // The size is provisional: set_up resizes and shows the window once the first framebuffer is
    // known.
    window_ = SDL_CreateWindow(cp437_to_utf8(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                               480, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      message = std::string("cannot open a window (") + SDL_GetError() + ")";
      return false;
    }
    set_icon();
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      message = std::string("cannot draw into the window (") + SDL_GetError() + ")";
      return false;
    }
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    // The mouse driver draws its own cursor into the framebuffer, so the host's pointer would be a
    // second one.
    SDL_ShowCursor(SDL_DISABLE);
    return true;
  }

  void present(const Framebuffer& fb) override {
    if (fb.width <= 0 || fb.height <= 0) return;
    // Has to come before the conversion, because set_up replaces both the converter and the
    // texture that the result is uploaded to.
    if (fb.width != width_ || fb.height != height_) set_up(fb);
    const bool changed = convert_if_changed(converter_, fb);
    // An unchanged picture is still drawn when a repaint was asked for, since the window may have
    // lost its contents; the texture then needs no new upload.
    if (!changed && !repaint_) return;
    if (changed) SDL_UpdateTexture(texture_, nullptr, converter_.argb.data(), width_ * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    repaint_ = false;
  }

  void set_title(const std::string& cp437_title) override {
    SDL_SetWindowTitle(window_, cp437_to_utf8(cp437_title).c_str());
  }
  bool has_window() const override { return true; }

  void need_repaint() { repaint_ = true; }

  // Whole multiples of the picture while the window holds one; below that
  // the picture shrinks to fit instead of losing its edges.
  void fit_picture() {
    int w = 0, h = 0;
    if (picture_.width <= 0 || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    // Measured in output pixels, which can differ from window units on a high-DPI display. For a
    // 640x480 picture, an output of 1000x900 keeps whole multiples (here 1), while 600x480
    // switches to fractional scaling.
    const bool fits = w >= picture_.width && h >= picture_.height;
    SDL_RenderSetIntegerScale(renderer_, fits ? SDL_TRUE : SDL_FALSE);
  }

  // Framebuffer pixel under a point of the picture (renderer logical coordinates).
  void to_framebuffer(int lx, int ly, int& x, int& y) const {
    // Before the first present there is no picture to divide by, and the clamp would get an upper
    // bound of -1.
    if (width_ <= 0) {
      x = y = 0;
      return;
    }
    // The picture may have another shape than the framebuffer: if 200 lines are shown 480 high, ly
    // 240 gives 240 * 200 / 480 = 100. Points in the border are held at the nearest edge pixel.
    x = std::clamp(lx * width_ / picture_.width, 0, width_ - 1);
    y = std::clamp(ly * height_ / picture_.height, 0, height_ - 1);
  }

 private:
  // A new screen mode: the texture, the picture shape and a window that fits
  // the desktop at the largest integer scale.
  void set_up(const Framebuffer& fb) {
    width_ = fb.width;
    height_ = fb.height;
    picture_ = picture_size(width_, height_);
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    SDL_RenderSetLogicalSize(renderer_, picture_.width, picture_.height);
    // These bounds are the fallback should the display query fail.
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable);
    // With 1920x1080 usable and a 640x480 picture this is min(3, 1032 / 480 = 2) = 2, a window of
    // 1280x960. A desktop too small for one picture would give 0, hence the lower limit of 1.
    const int scale =
        std::max(1, std::min(usable.w / picture_.width, (usable.h - 48) / picture_.height));
    // One unscaled screen at least, so the icon row and column stay in view;
    // a desktop that makes the window smaller all the same gets the picture
    // scaled down (fit_picture).
    SDL_SetWindowMinimumSize(window_, picture_.width, picture_.height);
    SDL_SetWindowSize(window_, picture_.width * scale, picture_.height * scale);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window_);
    converter_ = FrameConverter{};
    repaint_ = true;
    fit_picture();
  }


  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  PictureSize picture_;
  FrameConverter converter_;
  bool repaint_ = true;
};

// Keys in the first switch mean the same whatever Num Lock says; the keypad keys in the second are
// cursor keys only while it is off. An empty result leaves the key to the character branch of key
// or to SDL_TEXTINPUT.
std::optional<NamedKey> named_key(SDL_Keycode k, Uint16 mod) {
  switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return NamedKey::kEnter;
    case SDLK_ESCAPE: return NamedKey::kEsc;
    case SDLK_TAB: return NamedKey::kTab;
    case SDLK_BACKSPACE: return NamedKey::kBackspace;
    case SDLK_F1: return NamedKey::kF1;
    case SDLK_F2: return NamedKey::kF2;
    case SDLK_F3: return NamedKey::kF3;
    case SDLK_F4: return NamedKey::kF4;
    case SDLK_F5: return NamedKey::kF5;
    case SDLK_F6: return NamedKey::kF6;
    case SDLK_F7: return NamedKey::kF7;
    case SDLK_F8: return NamedKey::kF8;
    case SDLK_F9: return NamedKey::kF9;
    case SDLK_F10: return NamedKey::kF10;
    case SDLK_F11: return NamedKey::kF11;
    case SDLK_F12: return NamedKey::kF12;
    case SDLK_UP: return NamedKey::kUp;
    case SDLK_DOWN: return NamedKey::kDown;
    case SDLK_LEFT: return NamedKey::kLeft;
    case SDLK_RIGHT: return NamedKey::kRight;
    case SDLK_HOME: return NamedKey::kHome;
    case SDLK_END: return NamedKey::kEnd;
    case SDLK_PAGEUP: return NamedKey::kPgUp;
    case SDLK_PAGEDOWN: return NamedKey::kPgDn;
    case SDLK_INSERT: return NamedKey::kIns;
    case SDLK_DELETE: return NamedKey::kDel;
    default: break;
  }
  if (mod & KMOD_NUM) return std::nullopt;  // the keypad types digits
  switch (k) {
    case SDLK_KP_8: return NamedKey::kUp;
    case SDLK_KP_2: return NamedKey::kDown;
    case SDLK_KP_4: return NamedKey::kLeft;
    case SDLK_KP_6: return NamedKey::kRight;
    case SDLK_KP_7: return NamedKey::kHome;
    case SDLK_KP_1: return NamedKey::kEnd;
    case SDLK_KP_9: return NamedKey::kPgUp;
    case SDLK_KP_3: return NamedKey::kPgDn;
    case SDLK_KP_0: return NamedKey::kIns;
    case SDLK_KP_PERIOD: return NamedKey::kDel;
    default: return std::nullopt;
  }
}

class SdlEvents : public EventSource {
 public:
  explicit SdlEvents(SdlPresenter& presenter) : presenter_(presenter) {}

  void poll(Pc& pc, bool may_wait) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) queue_.push_back(e);
    // Events left over from an earlier poll are handled without waiting.
    if (queue_.empty() && may_wait) {
      // The unsigned difference stays right when the millisecond counter wraps round.
      const bool busy = SDL_GetTicks() - last_input_ < kBusyPeriodMs;
      if (SDL_WaitEventTimeout(&e, busy ? kBusyWaitMs : kIdleWaitMs)) {
        queue_.push_back(e);
        while (SDL_PollEvent(&e)) queue_.push_back(e);
      }
    }
    // One change of the buttons per poll, so the program sees every press.
    while (!queue_.empty()) {
      e = queue_.front();
      queue_.pop_front();
      // A press and release that arrive together take two polls, so the program can see the button
      // down in between.
      if (handle(pc, e)) break;
    }
  }

 private:
  // True after a change of the buttons.
  bool handle(Pc& pc, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        pc.close_requested = true;
        // With a full key buffer the Escape is lost, but close_requested still stands.
        bios_push_key(pc.bios, BiosKey{27, 0x01});
        break;
      case SDL_MOUSEWHEEL: wheel(pc, e.wheel); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
          // The scaling is chosen before drawing, and the repaint request is needed because
          // present skips an unchanged framebuffer.
          presenter_.fit_picture();
          presenter_.need_repaint();
          presenter_.present(pc.graphics.screen);
        }
        break;
      case SDL_MOUSEMOTION: {
        int x, y;
        presenter_.to_framebuffer(e.motion.x, e.motion.y, x, y);
        mouse_host_move(pc, x, y);
        last_input_ = SDL_GetTicks();
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        unsigned bit = 0;
        if (e.button.button == SDL_BUTTON_LEFT) bit = kMouseLeft;
        else if (e.button.button == SDL_BUTTON_RIGHT) bit = kMouseRight;
        else if (e.button.button == SDL_BUTTON_MIDDLE) bit = kMouseMiddle;
        // Other buttons have no driver bit, so they neither move the pointer nor end the poll.
        if (bit == 0) break;
        int x, y;
        presenter_.to_framebuffer(e.button.x, e.button.y, x, y);
        // Moving first makes the button change take effect at the click's own position.
        mouse_host_move(pc, x, y);
        // The mask holds all buttons that are down: with left held (1), pressing right gives 3,
        // and releasing left then leaves 2.
        buttons_ = e.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
        mouse_host_buttons(pc, buttons_);
        last_input_ = SDL_GetTicks();
        return true;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: key(pc, e.key);
        last_input_ = SDL_GetTicks();
        break;
      case SDL_TEXTINPUT:
        // key has already dealt with Alt and Ctrl combinations, so their text must not enter a
        // second key.
        if (!text_blocked_) {
          for (const char ch : utf8_to_cp437(e.text.text, '\0')) {
            const auto code = static_cast<std::uint8_t>(ch);
            // Code 0 is skipped because a BIOS key with character 0 means an extended key.
            if (code != 0) bios_push_key(pc.bios, BiosKey{code, bios_scan_of_char(code)});
          }
        }
        last_input_ = SDL_GetTicks();
        break;
      default: break;
    }
    return false;
  }

  // Each notch one wheel key; Shift turns the vertical wheel sideways.
  void wheel(Pc& pc, const SDL_MouseWheelEvent& w) {
    int dx = w.x, dy = w.y;
    if (w.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
    // Shift turns it sideways: down goes right, as in other editors.
    if ((SDL_GetModState() & KMOD_SHIFT) != 0 && dx == 0) dx = -dy, dy = 0;
    // Each axis is cut to 8 keys an event, as the key buffer holds only 15. Shift with two notches
    // down (dy -2) arrives here as dx 2 and pushes two kWheelRightScan keys.
    const auto push = [&](int count, std::uint8_t positive, std::uint8_t negative) {
      for (int i = 0; i < std::min(std::abs(count), 8); ++i)
        bios_push_key(pc.bios, BiosKey{0, count > 0 ? positive : negative});
    };
    push(dy, kWheelUpScan, kWheelDownScan);
    push(dx, kWheelRightScan, kWheelLeftScan);
    last_input_ = SDL_GetTicks();
  }

  // Presses and releases both rebuild the shift flags, but only presses deliver keys. Plain
  // characters are left to SDL_TEXTINPUT, which follows the host's keyboard layout.
  void key(Pc& pc, const SDL_KeyboardEvent& k) {
    const Uint16 mod = k.keysym.mod;
    // Insert is a toggle that SDL's modifier state does not carry, so its bit is taken over from
    // the previous flags.
    std::uint8_t flags = pc.bios.shift_flags & kInsertFlag;
    if (mod & KMOD_RSHIFT) flags |= kRightShiftFlag;
    if (mod & KMOD_LSHIFT) flags |= kLeftShiftFlag;
    if (mod & KMOD_CTRL) flags |= kCtrlFlag;
    if (mod & KMOD_ALT) flags |= kAltFlag;
    if (mod & KMOD_NUM) flags |= kNumLockFlag;
    if (mod & KMOD_CAPS) flags |= kCapsLockFlag;
    if (k.type == SDL_KEYUP) {
      bios_set_shift_flags(pc.bios, flags);
      return;
    }
    // Right Alt is AltGr: it types characters.
    const bool alt = (mod & KMOD_LALT) != 0;
    // Windows reports AltGr as Ctrl plus right Alt; counting that as Ctrl would block the
    // characters it types.
    const bool ctrl = (mod & KMOD_CTRL) != 0 && (mod & KMOD_RALT) == 0;
    unsigned modifiers = 0;
    if (mod & KMOD_SHIFT) modifiers |= kModShift;
    if (ctrl) modifiers |= kModCtrl;
    if (alt) modifiers |= kModAlt;
    // Stays in force until the next key press, so it covers the text event that follows this one.
    text_blocked_ = alt || ctrl;
    const SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_INSERT) flags ^= kInsertFlag;
    bios_set_shift_flags(pc.bios, flags);
    if (const auto named = named_key(sym, mod)) {
      if (const auto code = bios_named_key(*named, modifiers)) bios_push_key(pc.bios, *code);
      // A named key ends here even when the BIOS has no code for the combination.
      return;
    }
    if ((alt || ctrl) && sym >= 32 && sym < 127) {
      if (const auto code = bios_char_key(static_cast<unsigned char>(sym), modifiers))
        bios_push_key(pc.bios, *code);
    }
  }

  // Not owned; the presenter must outlive every poll.
  SdlPresenter& presenter_;
  std::deque<SDL_Event> queue_;
  unsigned buttons_ = 0;
  bool text_blocked_ = false;
  Uint32 last_input_ = 0;
};

}  // namespace

bool make_sdl_host(const std::string& cp437_title, WindowHost& out, std::string& message) {
  auto presenter = std::make_unique<SdlPresenter>();
  if (!presenter->open(cp437_title, message)) return false;
  // The reference stays valid after the move below, since moving the unique_ptr does not move the
  // presenter itself. On failure above, out is left untouched.
  out.events = std::make_unique<SdlEvents>(*presenter);
  out.presenter = std::move(presenter);
  return true;
}

}  // namespace tavo
