#pragma once

#include "engine/core/HandleList.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Canvas.h"

// Everything that can be drawn. Only the scene layer uses it.
namespace Engine::Drawables {

inline HandleList<Renderer> gRenderers;
inline HandleList<Canvas> gCanvases;

// Back to front.
std::vector<Canvas*> VisibleCanvases();
// In the order of their creation.
std::vector<Renderer*> VisibleRenderers();

}  // namespace Engine::Drawables
