/*
 * Composes the party pictures. Each starts from a night scene and sets up the painter, then paints
 * back to front (flag, pole, beam and stage, podium, animal sprite), so later items cover earlier
 * ones.
 */
#include "PartyPictures.h"

#include "Canvas.h"
#include "Flag.h"
#include "Palette.h"
#include "Props.h"

#include <QPainter>

namespace {

// At a podium both animals face it from its left, as if stepping up to speak;
// the glyphs face left, so they are mirrored.
constexpr AnimalPose FacingThePodium{true, 0.0};

// No animal gives the undecided emblem, Donkey gives the Democratic one, and any other animal
// gives the Republican one.
Props::PodiumEmblem EmblemOf(std::optional<Animal> animal)
{
    if (!animal) {
        return Props::UndecidedEmblem();
    }
    return *animal == Animal::Donkey ? Props::DemocraticEmblem() : Props::RepublicanEmblem();
}

void DrawCentredSprite(QPainter& painter, const QImage& sprite, double centreX, double bottom)
{
    // Stands the sprite on bottom, centred on centreX; for example, a 46-wide sprite at centre 40
    // starts at x 17.
    painter.drawImage(QPointF(centreX - sprite.width() / 2.0, bottom - sprite.height()), sprite);
}

} // namespace

QImage RenderCandidatePicture(Animal animal)
{
    QImage picture = Canvas::NightScene(73, 70, 7, 12);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Flag::DrawWaving(painter, QRectF(8, 5, 62, 36), {3.0, 1.2, 0.6, 2.0, 0.3});
    // The pole is drawn after the flag so it covers the hoist edge.
    Props::DrawFlagpole(painter, QPointF(6, 4), 70, 3);
    const QImage sprite = MakeAnimalSprite(animal, 46, {animal == Animal::Donkey, 0.0});
    DrawCentredSprite(painter, sprite, 40, 69);
    return picture;
}

QImage RenderElectedPicture(std::optional<Animal> animal)
{
    QImage picture = Canvas::NightScene(421, 280, 11, 90);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Flag::DrawWaving(painter, QRectF(34, 16, 372, 196), {9.0, 1.4, 0.9, 4.0, 0.28});
    Props::DrawFlagpole(painter, QPointF(30, 12), 280, 6);

    // The stage under a spotlight.
    Canvas::PaintBeam(painter, QPointF(210, -40), QPointF(210, 290), 120, Canvas::WithAlpha(Palette::White, 70));
    Canvas::FillOutlinedRect(painter, QRectF(-2, 252, 425, 40), Palette::NavyDeep);

    // Without an animal the podium is centred on the 421-wide picture (158 + 106/2 = 211). With an
    // animal it moves right so the sprite can stand to its left.
    if (!animal) {
        Props::DrawPodium(painter, QRectF(158, 146, 106, 124), EmblemOf(animal));
        return picture;
    }
    Props::DrawPodium(painter, QRectF(236, 146, 106, 124), EmblemOf(animal));
    const QImage sprite = MakeAnimalSprite(*animal, *animal == Animal::Donkey ? 168 : 178, FacingThePodium);
    DrawCentredSprite(painter, sprite, *animal == Animal::Donkey ? 150 : 156, 266);
    return picture;
}

QImage RenderDebateWinnerPicture(Animal animal)
{
    QImage picture = Canvas::NightScene(103, 78, 5, 14);
    QPainter painter(&picture);
    Canvas::BeginPainting(painter);
    Canvas::PaintBeam(painter, QPointF(52, -20), QPointF(52, 80), 54, Canvas::WithAlpha(Palette::Gold, 90));
    for (QPointF at : {QPointF(10, 12), QPointF(50, 8), QPointF(92, 12)}) {
        Canvas::FillOutlined(painter, Canvas::StarPath(at, 6.5), Palette::Gold);
    }
    // The podium stands on the right and the sprite, facing it, stands at x 34 on its left, both
    // on the same floor line at 76.
    Props::DrawPodium(painter, QRectF(62, 36, 34, 40), EmblemOf(animal));
    const QImage sprite = MakeAnimalSprite(animal, animal == Animal::Donkey ? 52 : 54, FacingThePodium);
    DrawCentredSprite(painter, sprite, 34, 76);
    return picture;
}
