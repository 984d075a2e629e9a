#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Every picture of the game with the recipe that draws it.
struct PictureRecipe {
    const char* ResourcePath; // from assets/Pictures.h
    std::function<QImage()> Render;
};

std::vector<PictureRecipe> AllPictureRecipes();

// The PNG's file name under assets/pictures/, taken from its resource path.
QString PictureFileName(const char* resourcePath);
