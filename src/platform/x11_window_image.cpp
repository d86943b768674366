#include "platform/x11_window_image.h"

#ifdef GYRO_X11_IMAGE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstring>
#endif

namespace gyro {

#ifdef GYRO_X11_IMAGE

struct X11WindowImage::State {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo segment{};
  bool attached = false;
  bool sent = false;  // parts sent that the server may still be copying
  int completion = 0;  // the type of the event that says the server has copied them
  unsigned long lastPut = 0;  // the request number of the last part sent
};

namespace {

// Errors of the requests made while one is tried are the answer, not a reason to end the
// program (Xlib's and SDL's handlers would): they are passed over, and the outcome is checked.
int PassOver(Display*, XErrorEvent*) { return 0; }

// An 8-bit colour component in its place in a pixel.
std::uint32_t Place(std::uint32_t component, unsigned long mask) {
  const int shift = std::countr_zero(static_cast<std::uint64_t>(mask));
  return (component & 0xFF) << shift;
}

}  // namespace

X11WindowImage::X11WindowImage() = default;
X11WindowImage::~X11WindowImage() { Close(); }

bool X11WindowImage::Opened() const { return state_ != nullptr; }

bool X11WindowImage::Open(::_XDisplay* display, unsigned long window) {
  Close();
  if (display == nullptr || window == 0) return false;
  // Shared memory reaches only a server on this machine.
  const char* name = DisplayString(display);
  if (name == nullptr || (name[0] != ':' && std::strncmp(name, "unix:", 5) != 0)) return false;
  if (XShmQueryExtension(display) != True) return false;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  // Eight bits a component. SDL gives a window of a DirectColor visual a colour map that
  // passes each component through, so its pixels are written as true colour's are.
  Visual* visual = attributes.visual;
  if (visual == nullptr || (visual->c_class != TrueColor && visual->c_class != DirectColor)) {
    return false;
  }
  for (const unsigned long mask : {visual->red_mask, visual->green_mask, visual->blue_mask}) {
    if (std::popcount(static_cast<std::uint64_t>(mask)) != 8) return false;
  }
  auto state = std::make_unique<State>();
  state->display = display;
  state->window = window;
  state->visual = visual;
  state->depth = attributes.depth;
  state->completion = XShmGetEventBase(display) + ShmCompletion;
  state->gc = XCreateGC(display, window, 0, nullptr);
  if (state->gc == nullptr) return false;
  state_ = std::move(state);
  return true;
}

bool X11WindowImage::Fit(int width, int height) {
  if (!state_) return false;
  State& s = *state_;
  if (s.image != nullptr && s.image->width == width && s.image->height == height) return true;
  AwaitDisplay();
  if (s.image != nullptr) {
    if (s.attached) XShmDetach(s.display, &s.segment);
    XDestroyImage(s.image);  // frees the structure only: data belongs to the segment
    s.image = nullptr;
    shmdt(s.segment.shmaddr);
    s.segment.shmaddr = nullptr;
    s.attached = false;
  }
  if (width <= 0 || height <= 0) {
    Close();
    return false;
  }
  s.image = XShmCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr,
                            &s.segment, static_cast<unsigned>(width),
                            static_cast<unsigned>(height));
  if (s.image == nullptr || s.image->bits_per_pixel != 32 || s.image->byte_order != LSBFirst) {
    Close();
    return false;
  }
  const std::size_t bytes = static_cast<std::size_t>(s.image->bytes_per_line) * height;
  s.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (s.segment.shmid < 0) {
    Close();
    return false;
  }
  s.segment.shmaddr = static_cast<char*>(shmat(s.segment.shmid, nullptr, 0));
  // Removed at once: it lives until both sides have let go of it, and no longer.
  shmctl(s.segment.shmid, IPC_RMID, nullptr);
  if (s.segment.shmaddr == reinterpret_cast<char*>(-1)) {
    s.segment.shmaddr = nullptr;
    Close();
    return false;
  }
  s.image->data = s.segment.shmaddr;
  s.segment.readOnly = False;
  XSync(s.display, False);
  XErrorHandler previous = XSetErrorHandler(PassOver);
  XShmAttach(s.display, &s.segment);
  XSync(s.display, False);
  // Whether the server really reads the segment: a pixel written there, sent onto a pixmap
  // of another colour, and read back.
  std::uint32_t probe = 0x00123456u & (s.visual->red_mask | s.visual->green_mask |
                                       s.visual->blue_mask);
  std::memcpy(s.image->data, &probe, 4);
  bool reads = false;
  const Pixmap pixmap = XCreatePixmap(s.display, s.window, 1, 1, static_cast<unsigned>(s.depth));
  XSetForeground(s.display, s.gc, ~probe & 0x00FFFFFFu);
  XFillRectangle(s.display, pixmap, s.gc, 0, 0, 1, 1);
  XShmPutImage(s.display, pixmap, s.gc, s.image, 0, 0, 0, 0, 1, 1, False);
  if (XImage* back = XGetImage(s.display, pixmap, 0, 0, 1, 1, AllPlanes, ZPixmap)) {
    reads = (XGetPixel(back, 0, 0) & 0x00FFFFFFu) == (probe & 0x00FFFFFFu);
    XDestroyImage(back);
  }
  XFreePixmap(s.display, pixmap);
  XSync(s.display, False);
  XSetErrorHandler(previous);
  s.attached = reads;
  if (!reads) {
    Close();
    return false;
  }
  return true;
}

