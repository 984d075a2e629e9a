#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <utility>

class QImageReader;

// Makes `reader` read its file as PNG with Qt's own reader: left to detect
// the format, it would first load and ask every image-format plugin.
void ReadAsPng(QImageReader& reader);

// A pixel picture shown at a whole-number scale with nearest-neighbour
// sampling, so pixel art stays crisp at any device pixel ratio. Coordinates
// are the picture's pixels. The box keeps its picture: whatever is drawn into
// it stays on screen until the next SetPicture or CopyPictureFrom.
//
// Drawing into the picture (for instance a state's fill on the map):
//   StateColorFill(box->Picture(), stateIndex, box->FillColor());
//   box->update();            // or Refresh() on the screen to show it now
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class FillStyle { Transparent, Solid };

    explicit PictureBox(QWidget* parent = nullptr, int scale = 2);

    // The picture, always in QImage::Format_RGB32. Draw into it freely; keep
    // its format and size, and call update() afterwards. Take it anew for
    // every drawing: taking it is what tells the box to enlarge it again.
    QImage& Picture();
    const QImage& Picture() const;
    // Takes a copy of `picture`, converted to RGB32, and repaints; a picture
    // equal to the one on screen changes nothing.
    void SetPicture(const QImage& picture);
    // The picture of a PNG file or resource, decoded only when the box is
    // first painted or its picture first asked for: a screen that is built
    // long before it is seen holds no decoded picture meanwhile. Its size is
    // read at once, for the layout.
    void SetPictureFile(const QString& fileName);
    // The picture of `source` becomes this box's picture.
    void CopyPictureFrom(const PictureBox& source) { SetPicture(source.Picture()); }

    // A note of what the picture was drawn from, for a caller that draws it
    // afresh from its inputs to skip a drawing that would come out the same.
    // Any other change to the picture, and taking it to draw into, forgets it.
    const QByteArray& DrawnFrom() const { return m_drawnFrom; }
    void SetDrawnFrom(QByteArray inputs) { m_drawnFrom = std::move(inputs); }
    // Grows at every change of the picture and every time it is taken to
    // draw into, so a picture drawn from this one can tell it is still the
    // same.
    quint64 PictureVersion() const { return m_version; }

    int Scale() const { return m_scale; }
    void SetScale(int scale);

    // The drawing colour, and the fill style and colour that fills use.
    QRgb ForeColor() const { return m_foreColor; }
    void SetForeColor(QRgb color) { m_foreColor = color; }
    FillStyle Style() const { return m_fillStyle; }
    void SetFillStyle(FillStyle style) { m_fillStyle = style; }
    QRgb FillColor() const { return m_fillColor; }
    void SetFillColor(QRgb color) { m_fillColor = color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture enlarged to device pixels, made once per change of the
    // picture, not at every paint.
    const QImage& Shown(qreal devicePixelRatio);
    // The picture is another, or may become one.
    void Changed();
    // Decodes the picture file given to SetPictureFile, if it waits.
    void Decode() const;
    // The picture's size, read without decoding a waiting file.
    QSize PictureSize() const { return m_pendingFile.isEmpty() ? m_picture.size() : m_pendingSize; }

    // Mutable so that the const Picture() can decode a waiting file.
    mutable QImage m_picture;
    mutable QString m_pendingFile;
    QSize m_pendingSize;
    QImage m_shown;
    QByteArray m_drawnFrom;
    quint64 m_version = 0;
    int m_scale;
    QRgb m_foreColor = qRgb(0, 0, 0);
    FillStyle m_fillStyle = FillStyle::Transparent;
    QRgb m_fillColor = qRgb(0, 0, 0);
};
