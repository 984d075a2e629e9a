#pragma once

#include "toolkit/Screen.h"

#include <QColor>
#include <QString>

class PictureBox;
class QFrame;
class QLabel;
class QPushButton;

// What one notice shows. Names are the controls' names; an empty heading
// name means the notice has no heading and no line under it.
struct NoticeContents {
    QString Caption;
    QRgb Background;
    QString PictureName;
    const char* Picture; // a resource of Pictures.h
    QString HeadingName;
    QString Heading;
    QString TextName;
    QString Text;
};

// A small fixed-size dialog with an illustration, a text and an OK button
// that closes it; it has a close box and no minimise or maximise box.
class NoticeScreen : public Screen {
    Q_OBJECT

public:
    NoticeScreen(Toolkit& tools, const NoticeContents& contents);

    PictureBox* const Picture;
    QLabel* const Heading; // null without a heading
    QFrame* const Line;    // null without a heading
    QLabel* const Text;
    QPushButton* const cmdOk;
};
