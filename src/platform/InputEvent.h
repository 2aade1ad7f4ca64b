#pragma once

namespace Platform {

// Letters and digits are their lower-case characters: Key{'q'}.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Shift,
    Control,
    Alt,
    F1
};

struct InputEvent {
    enum class Type { Press, Move, Release, Cancel, SecondaryPress, Wheel, KeyDown, KeyUp };

    Type Kind = Type::Move;
    // Virtual pixels from the screen's bottom left.
    float X = 0, Y = 0;
    // The mouse is finger 0, and so is the first finger down.
    int Finger = 0;
    // Notches; positive is away from the user.
    float Wheel = 0;
    Key Code = Key::Space;
};

}  // namespace Platform
