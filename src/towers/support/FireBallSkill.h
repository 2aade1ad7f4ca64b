#pragma once

#include "data/Game.h"

// Marks a fireball's object. It has no behaviour of its own.
class FireBallSkill : public Engine::Component {};
