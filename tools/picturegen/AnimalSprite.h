#pragma once

#include <QImage>

// The parties' animals, drawn from the Noto Color Emoji font and outlined in
// the set's line weight so they sit with the hand-drawn props.
enum class Animal { Donkey, Elephant };

struct AnimalPose {
    bool FacingRight = false; // the glyphs face left
    double TiltDegrees = 0.0; // clockwise
};

// The animal, cropped to its outline, at most the given height in pixels.
QImage MakeAnimalSprite(Animal animal, int height, const AnimalPose& pose = {});
