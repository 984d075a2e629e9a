#include "toolkit/LineFrame.h"

#include "toolkit/CaptionCache.h"

#include <QColor>
#include <QEvent>
#include <QGroupBox>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QStyleOption>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <vector>

namespace {

// The style's frame line: light grey at a fifth of its strength, so the
// background shows through it as it does through the style's own.
constexpr QRgb FrameLine = qRgba(117, 117, 117, 50);
// Between the title and the top line, as the style leaves it.
constexpr int TitleGap = 3;
// The most lines of a fill Qt keeps on the painting thread.
constexpr int MaxBandLines = 64;

// The application's style with the group box's border drawn as lines: the
// frame lies where the style lays it out, and its title is drawn from a
// cached layout.
class LineFrameStyle : public CaptionCacheStyle {
public:
    explicit LineFrameStyle(QGroupBox& frame) : CaptionCacheStyle(frame) { frame.installEventFilter(this); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QRect r = Border(option->rect, option->fontMetrics, qobject_cast<const QGroupBox*>(widget));
        const QColor line = QColor::fromRgba(FrameLine);
        // Four strips that do not overlap, so no corner is covered twice.
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
        FillOnPaintingThread(*painter, QRect(r.left(), r.top() + 1, 1, r.height() - 2), line);
        FillOnPaintingThread(*painter, QRect(r.right(), r.top() + 1, 1, r.height() - 2), line);
    }

    // The style works out where the title goes from its text and font at
    // every paint, three times over, a good part of a frame's cost; the
    // answer is kept until the frame's size, title or font changes.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const auto same = [&](const PartPlace& place) { return place.Part == part && place.Asked(*box); };
        if (const auto known = std::find_if(m_places.begin(), m_places.end(), same); known != m_places.end())
            return known->Place;
        std::erase_if(m_places, [part](const PartPlace& place) { return place.Part == part; });
        const QRect place = QProxyStyle::subControlRect(control, option, part, widget);
        m_places.push_back({part, *box, place});
        return place;
    }

protected:
    // A paint wholly inside the border, where a control of the frame changed,
    // would draw nothing of the frame: the style's title and frame are not
    // worked out for it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto& frame = static_cast<const QGroupBox&>(*watched);
        const QRect inside = Border(frame.rect(), frame.fontMetrics(), &frame).adjusted(1, 1, -1, -1);
        return inside.contains(static_cast<const QPaintEvent*>(event)->region().boundingRect());
    }

private:
    // One part's place and what it was worked out from.
    struct PartPlace {
        SubControl Part;
        QStyleOptionGroupBox Option;
        QRect Place;

        bool Asked(const QStyleOptionGroupBox& option) const
        {
            return Option.rect == option.rect && Option.text == option.text &&
                   Option.fontMetrics == option.fontMetrics && Option.textAlignment == option.textAlignment &&
                   Option.features == option.features && Option.direction == option.direction &&
                   Option.subControls == option.subControls;
        }
    };

    mutable std::vector<PartPlace> m_places;

    // Where the border's lines run: below the title's line, one pixel in from
    // the frame's top and left edges and on its right and bottom ones.
    QRect Border(const QRect& frameRect, const QFontMetrics& font, const QGroupBox* frame) const
    {
        const bool titled = !frame || frame->isCheckable() || !frame->title().isEmpty();
        const int titleHeight = titled ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), font.height()) : 0;
        return frameRect.adjusted(1, titleHeight + TitleGap + 1, 0, 0);
    }
};

} // namespace

// Neighbouring bands meet at the same device line, whatever the scale: each
// edge is rounded from the same logical line, so the bands cover what one
// fill covers, each device line once.
void FillOnPaintingThread(QPainter& painter, const QRect& area, const QColor& colour)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int band = std::max(1, static_cast<int>(MaxBandLines / ratio));
    for (int y = area.top(); y <= area.bottom(); y += band)
        painter.fillRect(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)), colour);
}

void UseLineFrame(QGroupBox& frame)
{
    // A style of the frame's own, which goes with it.
    frame.setStyle(new LineFrameStyle(frame));
}
