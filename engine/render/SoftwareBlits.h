#pragma once
// Upright, unscaled drawing straight into the pixels of SDL's software renderer, for what it does
// slowly: translucent fills (it blends them a pixel at a time through a general routine) and
// pictures with alpha (about twice what a tight loop costs). Each routine gives exactly the pixels
// SDL 2's own software blitters give for the same drawing, rounding included, so a frame looks the
// same whichever draws it; rectangles are clipped as SDL clips a blit.

#include <SDL.h>

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/AlphaRuns.h"

namespace engine::blits {

/// Whether the routines can draw into `surface`: 32-bit ARGB8888 or XRGB8888 pixels (the software
/// renderer's pictures: OffscreenTarget's and an X11 window's).
bool canDrawInto(const SDL_Surface* surface);

/// The instruction sets the row loops come in, narrowest first; all give the same pixels.
enum class RowPath { kPortable, kSse2, kAvx2, kAvx512 };
/// Whether this machine (and this build) runs `path`.
bool canUse(RowPath path);
/// Draws by `path` from now on, if this machine runs it (else changes nothing and says false).
/// The widest it runs is chosen at start; tests pin each in turn.
bool useRowPath(RowPath path);
RowPath rowPath();

/// Fills `rect` (pixels, clipped to `clip`) with `color` blended by its alpha, as
/// SDL_RenderFillRect does with SDL_BLENDMODE_BLEND.
void fillBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Color4B color);

/// Copies the `source` rectangle of `picture` (ARGB8888) with its top left at (x, y) of `target`,
/// blended by the picture's alpha and multiplied by `tint` (alpha = opacity), clipped to `clip`
/// and to the picture, as SDL_RenderCopy does with SDL_BLENDMODE_BLEND and the tint as colour and
/// alpha modulation. `runs`, the picture's own (or null), let it skip clear stretches and copy
/// opaque ones.
void copyBlended(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                 const SDL_Rect& source, int x, int y, Color4B tint, AlphaRuns* runs = nullptr);

/// Blends `width` pixels of `source` (ARGB8888) over as many of `target`, tinted, as copyBlended
/// blends one row of a picture.
void blendSpan(const uint32_t* source, uint32_t* target, int width, Color4B tint);

/// Sets every pixel of `rect` (clipped to `clip`) to `color`, alpha and all, as SDL_RenderFillRect
/// does with SDL_BLENDMODE_NONE and SDL_RenderClear does over the whole target.
void fillOpaque(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Color4B color);

/// Copies the `source` rectangle of `picture` (ARGB8888) with its top left at (x, y) of `target`
/// as it is, replacing the pixels there, clipped to `clip` and to the picture, as SDL_RenderCopy
/// does with SDL_BLENDMODE_NONE and no tint (and SDL_BlitSurface for a source that reaches past
/// the picture: the place is cut with it).
void copyOpaque(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                const SDL_Rect& source, int x, int y);

}  // namespace engine::blits
