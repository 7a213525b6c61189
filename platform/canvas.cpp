// The screen canvas, the current drawing target and the pen (mode, colours, font).
#include "platform/internal.h"

namespace tk::platform {
namespace detail {
namespace {

// kNone marks a pen whose requested target was not found; target_surface and target_renderer then
// return null, so drawing goes nowhere.
enum TargetKind { kNone = 0, kScreen = 1, kSprite = 2, kPicture = 3 };

// The one drawing state every drawing call reads: target kind and slot, mode, colours and font.
// create_canvas and destroy_canvas reset it to these defaults.
struct Pen {
    int kind = kScreen;
    int slot = 0;
    Mode mode = Mode::Default;
    Color front = rgb(255, 255, 255);
    Color back = rgb(0, 0, 0);
    Font font = Font::Arial16;
};

SurfacePtr g_canvas;
RendererPtr g_canvas_renderer;
Pen g_pen;

// Looks the slot up again on each call instead of keeping a pointer.
Image* target_image() {
    if (g_pen.kind == kSprite) return find_sprite(g_pen.slot);
    if (g_pen.kind == kPicture) return find_picture(g_pen.slot);
    return nullptr;
}

} // namespace

// Non-positive sizes give null. The surface is filled with a fixed value and has blending off, so
// blits from it copy pixels instead of mixing them.
SurfacePtr make_surface(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat)};
    if (!s) return nullptr;
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_FillRect(s.get(), nullptr, 0xFF000000u);
    return s;
}

// Converts only when the pixel format differs; in both cases blending and the colour key are
// turned off, so blits from the result copy pixels.
SurfacePtr to_canvas_format(SurfacePtr s) {
    if (!s) return nullptr;
    if (s->format->format != kPixelFormat) {
        s = SurfacePtr{SDL_ConvertSurfaceFormat(s.get(), kPixelFormat, 0)};
        if (!s) return nullptr;
    }
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_SetColorKey(s.get(), SDL_FALSE, 0);
    return s;
}

// Returns false when either the surface or its software renderer cannot be made; when only the
// renderer fails, the surface stays allocated.
bool create_canvas() {
    g_pen = Pen{};
    g_canvas = make_surface(kScreenWidth, kScreenHeight);
    if (!g_canvas) return false;
    g_canvas_renderer.reset(SDL_CreateSoftwareRenderer(g_canvas.get()));
    return g_canvas_renderer != nullptr;
}

// The renderer is released before the surface it draws into.
void destroy_canvas() {
    g_canvas_renderer.reset();
    g_canvas.reset();
    g_pen = Pen{};
}

SDL_Surface* canvas() {
    return g_canvas.get();
}
SDL_Renderer* canvas_renderer() {
    return g_canvas_renderer.get();
}

// Creates the software renderer on first use and keeps it in the image; an image without a surface
// gets null.
SDL_Renderer* renderer_for(Image& image) {
    if (!image.renderer && image.surface) {
        image.renderer.reset(SDL_CreateSoftwareRenderer(image.surface.get()));
    }
    return image.renderer.get();
}

SDL_Surface* target_surface() {
    if (g_pen.kind == kScreen) return g_canvas.get();
    Image* image = target_image();
    return image ? image->surface.get() : nullptr;
}

SDL_Renderer* target_renderer() {
    if (g_pen.kind == kScreen) return g_canvas_renderer.get();
    Image* image = target_image();
    return image ? renderer_for(*image) : nullptr;
}

bool target_is_canvas() {
    return g_pen.kind == kScreen;
}
Mode current_mode() {
    return g_pen.mode;
}
Color current_front() {
    return g_pen.front;
}
Color current_back() {
    return g_pen.back;
}
Font current_font() {
    return g_pen.font;
}

} // namespace detail

using namespace detail;

DrawingScope DrawingScope::screen() {
    return DrawingScope(kScreen, 0);
}
DrawingScope DrawingScope::sprite(int slot) {
    return DrawingScope(kSprite, slot);
}
DrawingScope DrawingScope::picture(int slot) {
    return DrawingScope(kPicture, slot);
}

// Remembers the current target so the destructor can restore it, which lets scopes nest. Marks the
// image dirty at the start.
DrawingScope::DrawingScope(int kind, int slot)
    : previous_kind_(g_pen.kind), previous_slot_(g_pen.slot), active_(true) {
    Image* image = kind == kSprite    ? find_sprite(slot)
                   : kind == kPicture ? find_picture(slot)
                                      : nullptr;
    ok_ = kind == kScreen ? g_canvas != nullptr : image != nullptr;
    // A sprite drawn into needs a new texture before it is shown again.
    if (image) image->texture_dirty = true;
    // A failed lookup sets kNone, so later drawing is dropped rather than going to the previous
    // target; the slot is stored either way.
    g_pen.kind = ok_ ? kind : kNone;
    g_pen.slot = slot;
}

// The moved-from scope becomes inactive, so only one destructor restores the pen.
DrawingScope::DrawingScope(DrawingScope&& other) noexcept
    : previous_kind_(other.previous_kind_), previous_slot_(other.previous_slot_), ok_(other.ok_),
      active_(other.active_) {
    other.active_ = false;
}

// Marks the target dirty again for the drawing done during the scope, then restores the previous
// target.
DrawingScope::~DrawingScope() {
    if (!active_) return;
    if (Image* image = target_image()) image->texture_dirty = true;
    g_pen.kind = previous_kind_;
    g_pen.slot = previous_slot_;
}

void drawing_mode(Mode mode) {
    g_pen.mode = mode;
}
void front_color(Color c) {
    g_pen.front = c;
}
void back_color(Color c) {
    g_pen.back = c;
}
void drawing_font(Font f) {
    // Font::Count is ignored, leaving the current font unchanged.
    if (f != Font::Count) g_pen.font = f;
}

int target_width() {
    SDL_Surface* s = target_surface();
    return s ? s->w : 0;
}

int target_height() {
    SDL_Surface* s = target_surface();
    return s ? s->h : 0;
}

} // namespace tk::platform
