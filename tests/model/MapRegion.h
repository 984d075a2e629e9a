/*
 * Finds the region a seed reaches by a flood of its own over a copy converted to RGB32, so tests
 * can judge StateColorFill against it. FindRegion walks a stack of pending pixels and records the
 * results in a MapRegion: the Inside mask, the pixel count, the bounding box, and whether any
 * pixel lies on the picture's border. The mask uses row-major order, which Contains also expects.
 */
#pragma once

#include "model/modStateColorFill.h"

#include <QImage>
#include <QRect>
#include <vector>

// A seed's region found independently of StateColorFill: every pixel reachable
// through the four orthogonal neighbours without crossing the outline colour.
struct MapRegion {
    std::vector<bool> Inside; // by y * width + x
    int Size = 0;
    QRect Bounds;
    bool TouchesEdge = false;

    // Has no range check: x and y must lie inside the picture the region came from.
    bool Contains(int x, int y, int width) const { return Inside[static_cast<std::size_t>(y * width + x)]; }
};

inline MapRegion FindRegion(const QImage& picture, int seedX, int seedY)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    MapRegion region;
    region.Inside.assign(static_cast<std::size_t>(width * rgb.height()), false);
    // A seed on the outline gives an empty region: Size 0, a null Bounds and an all-false mask.
    if (rgb.pixel(seedX, seedY) == StateBorderColor)
        return region;
    std::vector<QPoint> pending{QPoint(seedX, seedY)};
    // Pixels are marked when pushed rather than when popped, so each is pushed at most once and
    // Size counts it once.
    region.Inside[static_cast<std::size_t>(seedY * width + seedX)] = true;
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        ++region.Size;
        region.Bounds = region.Bounds.isNull() ? QRect(p, p) : region.Bounds.united(QRect(p, p));
        // Any region pixel in the outer row or column means the outline did not close the region
        // off from the picture's edge.
        if (p.x() == 0 || p.y() == 0 || p.x() == width - 1 || p.y() == rgb.height() - 1)
            region.TouchesEdge = true;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            // Neighbours off the picture, already marked, or in the outline colour are skipped.
            // Every other colour is passed through.
            if (!rgb.rect().contains(n) || region.Inside[static_cast<std::size_t>(n.y() * width + n.x())] ||
                rgb.pixel(n) == StateBorderColor)
                continue;
            region.Inside[static_cast<std::size_t>(n.y() * width + n.x())] = true;
            pending.push_back(n);
        }
    }
    return region;
}
