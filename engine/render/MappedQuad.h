#pragma once
// Turned, mirrored, scaled and skewed pictures drawn straight into the software renderer's pixels.
// SDL's software renderer turns a picture by making a new turned picture at every draw and then
// blending that one; here a rectangle of a picture is mapped onto any parallelogram of the canvas
// and every pixel it covers samples the picture once, on its way into the canvas: the texel under
// the pixel's centre (nearest scaling, headless) or the four nearest texels mixed by their alpha
// (linear scaling, a window), so that a clear texel's colour never darkens an edge. With linear
// scaling the outline is smoothed outward over half a pixel; every pixel whose centre lies inside
// is fully covered, so pieces of one picture drawn edge to edge show no seam between them.

#include <SDL.h>

#include "engine/base/Color.h"

namespace engine {

/// Where the corners of a picture's source rectangle land on the canvas (pixels, y down), each
/// named after the source corner it shows. They make a parallelogram: the picture follows the
/// affine map through the top-left, top-right and bottom-left corners.
struct MappedQuad {
  SDL_FPoint topLeft, topRight, bottomRight, bottomLeft;
};

/// Where SDL_RenderCopyEx puts the source's corners for `destination` (pixels) turned by
/// `degrees` clockwise about its centre after the SDL_RendererFlip mirrors `flip`.
MappedQuad turnedQuad(const SDL_FRect& destination, double degrees, int flip);

/// Whether `quad` is a parallelogram (to a small fraction of a pixel) with finite corners and an
/// area of at least a few hundredths of a pixel: what drawMappedQuad draws as it should.
bool isDrawableParallelogram(const MappedQuad& quad);

/// Draws the `source` rectangle of `picture` (ARGB8888; texels, cut to the picture) onto `quad` of
/// `target` (blits::canDrawInto) inside `clip`, blended by the picture's alpha and multiplied by
/// `tint` (alpha = opacity) as SDL blends with SDL_BLENDMODE_BLEND and colour and alpha
/// modulation. SDL_ScaleModeNearest samples the texel under each pixel's centre: a mirrored or
/// half-turned picture placed on whole pixels gives SDL's blended pixels of the mirrored texels;
/// other modes mix the four texels nearest to the centre. Draws nothing for a quad that is not
/// finite or has no area. Writes no pixel outside `clip` and keeps no state, so two threads may
/// draw into disjoint clips of one canvas at once.
void drawMappedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture,
                    const SDL_Rect& source, const MappedQuad& quad, Color4B tint,
                    SDL_ScaleMode sampling);

}  // namespace engine
