#include "toolkit/LineFrame.h"
#include "tests/support/PixelCompare.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// A translucent strip filled in bands covers each device line once, as one
// fill does: a line covered twice or missed shows in the blend.
TEST(FillOnPaintingThread, DrawsAsOneFillAtEveryScale)
{
    const QColor line = QColor::fromRgba(qRgba(117, 117, 117, 50));
    const QRect areas[] = {QRect(1, 1, 1, 1),   QRect(2, 0, 1, 64),  QRect(3, 3, 1, 65),
                           QRect(4, 5, 2, 127), QRect(5, 7, 1, 300), QRect(6, 11, 1, 643)};
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const QRect& area : areas) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale << " top " << area.top() << " height " << area.height());
            QImage once = GradientCanvas(QSize(12, 700), scale);
            QImage banded = once;
            {
                QPainter painter(&once);
                painter.fillRect(area, line);
            }
            {
                QPainter painter(&banded);
                FillOnPaintingThread(painter, area, line);
            }
            ASSERT_NE(once, GradientCanvas(QSize(12, 700), scale)) << "the fill shows nothing";
            EXPECT_EQ(once, banded);
        }
    }
}

} // namespace
