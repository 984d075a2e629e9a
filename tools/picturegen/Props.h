#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// Things the scenes put on stage, each drawn in the set's palette and outline.
namespace Props {

// A speaker's lectern filling the rectangle, with two microphones above its
// top and a round emblem carrying the letter.
struct PodiumEmblem {
    QString Letter;
    QColor Disc;
    QColor LetterColour;
};
void DrawPodium(QPainter& painter, const QRectF& rect, const PodiumEmblem& emblem);

// The emblems of the two parties and of no winner, in the map's party colours.
PodiumEmblem DemocraticEmblem();
PodiumEmblem RepublicanEmblem();
PodiumEmblem UndecidedEmblem();

// A flagpole with a gold ball, its top at the point.
void DrawFlagpole(QPainter& painter, QPointF top, double length, double thickness);

// A swag of red, white and blue bunting hanging between two points.
void DrawBunting(QPainter& painter, QPointF left, QPointF right, double depth);

// A bulging sack with a dollar sign.
void DrawMoneyBag(QPainter& painter, const QRectF& rect);

// A stack of banknotes seen from the front, for briefcases and piles.
void DrawBanknoteStack(QPainter& painter, const QRectF& rect);

// An open briefcase full of banknotes; the lid stands up behind.
void DrawOpenBriefcase(QPainter& painter, const QRectF& rect);

} // namespace Props
