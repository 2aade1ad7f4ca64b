#pragma once

#include "engine/core/Random.h"
#include "engine/data/Json.h"

// The document after a few random changes: mostly well-formed but with impossible values, sometimes with damaged bytes.
std::string Mutated(const Engine::Json& document, Engine::Random& dice);

// The same in every run, unless --gtest_random_seed asks for others.
Engine::Random FuzzDice();
