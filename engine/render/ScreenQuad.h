#pragma once
// Pairs of triangles that make an axis-aligned rectangle on screen: the shape of nearly everything
// a 2D game draws (sprites, tiles, glyphs). The renderer draws those that show their texture
// upright as straight copies, which the software renderer does many times faster than triangles.

#include <SDL.h>

#include <optional>

#include "engine/render/MappedQuad.h"

namespace engine {

/// Two triangles covering one axis-aligned rectangle, by the vertex indices of its corners.
struct ScreenQuad {
  int topLeft, topRight, bottomRight, bottomLeft;
  /// The triangles share the top-left to bottom-right edge.
  bool splitAlongFallingDiagonal;
};

/// The rectangle that triangles (t[0], t[1], t[2]) and (t[3], t[4], t[5]) make, or nullopt.
std::optional<ScreenQuad> findScreenQuad(const SDL_Vertex* vertices, const int* t);

/// A quad as one copy of a texture rectangle: the source in texels (empty without a texture),
/// where it goes before it is turned, the turn about its centre (degrees clockwise on screen), its
/// mirrors and its colour.
struct QuadCopy {
  SDL_Rect source{};
  SDL_FRect destination{};
  double angle = 0;
  int flip = SDL_FLIP_NONE;
  SDL_Color color{};
};

/// How `quad` can be drawn as one copy from a texture of `textureWidth` × `textureHeight` texels
/// (0 × 0: no texture, a plain fill): nullopt when its corners differ in colour or its texture
/// coordinates fall between texels or do not span a rectangle of the texture. A frame stored
/// turned in its atlas comes out as a copy turned a quarter (SDL turns those exactly).
std::optional<QuadCopy> straightCopyOf(const SDL_Vertex* vertices, const ScreenQuad& quad,
                                       int textureWidth, int textureHeight);

/// The same for a quad that is turned on screen but still a rectangle (turns and mirrors, no
/// shear): `corners` in QuadCorner order (bottom left, bottom right, top right, top left of the
/// picture). Only textured quads; nullopt when the quad is sheared or tiny, or as straightCopyOf
/// says.
std::optional<QuadCopy> turnedCopyOf(const SDL_Vertex* corners, int textureWidth,
                                     int textureHeight);

/// A quad showing a whole-texel rectangle of a texture on any parallelogram of the screen (turned,
/// mirrored, scaled, skewed), in one colour: what drawMappedQuad draws.
struct PictureQuad {
  SDL_Rect source;
  MappedQuad place;
  SDL_Color color;
};

/// The picture quad that `corners` (in order around the quad) make, or nullopt when their colours
/// differ, their texture coordinates fall between texels or do not span a rectangle of the texture
/// as the corners go round, or their positions make no drawable parallelogram.
std::optional<PictureQuad> pictureQuadOf(const SDL_Vertex* const (&corners)[4], int textureWidth,
                                         int textureHeight);

/// The same for triangles (t[0], t[1], t[2]) and (t[3], t[4], t[5]) sharing an edge.
std::optional<PictureQuad> pictureQuadOf(const SDL_Vertex* vertices, const int* t, int textureWidth,
                                         int textureHeight);

}  // namespace engine
