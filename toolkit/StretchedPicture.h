#pragma once

#include <QImage>
#include <QWidget>

// A picture stretched to fill the whole widget, whatever its proportions:
// for illustrations that take the space the layout leaves them. Pixel art
// that must stay crisp goes into a PictureBox instead.
class StretchedPicture : public QWidget {
    Q_OBJECT

public:
    // `designSize` is the size the layout starts from.
    StretchedPicture(const QImage& picture, QSize designSize, QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture; }
    QSize sizeHint() const override { return m_designSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QSize m_designSize;
};