void X11WindowImage::AwaitDisplay() {
  if (!state_ || !state_->sent) return;
  XSync(state_->display, False);
  state_->sent = false;
}

WindowPixels X11WindowImage::Pixels() const {
  WindowPixels pixels;
  if (!state_ || state_->image == nullptr) return pixels;
  const XImage& image = *state_->image;
  pixels.pixels = reinterpret_cast<std::uint8_t*>(image.data);
  pixels.pitch = image.bytes_per_line;
  pixels.bytesPerPixel = 4;
  pixels.width = image.width;
  pixels.height = image.height;
  return pixels;
}

std::uint32_t X11WindowImage::MapRgb(std::uint32_t rgb) const {
  if (!state_) return 0;
  const Visual& visual = *state_->visual;
  return Place(rgb >> 16, visual.red_mask) | Place(rgb >> 8, visual.green_mask) |
         Place(rgb, visual.blue_mask);
}

void X11WindowImage::Notice(const void* event) {
  if (!state_ || !state_->sent) return;
  const auto& any = *static_cast<const XEvent*>(event);
  if (any.type != state_->completion) return;
  // The word for an earlier present says nothing of the last one.
  if (any.xany.serial >= state_->lastPut) state_->sent = false;
}

void X11WindowImage::Send(const std::vector<PixelRectangle>& parts) {
  if (!state_ || state_->image == nullptr) return;
  State& s = *state_;
  std::size_t last = parts.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].width > 0 && parts[i].height > 0) last = i;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const PixelRectangle& part = parts[i];
    if (part.width <= 0 || part.height <= 0) continue;
    // The server handles requests in order: its word on the last part covers them all.
    if (i == last) s.lastPut = NextRequest(s.display);
    XShmPutImage(s.display, s.window, s.gc, s.image, part.x, part.y, part.x, part.y,
                 static_cast<unsigned>(part.width), static_cast<unsigned>(part.height),
                 i == last ? True : False);
    s.sent = true;
  }
  XFlush(s.display);
}

void X11WindowImage::Close(bool displayLost) {
  if (!state_) return;
  State& s = *state_;
  if (!displayLost) {
    if (s.attached) {
      XShmDetach(s.display, &s.segment);
      XSync(s.display, False);
    }
    if (s.gc != nullptr) XFreeGC(s.display, s.gc);
  }
  if (s.image != nullptr) XDestroyImage(s.image);
  if (s.segment.shmaddr != nullptr) shmdt(s.segment.shmaddr);
  state_.reset();
}

#else  // no shared memory extension in this build: the window is presented through SDL

struct X11WindowImage::State {};
X11WindowImage::X11WindowImage() = default;
X11WindowImage::~X11WindowImage() = default;
bool X11WindowImage::Open(::_XDisplay*, unsigned long) { return false; }
bool X11WindowImage::Opened() const { return false; }
bool X11WindowImage::Fit(int, int) { return false; }
void X11WindowImage::AwaitDisplay() {}
void X11WindowImage::Notice(const void*) {}
WindowPixels X11WindowImage::Pixels() const { return {}; }
std::uint32_t X11WindowImage::MapRgb(std::uint32_t) const { return 0; }
void X11WindowImage::Send(const std::vector<PixelRectangle>&) {}
void X11WindowImage::Close(bool) {}

#endif

}  // namespace gyro
