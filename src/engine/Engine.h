// What nearly every class of the game needs of the scene layer. Layouts add engine/ui/Node.h.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Art.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace Engine {

namespace Log = Platform::Log;

class Animator;
class Button;
class Camera;
class Canvas;
class Collider;
class DragArea;
class Figure;
class FigureView;
class Image;
class Label;
class Node;
class Particles;
class RecyclingList;
class ScrollView;
class Slider;
class SpriteRenderer;
class TextRenderer;
class Toggle;
class Trail;
class Widget;

}  // namespace Engine
