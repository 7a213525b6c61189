/*
 * Owning unique_ptr aliases for cairo surfaces, contexts and patterns, each deleter calling the
 * matching cairo destroy function, plus helpers that create an ARGB32 image surface and a drawing
 * context on a given surface.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace tk {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

inline SurfacePtr make_surface(int w, int h) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}
inline ContextPtr make_context(cairo_surface_t* s) {
    return ContextPtr(cairo_create(s));
}

} // namespace tk
