#pragma once

#include "AnimalSprite.h"

#include <QImage>
#include <optional>

// The pictures of the parties: each animal before a flag, at a podium, and
// winning a debate.
QImage RenderCandidatePicture(Animal animal);
// An empty podium when no animal is given.
QImage RenderElectedPicture(std::optional<Animal> animal);
QImage RenderDebateWinnerPicture(Animal animal);
